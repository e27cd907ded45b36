// The clip catalogue and clip records: which catalogue everybody reads, reading it before it was
// created, the shipped audio template and menu scene, random choice from lists, and the three
// interface sounds loaded by path.
#include <map>

#include "engine/content/Prefab.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/audio/AudioTemp.h"
#include "game/audio/MyAudioManager.h"
#include "tests/game/audio/AudioTestSupport.h"

using namespace tromble;
using namespace tromble::testing;

namespace {

/// Reads a catalogue clip when it is created, as the game's props and characters do.
class CatalogueReader : public engine::Component {
public:
    // Takes the clip at the moment of waking and does not look again, so `seen` shows what the
    // catalogue offered just then. It stays null if there was no catalogue or the field had no
    // clip.
    void Awake() override {
        const MyAudioManager* catalogue = MyAudioManager::Instance();
        seen = catalogue ? catalogue->Audio_Pop_01.Clip : nullptr;
    }
    std::shared_ptr<engine::AudioClip> seen;
};
// Registers the type by name, which lets the scene text below ask for a "CatalogueReader".
TROMBLE_COMPONENT(CatalogueReader);

class ClipCatalogueTest : public AudioTest {
protected:
    // Hides the base fixture's MakeCatalogue(): this one names its object and sets no clips, as
    // these tests compare catalogues by address. It runs no frame, so a test can look at
    // Instance() before the next step.
    MyAudioManager* MakeCatalogue(const char* name) {
        engine::GameObject* object = world.CreateGameObject(name, false);
        auto* catalogue = object->AddComponent<MyAudioManager>();
        catalogue->m_dontDestroyOnLoad = false;
        object->SetActive(true);
        return catalogue;
    }

    // Gives null when the template cannot be loaded, which callers have to check.
    engine::GameObject* InstantiateAudioSystem() {
        auto prefab = engine::Assets::Load<engine::Prefab>("templates/audio/AudioSystem");
        return prefab ? engine::Instantiate(*prefab) : nullptr;
    }
};

}  // namespace

TEST_F(ClipCatalogueTest, TheMostRecentlyCreatedCatalogueIsTheOneEverybodyReads) {
    EXPECT_EQ(MyAudioManager::Instance(), nullptr);
    MyAudioManager* first = MakeCatalogue("First");
    EXPECT_EQ(MyAudioManager::Instance(), first);
    MyAudioManager* second = MakeCatalogue("Second");
    EXPECT_EQ(MyAudioManager::Instance(), second) << "a later catalogue takes over even while the first lives";
    // The usual singleton rule still removed the later copy's object; the first answers again.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(MyAudioManager::Instance(), first);

    // A catalogue of the next scene replaces that of the scene that went.
    engine::Destroy(&first->gameObject());
    // The step carries out the destruction, so "Next" wakes as the only catalogue and is not taken
    // for a second copy.
    world.Step(1.0f / 60.0f);
    MyAudioManager* next = MakeCatalogue("Next");
    EXPECT_EQ(MyAudioManager::Instance(), next);
}

TEST_F(ClipCatalogueTest, ObjectsCreatedBeforeTheCatalogueCanReadItAlready) {
    // The order of the objects is the point: "Prop" stands before "Catalogue", and its Awake still
    // has to find the catalogue with the clip already loaded.
    const engine::Json scene = engine::Json::parse(R"({"objects": [
        {"name": "Prop", "components": [{"type": "CatalogueReader"}]},
        {"name": "Catalogue", "components": [{"type": "MyAudioManager", "m_dontDestroyOnLoad": false,
                                              "Audio_Pop_01": {"Clip": "sounds/Pop_01"}}]}]})");
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    ASSERT_TRUE(engine::SceneLoader::BuildScene(world, scene, "scenes/Test.json"));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
    const auto* reader = world.Find("Prop")->GetComponent<CatalogueReader>();
    ASSERT_NE(reader->seen, nullptr);
    EXPECT_EQ(reader->seen->Name(), "Pop_01");
}

TEST_F(ClipCatalogueTest, TheShippedCatalogueAssignsEveryFieldItsOwnSound) {
    // Capturing begins before the template is created, so a clip that fails to load on the way
    // shows up as a warning.
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    ASSERT_NE(InstantiateAudioSystem(), nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const MyAudioManager* catalogue = MyAudioManager::Instance();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_FALSE(catalogue->m_dontDestroyOnLoad);
// The clip's name has to give back the field's name: "Audio_" + "Pop_01" is Audio_Pop_01. This
// catches a field wired to another field's sound. The validity check has to be an ASSERT, because
// the lines after it dereference the clip.
#define CHECK_CLIP_FIELD(field)                                      \
    {                                                                \
        SCOPED_TRACE(#field);                                        \
        ASSERT_TRUE(catalogue->field.IsValid());                     \
        EXPECT_EQ("Audio_" + catalogue->field.Clip->Name(), #field); \
        EXPECT_GT(catalogue->field.Clip->Length(), 0.0f);            \
        EXPECT_FLOAT_EQ(catalogue->field.Radius, 45.0f);             \
        EXPECT_FLOAT_EQ(catalogue->field.Volume, 1.0f);              \
    }
    // The list macro expands the check for each field it names, so a field added to the list is
    // tested without a change here. A new sound therefore needs a clip with the matching name,
    // radius 45 and volume 1.
    TROMBLE_CLIP_CATALOGUE(CHECK_CLIP_FIELD)
#undef CHECK_CLIP_FIELD
}

TEST_F(ClipCatalogueTest, TheShippedAudioSystemWiresItsSourcesAndTheMenuHasIt) {
    // Connects scene loading to this world, which the load by name on the next line relies on.
    engine::SceneLoader::Install(world);
    ASSERT_TRUE(world.LoadSceneNow("MainMenu"));
    Frame();
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->m_dontDestroyOnLoad);
    // The list holds addresses of the references, not of the sources, so an unassigned one can be
    // caught before it is followed.
    for (const auto* source :
         {&manager->m_musicSourcePrimary, &manager->m_musicSourceSecondary, &manager->m_ambientSourcePrimary,
          &manager->m_sfxSourceFlat, &manager->m_sfxSourceWorld}) {
        ASSERT_TRUE(*source);
        EXPECT_EQ((*source)->transform().parent(), &manager->transform());
        EXPECT_FALSE((*source)->IsPlaying()) << "the menu is not a level: " << (*source)->name();
    }
    EXPECT_GE(manager->m_sfxSourceWorld->spatialBlend, 0.5f) << "positional effects are positional";
    EXPECT_EQ(manager->m_aSourcePool.size(), 10u);
    ASSERT_NE(MyAudioManager::Instance(), nullptr);

    // A menu click is heard.
    EXPECT_EQ(manager->PlaySFX(&MyAudioManager::Instance()->Audio_ButtonClickPositive, false),
              &*manager->m_sfxSourceFlat);
    EXPECT_TRUE(manager->m_sfxSourceFlat->IsPlaying());
}

TEST_F(ClipCatalogueTest, ARandomRecordComesUniformlyFromAValidList) {
    AudioClipDataList grunts;
    grunts.Sets = {Record(0.1f, 1, 45, "a"), Record(0.1f, 1, 45, "b"), Record(0.1f, 1, 45, "c")};
    EXPECT_TRUE(grunts.IsDataValid());
    // A fixed seed makes the 300 draws repeatable. An even choice gives about 100 for each clip;
    // the bound of 60 leaves wide room for chance but fails if one clip is clearly neglected.
    engine::Random::Seed(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 300; ++i) {
        const AudioClipData* set = grunts.GetRandomClipSet();
        ASSERT_NE(set, nullptr);
        ++drawn[set->Clip->Name()];
    }
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [name, count] : drawn) EXPECT_GT(count, 60) << name;
}

TEST_F(ClipCatalogueTest, ARandomChoiceFromAnEmptyOrInvalidListGivesNone) {
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    const AudioClipDataList empty;
    // An empty list counts as valid: it gives no record and logs nothing, unlike the broken list
    // below.
    EXPECT_TRUE(empty.IsDataValid());
    EXPECT_EQ(empty.GetRandomClipSet(), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    AudioClipDataList broken;
    // One record without a clip is enough to make the whole list invalid, and the good record
    // beside it is not handed out either.
    broken.Sets = {Record(0.1f), AudioClipData{}};
    EXPECT_FALSE(broken.IsDataValid());
    EXPECT_EQ(broken.GetRandomClipSet(), nullptr);
    // Asking for validity and asking for a record log two errors between them.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Audio data is not valid!"));
}

TEST_F(ClipCatalogueTest, RecordsReadFromContentKeepTheirDefaults) {
    engine::ReadContext context;
    AudioClipData record;
    // Only the volume is given, so the clip stays empty and the radius keeps its default of 45.
    ASSERT_TRUE(engine::FieldCodec<AudioClipData>::Read(engine::Json::parse(R"({"Volume": 0.5})"), record, context));
    EXPECT_FALSE(record.IsValid());
    EXPECT_FLOAT_EQ(record.Radius, 45.0f);
    EXPECT_FLOAT_EQ(record.Volume, 0.5f);

    AudioClipDataList list;
    // The first entry leaves its radius out and keeps 45, while the second sets 10, so defaults
    // apply to each entry separately.
    ASSERT_TRUE(engine::FieldCodec<AudioClipDataList>::Read(
        engine::Json::parse(R"({"Sets": [{"Clip": "sounds/Dash01"}, {"Clip": "sounds/Dash02", "Radius": 10}]})"), list,
        context));
    ASSERT_EQ(list.Sets.size(), 2u);
    EXPECT_EQ(list.Sets[0].Clip->Name(), "Dash01");
    EXPECT_FLOAT_EQ(list.Sets[0].Radius, 45.0f);
    EXPECT_FLOAT_EQ(list.Sets[1].Radius, 10.0f);
}

TEST_F(ClipCatalogueTest, AudioTempLoadsTheThreeInterfaceSoundsByPath) {
    // No frame runs in this test, so the list has to be filled by the time the component has been
    // added.
    auto* temp = world.CreateGameObject("AudioTemp")->AddComponent<AudioTemp>();
    const struct {
        // Refers to the component's own records and copies nothing, so `temp` has to live as long
        // as the cases.
        const AudioClipData& record;
        const char* name;
    } cases[] = {{temp->ClipList.ButtonClickPositive, "ButtonClickPositive"},
                 {temp->ClipList.ButtonClickNegative, "ButtonClickNegative"},
                 {temp->ClipList.OnRevive, "Revive01"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.record.IsValid()) << c.name;
        EXPECT_EQ(c.record.Clip->Name(), c.name);
    }
}

/*
 * Checks how scene and template JSON becomes objects and components in a World, and how bad
 * content is reported. A Probe component with a field of each kind under test is reflected to the
 * loader, so a test can write JSON, build it and read the values back. The fixture provides a
 * temporary content root, a named layer and an empty World. Scenes come either from text through
 * Build or from files through Write and LoadScene, while templates are always files. In the error
 * tests the faulty part is logged and left out, and the rest of the scene must still load.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/content/EventList.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplatePrefetch.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Angry is 3 rather than 1, so a member's value cannot be confused with its position in the list.
enum class Mood { Calm = 0, Angry = 3 };

}  // namespace

// Stands at global scope, so the unnamed namespace is closed before it and opened again after it.
// The listed names are the words content uses, as in "m_mood": "Angry".
TROMBLE_ENUM(Mood, Calm, Angry);

namespace {

// A plain record nested in a component's list. A field left out of the JSON keeps the default
// given here, so an empty {} yields stiffness 1 and three coils.
struct Spring {
    float stiffness = 1.0f;
    int coils = 3;
    static void Reflect(FieldList<Spring>& fields) {
        fields.Field("stiffness", &Spring::stiffness).Field("coils", &Spring::coils);
    }
};

// The defaults of m_count and m_speed are deliberately not zero: a test can tell a rejected value,
// which leaves 7 or 1.5, from one that was stored as zero.
struct Probe : Component {
    int m_count = 7;
    float m_speed = 1.5f;
    bool m_flag = false;
    std::string m_text = "default";
    Mood m_mood = Mood::Calm;
    Vec3 m_offset{0.0f};
    Color m_tint;
    std::vector<int> m_numbers;
    std::vector<Spring> m_springs;
    Ref<GameObject> m_target;
    Ref<Probe> m_other;
    LayerMask m_mask = LayerMask::Nothing();
    EventList m_onFire;
    std::vector<std::string>* calls = nullptr;
    bool fieldsSeenInAwake = false;

    // Awake sees a count other than 7 only if the fields were filled in first. The flag therefore
    // means something only for content that sets m_count to another value.
    void Awake() override { fieldsSeenInAwake = m_count != 7; }
    void Say(std::string word) {
        Log::Info("Probe says " + word);
        lastWord = word;
    }
    // Adds instead of assigning, so the result depends on the earlier count and a second call
    // would show.
    void Count(int by) { m_count += by; }
    std::string lastWord;

    // The strings are the keys that content must use, and the operation names are what an event
    // entry gives as its "op". A member without a Field call here, such as lastWord, is not a key
    // content can set.
    static void Reflect(TypeBuilder<Probe>& type) {
        type.Field("m_count", &Probe::m_count)
            .Field("m_speed", &Probe::m_speed)
            .Field("m_flag", &Probe::m_flag)
            .Field("m_text", &Probe::m_text)
            .Field("m_mood", &Probe::m_mood)
            .Field("m_offset", &Probe::m_offset)
            .Field("m_tint", &Probe::m_tint)
            .Field("m_numbers", &Probe::m_numbers)
            .Field("m_springs", &Probe::m_springs)
            .Field("m_target", &Probe::m_target)
            .Field("m_other", &Probe::m_other)
            .Field("m_mask", &Probe::m_mask)
            .Field("m_onFire", &Probe::m_onFire);
        type.Operation("Say", &Probe::Say).Operation("Count", &Probe::Count);
    }
};
TROMBLE_COMPONENT(Probe);

class SceneLoaderTest : public ::testing::Test {
protected:
    // Folder and cache both start fresh: tests reuse template paths such as templates/Can with
    // different text, and an asset kept from an earlier test would hide the new file. Layer 8 gets
    // the name Ground so that content can refer to it.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("tromble-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "templates");
        std::filesystem::create_directories(dir / "scenes");
        Assets::SetRoots({dir.string()});
        Assets::ClearCache();
        Layers::SetName(8, "Ground");
    }
    void TearDown() override {
        Assets::ClearCache();
        std::filesystem::remove_all(dir);
        // Layer names are shared state outside the fixture, so the name given in SetUp has to be
        // undone for later tests.
        Layers::ResetToDefaults();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it. Only the templates and scenes folders exist, and no others are created
    // here.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(dir / relative) << text; }
    // Takes the scene from memory without a scene file. Any templates it names are still looked up
    // below the fixture's content root.
    bool Build(const std::string& text) {
        return SceneLoader::BuildScene(world, SceneLoader::Parse(text, "test.json"), "test.json");
    }
    // Null means either that no such object exists or that it has no Probe, so tests assert on the
    // result before using it.
    Probe* ProbeOn(const std::string& name) {
        GameObject* object = world.Find(name);
        return object ? object->GetComponent<Probe>() : nullptr;
    }

    std::filesystem::path dir;
    World world;
};

TEST_F(SceneLoaderTest, ReadsEveryKindOfFieldBeforeAwake) {
    // Object A refers to B, which is declared after it, so references can be resolved only once
    // the later objects are known. The two reference fields use different notations, "@b" and
    // {"ref": "b"}.
    ASSERT_TRUE(Build(R"J({"objects": [
      {"id": "a", "name": "A", "tag": "Player", "layer": "Ground", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Probe", "m_count": 3, "m_speed": 2.5, "m_flag": true, "m_text": "提示",
          "m_mood": "Angry", "m_offset": [1, 0, -1], "m_tint": "#FF000080", "m_numbers": [1, 2, 3],
          "m_springs": [{"stiffness": 4, "coils": 9}, {}], "m_target": "@b", "m_other": {"ref": "b"},
          "m_mask": ["Ground", "Default"]}],
       "children": [{"name": "Child", "active": false}, {"name": "Plain"}]},
      {"id": "b", "name": "B", "components": [{"type": "Probe"}]}
    ]})J"));
    Probe* probe = ProbeOn("A");
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->fieldsSeenInAwake);
    EXPECT_EQ(probe->m_count, 3);
    EXPECT_FLOAT_EQ(probe->m_speed, 2.5f);
    EXPECT_TRUE(probe->m_flag);
    EXPECT_EQ(probe->m_text, "提示");
    EXPECT_EQ(probe->m_mood, Mood::Angry);
    EXPECT_EQ(probe->m_offset, Vec3(1, 0, -1));
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(probe->m_tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(probe->m_numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(probe->m_springs.size(), 2u);
    EXPECT_EQ(probe->m_springs[0].coils, 9);
    // The second spring was written as {}, so it still has the default coil count.
    EXPECT_EQ(probe->m_springs[1].coils, 3);
    EXPECT_EQ(probe->m_target.Get(), world.Find("B"));
    EXPECT_EQ(probe->m_other.Get(), ProbeOn("B"));
    // Ground is layer 8 and Default is layer 0. Layer 1 was not listed and must stay out of the
    // mask.
    EXPECT_TRUE(probe->m_mask.Contains(8));
    EXPECT_TRUE(probe->m_mask.Contains(0));
    EXPECT_FALSE(probe->m_mask.Contains(1));
    GameObject& a = probe->gameObject();
    EXPECT_EQ(a.tag(), "Player");
    EXPECT_EQ(a.layer(), 8);
    // A turn of 90 degrees about the vertical axis points forward along positive x.
    EXPECT_NEAR(a.transform().forward().x, 1.0f, 1e-5f);
    // The child is found although it is inactive, so a lookup through the parent transform does
    // not depend on the active state.
    Transform* child = a.transform().Find("Child");
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->gameObject().activeSelf());
    Transform* plain = a.transform().Find("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->gameObject().activeInHierarchy());  // no "active" key: active
}

TEST_F(SceneLoaderTest, BadContentIsReportedAndLoadingGoesOn) {
    struct Case {
        const char* name;
        const char* objects;
        const char* message;
    };
    // Each entry holds one faulty object and a part of the message it must produce. Faults range
    // from unknown names and wrong value types to references and templates that cannot be found.
    const Case cases[] = {
        {"unknown type", R"J({"name": "X", "components": [{"type": "Nope"}]})J", "unknown component type 'Nope'"},
        {"unknown field", R"J({"name": "X", "components": [{"type": "Probe", "m_nope": 1}]})J",
         "field 'm_nope': unknown field"},
        {"wrong type", R"J({"name": "X", "components": [{"type": "Probe", "m_count": "many"}]})J",
         "expected an integer"},
        {"fraction", R"J({"name": "X", "components": [{"type": "Probe", "m_count": 1.5}]})J", "expected an integer"},
        {"dangling", R"J({"name": "X", "components": [{"type": "Probe", "m_target": "@ghost"}]})J",
         "unknown id 'ghost'"},
        {"enum", R"J({"name": "X", "components": [{"type": "Probe", "m_mood": "Sleepy"}]})J", "unknown enum member"},
        {"vector", R"J({"name": "X", "components": [{"type": "Probe", "m_offset": [1, 2]}]})J", "vector of 3 numbers"},
        {"layer", R"J({"name": "X", "layer": "Lava"})J", "unknown layer"},
        {"object key", R"J({"name": "X", "colour": 1})J", "unknown object key"},
        {"path outside an override", R"J({"name": "X", "path": "Label"})J", "unknown object key"},
        {"enabled", R"J({"name": "X", "components": [{"type": "Probe", "enabled": "yes"}]})J",
         "expected true or false"},
        {"missing template", R"J({"name": "X", "template": "templates/Missing"})J", "could not be loaded"},
        {"event op",
         R"J({"id": "x", "name": "X", "components": [{"type": "Probe", "m_onFire": [{"target": "@x", "component": "Probe", "op": "Fly"}]}]})J",
         "unknown operation Probe.Fly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        // Each case gets its own world and log, so neither objects nor messages from one case can
        // satisfy the next.
        World caseWorld;
        // The faulty object comes first and a sound one follows it, so Survivor exists only if
        // loading continued past the error.
        const std::string text = std::string(R"J({"objects": [)J") + c.objects +
                                 R"J(, {"name": "Survivor", "components": [{"type": "Probe", "m_count": 2}]}]})J";
        // Bad content inside a scene does not make the build fail; the result is still true and
        // the fault shows only in the log.
        EXPECT_TRUE(SceneLoader::BuildScene(caseWorld, SceneLoader::Parse(text, "bad.json"), "bad.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << "log did not mention: " << c.message;
        // The message must also name the source and the object, so that whoever edits the content
        // can find the place.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json: object '"));
        GameObject* survivor = caseWorld.Find("Survivor");
        ASSERT_NE(survivor, nullptr);
        EXPECT_EQ(survivor->GetComponent<Probe>()->m_count, 2);
        // Some faults leave no X, as with a missing template, or an X without a Probe, as with an
        // unknown type. Where the Probe exists, a rejected "many" or 1.5 must have left the count
        // at 7.
        if (GameObject* x = caseWorld.Find("X"); x && x->GetComponent<Probe>()) {
            EXPECT_EQ(x->GetComponent<Probe>()->m_count, 7);
        }
    }
}

TEST_F(SceneLoaderTest, MalformedJsonAndMissingSceneFailCleanly) {
    ScopedLogCapture log;
    // The text stops in the middle of an object. Unlike a bad field, this leaves no document to
    // build from, so the load itself returns false.
    Write("scenes/Broken.json", R"J({"objects": [ {"name": )J");
    EXPECT_FALSE(SceneLoader::LoadScene(world, "Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Broken.json: malformed JSON at byte"));
    EXPECT_FALSE(SceneLoader::LoadScene(world, "Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' not found"));
    // A path that climbs out of the content root is not resolved. The empty extension means the
    // path would otherwise be tried exactly as written.
    EXPECT_EQ(Assets::Resolve("../etc/passwd", {""}), std::nullopt);
}

TEST_F(SceneLoaderTest, ASceneLoadedAgainIsBuiltAfreshAndAnEditedFileIsReadAgain) {
    Write("scenes/Room.json", R"J({"objects": [{"name": "Lamp", "components": [{"type": "Probe", "m_count": 4}]}]})J");
    // The second pass loads the unchanged file again into a new world, so the first load must not
    // have used up or altered anything the second one needs.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        World fresh;
        ASSERT_TRUE(SceneLoader::LoadScene(fresh, "Room"));
        ASSERT_NE(fresh.Find("Lamp"), nullptr);
        EXPECT_EQ(fresh.Find("Lamp")->GetComponent<Probe>()->m_count, 4);
    }
    // The cache is not cleared between this write and the load, so the loader itself has to notice
    // that the file changed.
    Write("scenes/Room.json", R"J({"objects": [{"name": "Chair"}]})J");
    World edited;
    ASSERT_TRUE(SceneLoader::LoadScene(edited, "Room"));
    EXPECT_NE(edited.Find("Chair"), nullptr);
    // Lamp was only in the earlier text, so finding it would mean an old document was used.
    EXPECT_EQ(edited.Find("Lamp"), nullptr);
    // A broken edit fails the load; mending it loads the mended file.
    ScopedLogCapture log;
    // After a successful load, a broken file must fail instead of quietly giving the last good
    // scene. The failure must not stick either, as the next load shows.
    Write("scenes/Room.json", R"J({"objects": [)J");
    World broken;
    EXPECT_FALSE(SceneLoader::LoadScene(broken, "Room"));
    Write("scenes/Room.json", R"J({"objects": [{"name": "Long table"}]})J");
    World mended;
    ASSERT_TRUE(SceneLoader::LoadScene(mended, "Room"));
    EXPECT_NE(mended.Find("Long table"), nullptr);
}

TEST_F(SceneLoaderTest, TemplatesReadAheadOfTheirSceneBuildAsTemplatesReadWhenReached) {
    // Can contains another template, Tab, so reading ahead has to work for templates named inside
    // templates as well as for those in the scene text.
    Write("templates/Can.json", R"J({"object": {"name": "Can", "components": [{"type": "Probe", "m_count": 1}],
        "children": [{"template": "templates/Tab"}]}})J");
    Write("templates/Tab.json",
          R"J({"object": {"name": "Tab", "components": [{"type": "Probe", "m_text": "ring"}]}})J");
    // Cut off on purpose: the file exists but cannot be parsed, unlike templates/Gone, which is
    // never written.
    Write("templates/Bent.json", R"J({"object": {"name": "Bent", )J");
    Write("templates/Box.json", R"J({"object": {"name": "Box"}})J");
    ASSERT_TRUE(Assets::Load<Prefab>("templates/Box"));  // loaded before: not read again
    Write("scenes/Shelf.json", R"J({"objects": [
      {"name": "Can (1)", "template": "templates/Can", "components": [{"type": "Probe", "m_count": 2}]},
      {"name": "Can (2)", "template" : "templates/Can"},
      {"name": "Broken", "template": "templates/Bent"},
      {"name": "Lost", "template": "templates/Gone"},
      {"name": "Crate", "template": "templates/Box"}]})J");
    ScopedLogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene(world, "Shelf"));
    // Can (1) overrides the template's count of 1 with 2, while Can (2) takes it unchanged. Both
    // must have their own Tab child from the nested template.
    for (const auto& [name, count] : {std::pair{"Can (1)", 2}, {"Can (2)", 1}}) {
        SCOPED_TRACE(name);
        Probe* can = ProbeOn(name);
        ASSERT_NE(can, nullptr);
        EXPECT_EQ(can->m_count, count);
        Transform* tab = can->transform().Find("Tab");
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->gameObject().GetComponent<Probe>()->m_text, "ring");
    }
    EXPECT_NE(world.Find("Crate"), nullptr);
    // An object whose template fails to load is left out entirely, not created empty under its
    // name.
    EXPECT_EQ(world.Find("Broken"), nullptr);
    EXPECT_EQ(world.Find("Lost"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/Bent: malformed JSON at byte"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'templates/Gone' could not be loaded"));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 3);  // the broken file once, both failed instances
}

TEST_F(SceneLoaderTest, TheTemplatesASceneNamesAreFoundInItsText) {
    // Paths are listed once each, in order of first appearance, and only where "template" is a key
    // with a string value. The absolute path, the one starting with ../ and the number 3 are left
    // out. The escaped spelling would decode to templates/A, which is already listed, so it adds
    // no entry.
    const auto paths = TemplatePrefetch::TemplatePaths(R"J({"objects": [
      {"template": "templates/A", "name": "template"},
      {"template"  :  "templates/B", "children": [{"template": "templates/A"}]},
      {"name": "x", "components": [{"type": "Probe", "m_text": "template"}]},
      {"template": "/etc/passwd"}, {"template": "../up"}, {"template": "templates/\u0041"},
      {"template": 3}, {"template": "templates/C"}]})J");
    EXPECT_EQ(paths, (std::vector<std::string>{"templates/A", "templates/B", "templates/C"}));
}

TEST_F(SceneLoaderTest, TemplatesInstantiateWithOverridesAndInnerIds) {
    Write(
        "templates/Can.json",
        R"J({"object": {"id": "root", "name": "Can", "components": [{"type": "Probe", "m_count": 1, "m_target": "@label"}],
        "children": [{"id": "label", "name": "Label", "components": [{"type": "Probe", "m_text": "soda"}]}]}})J");
    // The instance changes the template at two levels: "components" applies to its root, while
    // "overrides" reaches the child at path Label. Watcher refers to that child from outside
    // through the instance id followed by the inner id, "@can1/label".
    ASSERT_TRUE(Build(R"J({"objects": [
      {"id": "can1", "template": "templates/Can", "name": "Can (1)", "position": [5, 0, 0],
       "components": [{"type": "Probe", "m_count": 10}],
       "overrides": [{"path": "Label", "components": [{"type": "Probe", "enabled": false, "m_text": "cola"}]}]},
      {"name": "Watcher", "components": [{"type": "Probe", "m_target": "@can1/label"}]}
    ]})J"));
    Probe* can = ProbeOn("Can (1)");
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->m_count, 10);
    EXPECT_EQ(can->transform().position(), Vec3(5, 0, 0));
    // The template's own "@label" must lead to the label of this instance, which is why the
    // overridden text is visible through it.
    ASSERT_TRUE(can->m_target);
    EXPECT_EQ(can->m_target->GetComponent<Probe>()->m_text, "cola");
    EXPECT_FALSE(can->m_target->GetComponent<Probe>()->enabled());
    // The override disabled the Probe on Label, and the one on the root of the same instance must
    // be unaffected.
    EXPECT_TRUE(can->enabled());
    // The inner reference and the one from outside must arrive at the same object.
    EXPECT_EQ(ProbeOn("Watcher")->m_target.Get(), can->m_target.Get());

    auto prefab = Assets::Load<Prefab>("templates/Can");
    ASSERT_TRUE(prefab);
    // A copy made directly from the template has to show the original values, 1 and "soda".
    // Finding 10 or "cola" would mean that building the scene had written into the shared
    // template.
    GameObject* copy = Instantiate(*prefab, Vec3(0, 1, 0), IdentityQuat());
    ASSERT_NE(copy, nullptr);
    Probe* copyProbe = copy->GetComponent<Probe>();
    EXPECT_TRUE(copyProbe->awakened());  // synchronous
    EXPECT_EQ(copyProbe->m_count, 1);
    EXPECT_EQ(copyProbe->m_target->GetComponent<Probe>()->m_text, "soda");
    EXPECT_TRUE(copyProbe->m_target->GetComponent<Probe>()->enabled());  // the override stayed in the scene
}

TEST_F(SceneLoaderTest, EventListsCallOperationsInOrder) {
    // The third entry names GameObject as its component, which addresses the target object itself
    // instead of a component on it.
    ASSERT_TRUE(Build(R"J({"objects": [
      {"id": "t", "name": "Target", "components": [{"type": "Probe"}]},
      {"id": "f", "name": "Fuse", "components": [{"type": "Probe", "m_onFire": [
          {"target": "@t", "component": "Probe", "op": "Count", "arg": 5},
          {"target": "@t", "component": "Probe", "op": "Say", "arg": "boom"},
          {"target": "@t", "component": "GameObject", "op": "SetActive", "arg": false}]}]}
    ]})J"));
    Probe* fuse = ProbeOn("Fuse");
    Probe* target = ProbeOn("Target");
    int codeListener = 0;
    // The listener copies the count when it is called. It reads 12 only if it runs after the Count
    // operation from the content list, since before that the count is 7.
    const Subscription listener = fuse->m_onFire.Subscribe([&] { codeListener = target->m_count; });
    fuse->m_onFire.Invoke();
    // The default of 7 plus the argument 5 is 12, so Count ran exactly once.
    EXPECT_EQ(target->m_count, 12);
    EXPECT_EQ(target->lastWord, "boom");
    EXPECT_FALSE(target->gameObject().activeSelf());
    EXPECT_EQ(codeListener, 12);
}

}  // namespace

TEST_F(SceneLoaderTest, NumbersOutsideTheirFieldTypeAreContentErrors) {
    struct Case {
        const char* name;
        const char* component;  // fields of a Probe on object "X"
        const char* message;
    };
    // Whole numbers and numbers with an exponent are separate cases because JSON reads them as
    // different kinds, visible in the messages as 3000000000 and 3000000000.0. An int ends at
    // 2147483647 and a float near 3.4e38, so 3e9 and 1e39 do not fit. The enum case of 2^32 would
    // become 0, which is Calm, if it were cut to 32 bits before the check.
    const Case cases[] = {
        {"int given 3e9", R"J("m_count": 3e9)J",
         "field 'm_count': number 3000000000.0 is out of range of an integer field"},
        {"int given 3000000000", R"J("m_count": 3000000000)J", "field 'm_count': number 3000000000 is out of range"},
        {"int given -3e9", R"J("m_count": -3e9)J", "field 'm_count': number -3000000000.0 is out of range"},
        {"int given 2^64-1", R"J("m_count": 18446744073709551615)J",
         "field 'm_count': number 18446744073709551615 is out of range"},
        {"int given 1e300", R"J("m_count": 1e300)J", "field 'm_count': number 1e+300 is out of range"},
        {"float given 1e39", R"J("m_speed": 1e39)J", "field 'm_speed': number 1e+39 is out of range of a float field"},
        {"float given -1e39", R"J("m_speed": -1e39)J", "field 'm_speed': number -1e+39 is out of range"},
        {"vector element 1e39", R"J("m_offset": [0, 1e39, 0])J", "field 'm_offset': number 1e+39 is out of range"},
        {"array element 3e9", R"J("m_numbers": [1, 3e9])J", "field 'm_numbers': number 3000000000.0 is out of range"},
        {"enum given 2^32", R"J("m_mood": 4294967296)J", "field 'm_mood': enum value 4294967296 has no member"},
        {"layer mask given -1", R"J("m_mask": -1)J", "field 'm_mask': layer mask -1 is not a whole number"},
        {"record field", R"J("m_springs": [{"stiffness": 1e40}])J",
         "field 'm_springs.stiffness': number 1e+40 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        World caseWorld;
        // Each case supplies only the fields of the Probe; the object, its name X and the closing
        // brackets are added here.
        const std::string text = std::string(R"J({"objects": [{"name": "X", "components": [{"type": "Probe", )J") +
                                 c.component + "}]}]}";
        EXPECT_TRUE(SceneLoader::BuildScene(caseWorld, SceneLoader::Parse(text, "bad.json"), "bad.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("bad.json: object 'X', ") + c.message))
            << "log did not mention: " << c.message;
        const Probe* probe = caseWorld.Find("X")->GetComponent<Probe>();
        // The defaults are checked in every case, whichever field was at fault, so a rejected
        // number must leave nothing behind.
        EXPECT_EQ(probe->m_count, 7);
        EXPECT_FLOAT_EQ(probe->m_speed, 1.5f);
        // Stored in a float, 1e39 would become infinity, so a finite value shows the vector
        // element was not simply converted.
        EXPECT_TRUE(std::isfinite(probe->m_offset.y));
    }
}

TEST_F(SceneLoaderTest, TemplateCyclesAndDeepNestingAreReportedOnceAndSkipped) {
    Write("templates/Self.json", R"J({"object": {"name": "Self", "children": [{"template": "templates/Self"}]}})J");
    // Ping and Pong name each other, so the cycle closes only at the second step and cannot be
    // found by comparing a template with its direct child.
    Write("templates/Ping.json", R"J({"object": {"template": "templates/Pong"}})J");
    Write("templates/Pong.json", R"J({"object": {"template": "templates/Ping"}})J");
    // Level0 leads to Level1 and so on up to Level20, a chain of 21 templates without a cycle.
    // Only the limit of 16 can stop it.
    for (int i = 0; i < 20; ++i) {
        Write("templates/Level" + std::to_string(i) + ".json",
              R"J({"object": {"template": "templates/Level)J" + std::to_string(i + 1) + R"J("}})J");
    }
    Write("templates/Level20.json", R"J({"object": {"name": "Bottom"}})J");
    std::string deep = R"J({"name": "Deep")J";
    // The first loop opens a hundred nested children and the second closes them again, giving
    // valid JSON well past the limit of 64 levels. No templates are involved, so this reaches the
    // limit on plain object nesting.
    for (int i = 0; i < 100; ++i) deep += R"J(, "children": [{"name": "D")J";
    for (int i = 0; i < 100; ++i) deep += "}]";
    deep += "}";

    struct Case {
        const char* name;
        std::string object;
        std::string message;
    };
    const Case cases[] = {
        {"self", R"J({"template": "templates/Self"})J",
         "template cycle templates/Self -> templates/Self; the object is skipped"},
        {"pair", R"J({"template": "templates/Ping"})J",
         "template cycle templates/Ping -> templates/Pong -> templates/Ping"},
        {"chain", R"J({"template": "templates/Level0"})J",
         "templates nest more than 16 deep (templates/Level0 -> templates/Level1"},
        {"children", deep, "objects are nested more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        World caseWorld;
        const std::string text = R"J({"objects": [)J" + c.object + R"J(, {"name": "Survivor"}]})J";
        EXPECT_TRUE(SceneLoader::BuildScene(caseWorld, SceneLoader::Parse(text, "loop.json"), "loop.json"));
        // One error per case: the fault is reported where it is found, and the enclosing levels do
        // not report it again on the way out.
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << "log did not mention: " << c.message;
        // The object after the faulty one must still be built, so stopping a cycle or a deep nest
        // does not end the whole scene.
        EXPECT_NE(caseWorld.Find("Survivor"), nullptr);
    }
}

TEST_F(SceneLoaderTest, SameTypeComponentsMergeOnlyIntoATemplatesOwn) {
    Write("templates/One.json", R"J({"object": {"name": "One", "components": [{"type": "Probe", "m_count": 1}]}})J");
    // Plain has no template, so its two Probe entries are two separate components. In Instance the
    // first entry changes the Probe that came from the template, and the second adds another.
    ASSERT_TRUE(Build(R"J({"objects": [
      {"name": "Plain", "components": [{"type": "Probe", "m_count": 2}, {"type": "Probe", "m_count": 3}]},
      {"template": "templates/One", "name": "Instance",
       "components": [{"type": "Probe", "m_text": "over"}, {"type": "Probe", "m_count": 4}]}
    ]})J"));
    const std::vector<Probe*> plain = world.Find("Plain")->GetComponents<Probe>();
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0]->m_count, 2);
    EXPECT_EQ(plain[1]->m_count, 3);
    const std::vector<Probe*> instance = world.Find("Instance")->GetComponents<Probe>();
    ASSERT_EQ(instance.size(), 2u);  // the template's Probe, overridden, and one more
    // The count of 1 comes from the template and the text from the instance, which shows the first
    // entry was merged field by field and did not replace the component.
    EXPECT_EQ(instance[0]->m_count, 1);
    EXPECT_EQ(instance[0]->m_text, "over");
    EXPECT_EQ(instance[1]->m_count, 4);
}

// Sounds of interface buttons: click sounds by type, press and release sounds, and the two mute
// toggles with their look.
#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/ButtonAudio.h"
#include "game/audio/ButtonClickAudio.h"
#include "game/audio/ButtonToggleAudioMute.h"
#include "game/audio/MyAudioManager.h"
#include "game/progress/SaveData.h"
#include "tests/game/audio/AudioTestSupport.h"

using namespace tromble;
using namespace tromble::testing;

namespace {

// Clicks and presses interface buttons and counts the one-shots then playing on the manager's flat
// effects source. SetUp() builds the catalogue, then the manager, and MakeButton() adds buttons
// afterwards, so a button component finds both when it starts. The mute toggles run the other way:
// a click has to change the saved setting, the live sources and the two content objects together.
// One-shots are counted only while they play, so a test lets older sounds run out before it counts
// afresh.
class ButtonSoundTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // The fixture keeps the returned pointer because tests fill in and clear single clips
        // after the catalogue has woken.
        catalogue = &MakeCatalogue();
        manager = &MakeManager();
    }

    /// An active object named `name` with a Button and a `T`, configured by `setUp` before its
    /// Awake; one frame runs so that it started.
    template <class T>
    T& MakeButton(const char* name, const std::function<void(T&)>& setUp = {}) {
        // Created inactive, because a component added to an active object would wake before
        // `setUp` had configured it.
        engine::GameObject* object = world.CreateGameObject(name, false);
        object->AddComponent<engine::Button>();
        T* component = object->AddComponent<T>();
        if (setUp) setUp(*component);
        object->SetActive(true);
        Frame();
        return *component;
    }

    // Counts only sounds still playing: a 0.2 s click is gone from the count after Run(0.3f).
    int FlatOneShots() { return Device().PlayingOneShotCount(manager->m_sfxSourceFlat->Voice()); }

    MyAudioManager* catalogue = nullptr;
    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(ButtonSoundTest, AClickPlaysTheSoundOfTheButtonsType) {
    // Each case pairs a button type with a pointer to the catalogue field it should play, so one
    // loop can clear and fill the fields.
    const struct {
        ButtonClickAudio::Type type;
        AudioClipData MyAudioManager::*field;
    } cases[] = {{ButtonClickAudio::Type::Positive, &MyAudioManager::Audio_ButtonClickPositive},
                 {ButtonClickAudio::Type::Negative, &MyAudioManager::Audio_ButtonClickNegative},
                 {ButtonClickAudio::Type::Custom, &MyAudioManager::Audio_Revive01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.type));
        // Only the expected sound has a clip: any other would be reported missing.
        for (const auto& other : cases) catalogue->*other.field = AudioClipData{};
        catalogue->*c.field = Record(0.2f);
        auto& click = MakeButton<ButtonClickAudio>("Button", [&](ButtonClickAudio& b) { b.m_type = c.type; });
        // The capture starts once the button is running, so it holds only what the click itself
        // reports.
        engine::ScopedLogCapture log(engine::LogLevel::Warning);
        click.GetComponent<engine::Button>()->Click();
        EXPECT_EQ(FlatOneShots(), 1);
        EXPECT_TRUE(log.Lines().empty());
        // Outlasts the 0.2 s clip, so the next case starts counting from zero.
        Run(0.3f);
        engine::Destroy(&click.gameObject());
    }
}

TEST_F(ButtonSoundTest, AClickSoundEndsWithItsComponentNotWithTheButton) {
    catalogue->Audio_ButtonClickPositive = Record(0.2f);
    auto& click = MakeButton<ButtonClickAudio>("Button");
    engine::Button& button = *click.GetComponent<engine::Button>();
    // Only the sound component is destroyed. The object and its Button stay, so the reference
    // above remains good and the click still happens, with nothing left to answer it.
    engine::Destroy(&click);
    Frame();
    button.Click();
    EXPECT_EQ(FlatOneShots(), 0);
}

TEST_F(ButtonSoundTest, AClickSoundWithoutAButtonIsReported) {
    // Capturing starts before the component is added, because the object is already active and the
    // error may come at once.
    engine::ScopedLogCapture log(engine::LogLevel::Error);
    engine::GameObject* object = world.CreateGameObject("Label");
    object->AddComponent<ButtonClickAudio>();
    Frame();
    EXPECT_TRUE(log.Contains("ButtonClickAudio on 'Label': the object has no Button"));
}

TEST_F(ButtonSoundTest, PressAndReleasePlayTheHammerAndTheUnlockSounds) {
    catalogue->Audio_HammerHitDown = Record(0.5f, 1.0f, 45.0f, "hammer");
    catalogue->Audio_LevelUnlock01 = Record(0.5f, 1.0f, 45.0f, "unlock");
    auto& press = MakeButton<ButtonAudio>("LevelButton");
    EXPECT_EQ(press.m_downAudio.Clip, catalogue->Audio_HammerHitDown.Clip);
    EXPECT_EQ(press.m_upAudio.Clip, catalogue->Audio_LevelUnlock01.Clip);
    press.OnPointerDown({});
    EXPECT_EQ(FlatOneShots(), 1);
    // Both clips last 0.5 s and no time passes between press and release, so the hammer still
    // sounds and the count is two: the second sound does not cut the first.
    press.OnPointerUp({});
    EXPECT_EQ(FlatOneShots(), 2);

    // Without clips the element stays silent and reports nothing.
    catalogue->Audio_HammerHitDown = AudioClipData{};
    catalogue->Audio_LevelUnlock01 = AudioClipData{};
    // Made only after the fields were cleared, because a ButtonAudio takes its two sounds from the
    // catalogue while it starts.
    auto& silent = MakeButton<ButtonAudio>("Other");
    engine::ScopedLogCapture log(engine::LogLevel::Warning);
    // Lets the two 0.5 s sounds of the first button end, so that zero below speaks for the silent
    // one alone.
    Run(0.6f);
    silent.OnPointerDown({});
    silent.OnPointerUp({});
    EXPECT_EQ(FlatOneShots(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ButtonSoundTest, AMuteToggleFlipsItsSavedSettingAndShowsIt) {
    // Each setting is checked in two places: `saved` asks the store and `sourceMuted` asks the
    // running manager. A toggle that updated only one of them would fail.
    const struct {
        ButtonToggleAudioMute::Type type;
        std::function<bool()> saved;
        std::function<bool()> sourceMuted;
    } cases[] = {
        {ButtonToggleAudioMute::Type::SFX, [] { return SaveData::IsSFXMuted(); },
         [this] { return manager->m_sfxSourceFlat->mute && manager->m_mutedSFX; }},
        {ButtonToggleAudioMute::Type::Music, [] { return SaveData::IsMusicMuted(); },
         [this] { return manager->m_musicSourcePrimary->mute && manager->m_musicSourceSecondary->mute; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.type));
        engine::GameObject* on = world.CreateGameObject("SoundOn");
        engine::GameObject* off = world.CreateGameObject("SoundOff");
        auto& toggle = MakeButton<ButtonToggleAudioMute>("MuteButton", [&](ButtonToggleAudioMute& t) {
            t.m_type = c.type;
            t.m_contentEnabled = on;
            t.m_contentDisabled = off;
        });
        // The fresh store holds no mute, so the button opens with its enabled look. The first case
        // clicks twice and leaves its setting off again.
        EXPECT_TRUE(on->activeSelf());
        EXPECT_FALSE(off->activeSelf());

        engine::Button& button = *toggle.GetComponent<engine::Button>();
        // The first click mutes and the second unmutes.
        for (bool muted : {true, false}) {
            button.Click();
            EXPECT_EQ(c.saved(), muted);
            EXPECT_EQ(c.sourceMuted(), muted);
            EXPECT_EQ(on->activeSelf(), !muted);
            EXPECT_EQ(off->activeSelf(), muted);
        }
    }
}

TEST_F(ButtonSoundTest, AMuteToggleStartsWithTheSavedLook) {
    SaveData::SetMusicMuted(true);
    engine::GameObject* on = world.CreateGameObject("MusicOn");
    // The objects start in the opposite state to the one expected, the enabled one visible and the
    // other hidden, so the toggle has to change both as it starts.
    engine::GameObject* off = world.CreateGameObject("MusicOff", false);
    MakeButton<ButtonToggleAudioMute>("MusicButton", [&](ButtonToggleAudioMute& t) {
        t.m_type = ButtonToggleAudioMute::Type::Music;
        t.m_contentEnabled = on;
        t.m_contentDisabled = off;
    });
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

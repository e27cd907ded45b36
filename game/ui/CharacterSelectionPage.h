#pragma once
/// The character selection page: the library's characters as live figures on a snapping pager,
/// the selected one's name typed out letter by letter, and the action button that takes the
/// character into play or unlocks it. Whoever opens it switches its own cameras off and switches
/// them on again on OnPageClosed.
/// Content: {"type": "CharacterSelectionPage", "m_content": "@content", "m_actionButton": "@action",
///           "m_displayList": "@pager", "m_nameText": ["@name"], "m_snapRect": "@pager",
///           "m_arrowLeft": "@left", "m_arrowRight": "@right"}, beside the page's own Camera.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalPager.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonBehaviour.h"
#include "game/progress/CharacterLibraryItem.h"
#include "game/ui/CharacterDisplayList.h"
#include "game/ui/CharacterSelectionActionButton.h"

namespace tromble {

class CharacterSelectionPage : public SingletonBehaviour<CharacterSelectionPage> {
public:
    /// Raised every time the page closes.
    inline static engine::Event<CharacterSelectionPage> OnPageClosed;

    CharacterSelectionPage() { m_dontDestroyOnLoad = false; }

    engine::Ref<engine::GameObject> m_content;
    engine::Ref<CharacterSelectionActionButton> m_actionButton;
    engine::Ref<CharacterDisplayList> m_displayList;
    std::vector<engine::Ref<engine::Text>> m_nameText;
    engine::Ref<engine::HorizontalPager> m_snapRect;
    engine::Ref<engine::GameObject> m_arrowLeft;
    engine::Ref<engine::GameObject> m_arrowRight;

    /// Registers, takes the camera on this object (off) and empties the names.
    void Awake() override;
    void Update() override;

    void Open();
    void Close();
    /// First open: builds the figures and shows the saved character at once; later opens only
    /// replay the idles.
    void Initialize();
    void NextPage();
    void PreviousScreen();
    /// Takes the character under the pager's current screen and shows its button and name.
    void ChangePage();
    void UpdateButtonParameters();
    void UpdateArrows();
    /// Types the selected character's name unless it already shows.
    void WriteName();
    void SetName(const std::string& str);
    void UnlockCharacter();
    /// Makes the selected character the one played, saves its index and closes the page.
    void UseCharacter();

    bool IsOpen() const { return m_active; }
    int SelectedIndex() const { return m_currentSelectedIndex; }
    const CharacterLibraryItem* SelectedCharacter() const;

    static void Reflect(engine::TypeBuilder<CharacterSelectionPage>& type);

private:
    engine::Routine OpenSequence();
    engine::Routine WriteNameSequence();
    engine::Routine DelayedChangePage();
    void StopTyping();

    std::vector<CharacterLibraryItem> m_characters;
    bool m_initialized = false;
    int m_currentSelectedIndex = 0;
    bool m_active = false;
    bool m_canPlayAudio = false;
    engine::Ref<engine::Camera> m_camera;
    float m_openTimer = 0.0f;
    engine::RoutineHandle m_changePageRoutine;
    engine::RoutineHandle m_nameWriteSequence;
    engine::Ref<engine::AudioSource> m_typingSound;
};

}  // namespace tromble

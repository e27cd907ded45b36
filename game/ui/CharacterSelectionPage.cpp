/*
 * Leads the player from opening the page to taking a character into play. Open shows the content,
 * and a frame later the figures are built (once) and the camera comes on. After a mouse release,
 * Update lets ChangePage read the pager's screen into m_currentSelectedIndex, on which the
 * button's face, the typed name, unlocking and use all depend. Lock state is read from SaveData
 * whenever the button is set up and is not kept here.
 */
#include "game/ui/CharacterSelectionPage.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MyAudioManager.h"
#include "game/player/SharedSound.h"
#include "game/progress/CharacterLibrary.h"
#include "game/progress/SaveData.h"
#include "game/services/AnalyticsManager.h"

namespace tromble {
namespace {

/// Length in bytes of the first `count` characters of UTF-8 `text` (all of it when shorter).
std::size_t PrefixBytes(const std::string& text, std::size_t count) {
    // Stops at the first byte of the character after the last one wanted, so no multi-byte
    // character is cut. For "aé" (bytes 61 C3 A9) a count of 1 stops at C3 and gives 1; a count of
    // 2 runs to the end and gives 3.
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        const bool starts = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
        if (starts && seen++ == count) break;
    }
    return bytes;
}

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void CharacterSelectionPage::Reflect(engine::TypeBuilder<CharacterSelectionPage>& type) {
    ReflectSingleton(type);
    type.Field("m_content", &CharacterSelectionPage::m_content)
        .Field("m_actionButton", &CharacterSelectionPage::m_actionButton)
        .Field("m_displayList", &CharacterSelectionPage::m_displayList)
        .Field("m_nameText", &CharacterSelectionPage::m_nameText)
        .Field("m_snapRect", &CharacterSelectionPage::m_snapRect)
        .Field("m_arrowLeft", &CharacterSelectionPage::m_arrowLeft)
        .Field("m_arrowRight", &CharacterSelectionPage::m_arrowRight);
    type.Operation("Open", &CharacterSelectionPage::Open)
        .Operation("Close", &CharacterSelectionPage::Close)
        .Operation("NextPage", &CharacterSelectionPage::NextPage)
        .Operation("PreviousScreen", &CharacterSelectionPage::PreviousScreen);
}
TROMBLE_COMPONENT(CharacterSelectionPage);

void CharacterSelectionPage::Awake() {
    if (!RegisterSingleton()) return;
    m_camera = GetComponent<engine::Camera>();
    if (m_camera) m_camera->SetEnabled(false);
    SetName("");
}

void CharacterSelectionPage::Open() {
    AnalyticsManager::ReportCustomEvent("CharacterStoreOpened");
    m_active = true;
    m_canPlayAudio = false;
    if (m_content) {
        m_content->SetActive(true);
        m_content->transform().SetLocalScale(engine::Vec3(1.0f));
    }
    StartCoroutine(OpenSequence());
}

engine::Routine CharacterSelectionPage::OpenSequence() {
    // The content gets one active frame before the figures are built and the pager snaps. The
    // camera comes on only after that, so the page is not drawn half built.
    co_await engine::NextFrame();
    Initialize();
    UpdateArrows();
    if (m_camera) m_camera->SetEnabled(true);
    m_openTimer = 0.0f;
}

void CharacterSelectionPage::Initialize() {
    if (m_initialized) {
        if (m_displayList) m_displayList->PlayIdles();
        return;
    }
    const CharacterLibrary* library = CharacterLibrary::Instance();
    // The list is copied on the first open and not changed again, so the item pointers
    // SelectedCharacter hands out stay valid while the page lives.
    if (library) m_characters = library->Characters;
    if (m_displayList) m_displayList->Initialize(m_characters);
    const int saved = SaveData::GetCurrentCharacterIndex();
    if (const CharacterLibraryItem* item = saved >= 0 && saved < int(m_characters.size()) ? &m_characters[saved]
                                                                                          : nullptr)
        SetName(item->Name);
    if (m_snapRect) m_snapRect->SnapTo(saved, false);
    m_initialized = true;
}

void CharacterSelectionPage::Close() {
    m_active = false;
    StopTyping();
    if (m_content) m_content->SetActive(false);
    // Listeners switch their own cameras back on here, while this one still renders; turning it
    // off first would leave a gap without a camera.
    OnPageClosed.Invoke();
    if (m_camera) m_camera->SetEnabled(false);
}

void CharacterSelectionPage::Update() {
    if (!m_active) return;
    // The 0.2 s keep the release of the tap that opened the page from counting as a page change.
    if (engine::Input::GetMouseButtonUp(0) && m_openTimer > 0.2f) {
        if (m_canPlayAudio) {
            m_canPlayAudio = false;
            SharedSound::PlayFlat(&MyAudioManager::Audio_ChaserMotorSawTurnOn);
        }
        // A new release restarts the wait, so of several quick ones only the last reads the pager.
        if (m_changePageRoutine.IsRunning()) StopCoroutine(m_changePageRoutine);
        m_changePageRoutine = StartCoroutine(DelayedChangePage());
    }
    if (m_displayList && m_displayList->IsDragging()) {
        m_canPlayAudio = true;
        if (m_actionButton) m_actionButton->Hide();
    }
    m_openTimer += engine::Time::DeltaTime();
}

engine::Routine CharacterSelectionPage::DelayedChangePage() {
    co_await engine::WaitForSeconds(0.2f);
    ChangePage();
}

// Moves the pager and nothing else. Index, button and name follow through ChangePage, which Update
// starts 0.2 s after a mouse release.
void CharacterSelectionPage::NextPage() {
    if (m_snapRect) m_snapRect->NextScreen();
}

void CharacterSelectionPage::PreviousScreen() {
    if (m_snapRect) m_snapRect->PreviousScreen();
}

const CharacterLibraryItem* CharacterSelectionPage::SelectedCharacter() const {
    return m_currentSelectedIndex >= 0 && m_currentSelectedIndex < int(m_characters.size())
               ? &m_characters[m_currentSelectedIndex]
               : nullptr;
}

void CharacterSelectionPage::ChangePage() {
    // Must come first, because SelectedCharacter, and through it the button and the name, go by
    // this index.
    m_currentSelectedIndex = m_snapRect ? m_snapRect->CurrentScreen() : 0;
    UpdateButtonParameters();
    UpdateArrows();
    if (m_actionButton) m_actionButton->Show();
}

void CharacterSelectionPage::UpdateButtonParameters() {
    const CharacterLibraryItem* item = SelectedCharacter();
    CharacterSelectionActionButton* button = m_actionButton.Get();
    if (!item || !button) return;
    // A free character counts as open whatever the save says. A locked one whose type is not Ad is
    // offered for sugar cubes.
    const bool locked = !item->IsFree() && !SaveData::IsCharacterUnlocked(*item);
    if (locked && item->Unlock == CharacterLibraryItem::UnlockType::Ad) {
        button->InitAd();
    } else if (locked) {
        button->InitSC();
    } else {
        button->InitUse();
    }
    WriteName();
}

void CharacterSelectionPage::UpdateArrows() {
    const int current = m_snapRect ? m_snapRect->CurrentScreen() : 0;
    const int count = m_snapRect ? m_snapRect->ScreenCount() : 0;
    // Of 5 screens, the first (0 > 0) hides the left arrow and the last (4 < 4) the right one.
    // Without a pager the count is 0, and 0 < -1 hides the right arrow too.
    if (m_arrowLeft) m_arrowLeft->SetActive(current > 0);
    if (m_arrowRight) m_arrowRight->SetActive(current < count - 1);
}

void CharacterSelectionPage::WriteName() {
    const CharacterLibraryItem* item = SelectedCharacter();
    // The first text stands for all of them. While it holds only part of the name, a call here
    // starts the typing over.
    if (!item || (!m_nameText.empty() && m_nameText.front() && m_nameText.front()->text == item->Name)) return;
    StopTyping();
    m_nameWriteSequence = StartCoroutine(WriteNameSequence());
}

engine::Routine CharacterSelectionPage::WriteNameSequence() {
    const std::string name = SelectedCharacter() ? SelectedCharacter()->Name : std::string();
    AudioManager* audio = AudioManager::Instance();
    const AudioClipData* typing = SharedSound::Get(&MyAudioManager::Audio_TypeWriter);
    m_typingSound = audio && typing ? audio->PlaySFX(typing, true) : nullptr;
    SetName("");
    const std::size_t total = CharacterCount(name);
    for (std::size_t shown = 1; shown <= total; ++shown) {
        SetName(name.substr(0, PrefixBytes(name, shown)));
        co_await engine::WaitForSeconds(0.05f);
    }
    if (engine::AudioSource* source = m_typingSound.Get()) source->Stop();
    m_typingSound = nullptr;
}

void CharacterSelectionPage::StopTyping() {
    if (m_nameWriteSequence.IsRunning()) StopCoroutine(m_nameWriteSequence);
    // A sequence stopped halfway does not reach its last lines, where it would silence the sound
    // itself, so that is done here.
    if (engine::AudioSource* source = m_typingSound.Get()) source->Stop();
    m_typingSound = nullptr;
}

void CharacterSelectionPage::SetName(const std::string& str) {
    for (auto& text : m_nameText)
        if (text) text->text = str;
}

void CharacterSelectionPage::UnlockCharacter() {
    if (const CharacterLibraryItem* item = SelectedCharacter()) SaveData::UnlockCharacter(*item);
    // Reads the lock state just saved and so turns the button to its use face; a name that already
    // shows is not typed again.
    UpdateButtonParameters();
}

void CharacterSelectionPage::UseCharacter() {
    const CharacterLibraryItem* item = SelectedCharacter();
    if (!item) return;
    // Character and index are set before Close, because OnPageClosed makes
    // CharacterSelectionButton rebuild its figure from the current character.
    CharacterLibrary::SetCurrentCharacter(item->Character);
    SaveData::SetCurrentCharacterIndex(m_currentSelectedIndex);
    Close();
}

}  // namespace tromble

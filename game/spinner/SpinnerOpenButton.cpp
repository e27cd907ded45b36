/*
 * Links the menu to the spinner page: a press looks the page up through its singleton at that
 * moment and opens it, or logs a warning when there is none. SpinnerPage switches the dot, which
 * is skipped if it is not set.
 */
#include "game/spinner/SpinnerOpenButton.h"

#include "engine/core/Log.h"
#include "game/spinner/SpinnerPage.h"

namespace tromble {

void SpinnerOpenButton::Reflect(engine::TypeBuilder<SpinnerOpenButton>& type) {
    type.Field("m_freeSpinNotification", &SpinnerOpenButton::m_freeSpinNotification);
    type.Operation("OpenSpinnerPage", &SpinnerOpenButton::OpenSpinnerPage);
}
TROMBLE_COMPONENT(SpinnerOpenButton);

void SpinnerOpenButton::SetNotificationEnabled(bool enabled) {
    if (m_freeSpinNotification) m_freeSpinNotification->SetActive(enabled);
}

void SpinnerOpenButton::OpenSpinnerPage() {
    SpinnerPage* page = SpinnerPage::Instance();
    if (!page) {
        engine::Log::Warning("SpinnerOpenButton: the scene has no spinner page");
        return;
    }
    page->Open();
}

}  // namespace tromble

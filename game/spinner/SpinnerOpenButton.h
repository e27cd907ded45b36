#pragma once
/// The main menu's spinner button, with a notification dot while a free spin is waiting.
/// Content: {"type": "SpinnerOpenButton", "m_freeSpinNotification": "@dot"}; its button calls
/// OpenSpinnerPage.
#include "engine/content/TypeRegistry.h"

namespace tromble {

class SpinnerOpenButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_freeSpinNotification;

    bool WantsUpdates() const override { return false; }
    void SetNotificationEnabled(bool enabled);
    void OpenSpinnerPage();

    static void Reflect(engine::TypeBuilder<SpinnerOpenButton>& type);
};

}  // namespace tromble

#pragma once
/// A button that opens the game services' achievements, all leaderboards, or the current
/// level's leaderboard (on the desktop: the game's own pages).
/// Content: {"type": "SocialButton", "m_type": "Achievements"} on an object with a Button.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Subscription.h"

namespace tromble {

class SocialButton : public engine::Component {
public:
    enum class Type { Achievements = 0, Leaderboards = 1, SpecificLeaderboard = 2 };

    Type m_type = Type::Achievements;

    bool WantsUpdates() const override { return false; }
    /// Registers Open with the button on this object.
    void Start() override;
    void Open();

    static void Reflect(engine::TypeBuilder<SocialButton>& type);

private:
    engine::Subscription m_click;
};

}  // namespace tromble

TROMBLE_ENUM(tromble::SocialButton::Type, Achievements, Leaderboards, SpecificLeaderboard);

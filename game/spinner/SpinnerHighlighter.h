#pragma once
/// A highlight frame of the reward wheel, shown while the wheel's highlight is its type.
/// Content: {"type": "SpinnerHighlighter", "m_type": "Prize"}.
#include "game/spinner/Spinner.h"

namespace tromble {

class SpinnerHighlighter : public engine::Component {
public:
    Spinner::Highlight m_type = Spinner::Highlight::Prize;

    bool WantsUpdates() const override { return false; }
    static void Reflect(engine::TypeBuilder<SpinnerHighlighter>& type);
};

}  // namespace tromble

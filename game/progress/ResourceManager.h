#pragma once
/// The sugar-cube balance, the game's only currency. There is no cached balance: every change
/// reads the saved amount, changes it and saves it at once, so the store is always the truth.
#include "engine/core/Event.h"
#include "game/core/SingletonBehaviour.h"

namespace tromble {

class ResourceManager : public SingletonBehaviour<ResourceManager> {
public:
    /// Announced after every change of the balance, also a change by 0.
    inline static engine::Event<ResourceManager> OnSCAmountChanged;

    /// The saved balance (200 on a fresh install).
    static int CurrentSCAmount();
    /// Whether the balance is at least `price`.
    static bool HasEnoughSC(int price);
    /// Saves balance + `amount`, then announces `OnSCAmountChanged`.
    static void AddSC(int amount);
    /// Saves balance - `amount`, then announces `OnSCAmountChanged`. Callers test `HasEnoughSC`
    /// first; the balance is not kept from going negative.
    static void DeductSC(int amount);

    bool WantsUpdates() const override { return false; }

    static void Reflect(engine::TypeBuilder<ResourceManager>& type);
};

}  // namespace tromble

/*
 * Changes the sugar-cube balance through SaveData and tells listeners about it.
 */
#include "game/progress/ResourceManager.h"

#include "engine/core/Math.h"
#include "game/progress/SaveData.h"

namespace tromble {

void ResourceManager::Reflect(engine::TypeBuilder<ResourceManager>& type) { ReflectSingleton(type); }
TROMBLE_COMPONENT(ResourceManager);

int ResourceManager::CurrentSCAmount() { return SaveData::GetSCAmount(); }

bool ResourceManager::HasEnoughSC(int price) { return CurrentSCAmount() >= price; }

void ResourceManager::AddSC(int amount) {
    // The saturating sum stops at the limits of int instead of overflowing.
    SaveData::SaveSCAmount(engine::SaturatingAdd(CurrentSCAmount(), amount));
    // Comes after the save, so a listener that reads CurrentSCAmount gets the new balance.
    OnSCAmountChanged.Invoke();
}

void ResourceManager::DeductSC(int amount) { AddSC(-amount); }

}  // namespace tromble

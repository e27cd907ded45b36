#include "game/ui/MenuFeatures.h"

#include <string>

#include "engine/core/Log.h"

namespace tromble {
namespace {
void NotAvailable(const char* feature) { engine::Log::Debug(std::string(feature) + " is not available in this build"); }
}  // namespace

void MenuFeatures::OpenRacingMenu() { NotAvailable("The racing menu"); }
bool MenuFeatures::CrossPromotionReady() { return false; }

}  // namespace tromble

/*
 * Answers false to each query and only logs a debug line for each action.
 */
#include "game/ui/MenuFeatures.h"

#include <string>

#include "engine/core/Log.h"

namespace tromble {
namespace {
// The feature name opens the logged sentence, so callers pass it capitalised, as in "The reward
// spinner".
void NotAvailable(const char* feature) { engine::Log::Debug(std::string(feature) + " is not available in this build"); }
}  // namespace

void MenuFeatures::InitializeSpinner() { NotAvailable("The reward spinner"); }
bool MenuFeatures::SpinnerPageOpen() { return false; }
bool MenuFeatures::IsSignedIn() { return false; }
void MenuFeatures::SignIn() { NotAvailable("Game-services sign-in"); }
void MenuFeatures::SignOut() { NotAvailable("Game-services sign-out"); }
bool MenuFeatures::CrossPromotionReady() { return false; }

}  // namespace tromble

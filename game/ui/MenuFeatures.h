#pragma once
/// The menu's calls into features that are not part of the game yet: the reward spinner, the
/// racing menu, the game-services sign-in, the cross-promotion feed, rewarded videos and the system's URL opener. Each call does nothing
/// today (a debug line says so); the menus call them where those features hook in, so building a
/// feature means filling in its call here.
#include <functional>
#include <string>

namespace tromble {

class MenuFeatures {
public:
    /// Prepares the spinner page and its free-spin timer when the menu starts.
    static void InitializeSpinner();
    /// Whether the spinner page is showing (it keeps the back key from the main menu).
    static bool SpinnerPageOpen();
    /// Opens the racing episodes' menu.
    static void OpenRacingMenu();
    /// Whether the player is signed in to the game services.
    static bool IsSignedIn();
    static void SignIn();
    static void SignOut();
    /// Whether the cross-promotion feed has something to show.
    static bool CrossPromotionReady();
    /// Whether a rewarded video can be shown now.
    static bool RewardedVideoReady();
    /// Shows a rewarded video; `onCompleted` runs when it was watched to the end.
    static void ShowRewardedVideo(std::function<void()> onCompleted);
    /// Opens `url` in the system's browser.
    static void OpenUrl(const std::string& url);
};

}  // namespace tromble

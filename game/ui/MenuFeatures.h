#pragma once
/// The menu's calls into features that are not part of the game yet: the reward spinner, the
/// game-services sign-in, and the cross-promotion feed. Each call does nothing
/// today (a debug line says so); the menus call them where those features hook in, so building a
/// feature means filling in its call here.
namespace tromble {

class MenuFeatures {
public:
    /// Prepares the spinner page and its free-spin timer when the menu starts.
    static void InitializeSpinner();
    /// Whether the spinner page is showing (it keeps the back key from the main menu).
    static bool SpinnerPageOpen();
    /// Whether the player is signed in to the game services.
    static bool IsSignedIn();
    static void SignIn();
    static void SignOut();
    /// Whether the cross-promotion feed has something to show.
    static bool CrossPromotionReady();
};

}  // namespace tromble

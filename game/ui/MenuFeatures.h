#pragma once
/// The menu's calls into features that are not part of the game yet: the racing menu and the
/// cross-promotion feed. Each call does nothing today (a debug line says so); the menus call them
/// where those features hook in, so building a feature means filling in its call here.
namespace tromble {

class MenuFeatures {
public:
    /// Opens the racing episodes' menu.
    static void OpenRacingMenu();
    /// Whether the cross-promotion feed has something to show.
    static bool CrossPromotionReady();
};

}  // namespace tromble

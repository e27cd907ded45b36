#pragma once
/// Whether the desktop debug aids act: only in a development run (`tromble --dev`). Without it
/// the shortcut keys, the progress wipe button, the on-screen log and the frame-rate display
/// do nothing, so no key a player presses can change saved progress.
namespace tromble {

class DebugAids {
public:
    static bool Active();
};

}  // namespace tromble

#pragma once
// What the game keeps when the player quits (the pause menu's Quit, the window's close): the slot
// is saved as entering the town saves it, so that nothing the player already has is lost (a catch
// landed at the fishing spot, a purchase, a training's gain). A fight's outcome is not decided
// yet: quitting one saves nothing and the fight simply does not count. The save manager's own
// rules still hold (nothing while the tutorial runs, on the title, or before a slot was loaded).

namespace System {
class SaveManager;
}

/// Saves the current slot for a quit; false when nothing was saved.
bool SaveOnQuit(System::SaveManager& saveManager);

#pragma once

namespace tarvek {

// Makes the game's components known to the running engine, and connects the data layer's calls upward.
void WireGame();

// Reads the tables, the formations and the figures that no play can do without. A damaged copy of the game throws a
// ContentError that names the file and the key here, before its first scene: the game stops before it has saved
// anything that it worked out from them, such as a balance of no coins, a board of no units or a level with no enemy.
void CheckContent();

}  // namespace tarvek

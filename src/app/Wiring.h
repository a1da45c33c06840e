#pragma once

namespace tarvek {

// Makes the game's components known to the running engine, and connects the data layer's three calls upward.
void WireGame();

}  // namespace tarvek

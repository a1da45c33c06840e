#pragma once

#include <cstdint>

namespace tarvek::KillSwitch {

// Puts a counter between SQLite and its files, for this process. Only build/playtest calls it, before the save is
// opened; the game never does.
void Install();
bool Installed();

// The writes that SQLite has made to its files so far, the database and its log.
std::int64_t Writes();

// The process ends by SIGKILL just before the write of this number, counted from the first; 0 for never.
void KillAtWrite(std::int64_t number);

}  // namespace tarvek::KillSwitch

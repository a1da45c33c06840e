#pragma once

namespace tarvek {

// How the local ad kit answers: it serves, it never loads anything, or it loads and then fails to play.
enum class AdKitMode { Ok, NoFill, Fail };

}  // namespace tarvek

/*
 * Asks SDL about the machine and turns the answers into C++ values, freeing what SDL allocated; a
 * missing folder or a link that will not open becomes a PlatformError, an unknown language an
 * empty string.
 */
#include "engine/platform/Platform.h"

#include <memory>

#include <SDL.h>

namespace engine::Platform {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// Takes ownership of `path`, which may be null. With its closing slash, "/opt/game/" has the
// parent path "/opt/game", so no real folder is lost.
std::filesystem::path TakeFolder(char* path, const std::string& what) {
    const SdlOwned<char> owned(path, &SDL_free);
    if (!owned) throw PlatformError("cannot find " + what + ": " + SDL_GetError());
    // SDL ends a folder with a slash.
    return std::filesystem::path(owned.get()).parent_path();
}

}  // namespace

std::filesystem::path ProgramFolder() {
    return TakeFolder(SDL_GetBasePath(), "the program's own folder");
}

std::filesystem::path UserDataFolder(const char* application) {
    return TakeFolder(SDL_GetPrefPath("", application), "a folder for the saved game");
}

std::string Language() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "";
}

void OpenLink(const std::string& link) {
    if (SDL_OpenURL(link.c_str()) != 0) throw PlatformError("cannot open " + link + ": " + SDL_GetError());
}

}  // namespace engine::Platform

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingletonAllScene.h"

namespace engine {
class AudioSource;
}

namespace tarvek {

// Plays the music and the sounds by category and name. The first one in a scene serves for the whole run.
class SoundPlayer : public SingletonAllScene<SoundPlayer> {
public:
    void Describe(Fields& fields) override;

    // Music ignores `volume`, and the music "None" is silence. An unknown name is noted in the diagnostics.
    void PlaySound(SoundType type, std::string_view name, float volume = 1);
    void PlaySound(SoundType type, const SoundClip& clip, float volume = 1);
    // Plays a category's clip by its position.
    void PlaySound_Inspector(SoundType type, int num);
    // `effect` is for the interface's sounds too.
    void ChangeSoundValue(float bg, float effect);

private:
    // Name i is the name of clip i.
    struct Category {
        Ref<AudioSource> player;
        std::vector<std::string> names;
        std::vector<SoundClip> clips;
    };

    Category& CategoryOf(SoundType type) { return categories[static_cast<std::size_t>(type)]; }

    std::array<Category, 3> categories;
};

}  // namespace tarvek

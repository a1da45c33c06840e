#pragma once

#include "engine/core/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays sounds: one long clip at a time, and any number of short ones over it.
class AudioSource : public Component {
public:
    SoundClip clip;
    bool loop = false;

    void Describe(Fields& fields) override;

    // Plays `clip` from its start, unless it is the very loop that is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(playing); }

    // Plays once at this source's volume times `volumeScale`.
    void PlayOnce(const SoundClip& sound, float volumeScale);

    float Volume() const { return volume; }
    void SetVolume(float value);

    void OnDisable() override { Stop(); }

private:
    float volume = 1;
    SoundClip playing;
};

}  // namespace engine

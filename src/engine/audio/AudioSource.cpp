#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Fields.h"
#include "engine/core/RunState.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume, {.min = 0, .max = 1});
}

void AudioSource::Play() {
    if (!clip) return Stop();
    if (loop && playing == clip) return;
    // A sound that cannot be played is reported, and must not cut short whatever asked for it.
    Guarded([this] {
        AudioDevice& device = Provided<AudioDevice>();
        device.SetStreamVolume(volume);
        device.PlayStream(Assets::Locate(AssetKind::Sound, clip.path), loop);
        playing = clip;
    });
}

void AudioSource::Stop() {
    if (IsPlaying()) Provided<AudioDevice>().StopStream();
    playing = {};
}

void AudioSource::PlayOnce(const SoundClip& sound, float volumeScale) {
    if (!sound) return;
    Guarded(
        [&] { Provided<AudioDevice>().PlayOnce(Assets::Locate(AssetKind::Sound, sound.path), volume * volumeScale); });
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (IsPlaying()) Provided<AudioDevice>().SetStreamVolume(volume);
}

}  // namespace engine

#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Fields.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

// Hands a sound's file to the device. One that the device cannot read is reported as damaged and not tried again.
void PlayFile(const SoundClip& sound, const std::function<void(const std::filesystem::path&)>& play) {
    Assets::ThrowIfDamaged(AssetKind::Sound, sound.path);
    const std::filesystem::path file = Assets::Locate(AssetKind::Sound, sound.path);
    try {
        play(file);
    } catch (const ContentError& failure) {
        const std::string name = Assets::DisplayName(AssetKind::Sound, sound.path);
        throw Assets::NoteDamaged(AssetKind::Sound, sound.path, name + " is not a readable sound: " + failure.what());
    }
}

}  // namespace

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
        PlayFile(clip, [this](const std::filesystem::path& file) {
            AudioDevice& device = Provided<AudioDevice>();
            device.SetStreamVolume(volume);
            device.PlayStream(file, loop);
        });
        playing = clip;
    });
}

void AudioSource::Stop() {
    if (IsPlaying()) Provided<AudioDevice>().StopStream();
    playing = {};
}

void AudioSource::PlayOnce(const SoundClip& sound, float volumeScale) {
    if (!sound) return;
    Guarded([&] {
        PlayFile(sound, [&](const std::filesystem::path& file) {
            Provided<AudioDevice>().PlayOnce(file, volume * volumeScale);
        });
    });
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (IsPlaying()) Provided<AudioDevice>().SetStreamVolume(volume);
}

}  // namespace engine

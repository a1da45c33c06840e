#pragma once

#include <filesystem>

namespace engine {

// Where sound goes. This base plays nothing, and serves wherever there is no sound device.
// Reached through Provided<AudioDevice>().
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // There is one stream, for music; starting it again replaces what it was playing.
    virtual void PlayStream(const std::filesystem::path& /*file*/, bool /*loop*/) {}
    virtual void StopStream() {}
    virtual void SetStreamVolume(float /*volume*/) {}

    // A volume of 1 is the file's own level. The device may drop a sound when too many play at once.
    virtual void PlayOnce(const std::filesystem::path& /*file*/, float /*volume*/) {}

    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace engine

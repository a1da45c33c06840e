#pragma once

#include <filesystem>
#include <set>

namespace engine {

// Where sound goes. This base plays nothing, and serves wherever there is no sound device; it still reads each file
// once, as a device would, so that a damaged one is found without sound too.
// Reached through Provided<AudioDevice>().
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // There is one stream, for music; starting it again replaces what it was playing.
    virtual void PlayStream(const std::filesystem::path& file, bool /*loop*/) { Read(file); }
    virtual void StopStream() {}
    virtual void SetStreamVolume(float /*volume*/) {}

    // A volume of 1 is the file's own level. The device may drop a sound when too many play at once.
    // Both throw a ContentError when the file is not a sound.
    virtual void PlayOnce(const std::filesystem::path& file, float /*volume*/) { Read(file); }

    virtual void SetPaused(bool /*paused*/) {}

private:
    void Read(const std::filesystem::path& file);

    std::set<std::filesystem::path> readable;
};

}  // namespace engine

#include "engine/audio/AudioDevice.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/Assets.h"
#include "engine/core/Diagnostics.h"

namespace engine {

// Opening a stream reads all its headers, with the code books that the rest is decoded by.
void AudioDevice::Read(const std::filesystem::path& file) {
    if (readable.contains(file)) return;
    const std::string bytes = Assets::ReadFile(file);
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream) throw ContentError("not an Ogg Vorbis stream (error " + std::to_string(error) + ")");
    stb_vorbis_close(stream);
    readable.insert(file);
}

}  // namespace engine

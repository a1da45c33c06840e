#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The machine's sound device, or a silent one when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine

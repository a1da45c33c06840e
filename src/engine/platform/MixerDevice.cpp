#include "engine/platform/MixerDevice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;

// Four hundred swords at once must sound like a battle, not like noise, and must leave voices for everything else.
constexpr int kMostVoicesOfOneSound = 4;
constexpr Uint64 kLeastGapMs = 60;

// The mixer cannot amplify, so everything plays at half level to make room for volumes above 1, and the last
// stage makes that up again.
constexpr float kHeadroom = 2;
constexpr float kLimiterKnee = 0.7f;

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume / kHeadroom) * MIX_MAX_VOLUME);
}

// Peaks above the knee are rounded off, so that a loud moment does not clip.
void Limit(void*, Uint8* stream, int bytes) {
    constexpr float kRoom = 1 - kLimiterKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float level = std::abs(sample) * kHeadroom;
        const float limited =
            level <= kLimiterKnee ? level : kLimiterKnee + kRoom * std::tanh((level - kLimiterKnee) / kRoom);
        sample = std::copysign(limited, sample);
    }
}

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() {
        Mix_AllocateChannels(kVoices);
        Mix_SetPostMix(&Limit, nullptr);
    }

    ~MixerDevice() override {
        StopStream();
        sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayStream(const std::filesystem::path& file, bool loop) override {
        StopStream();
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music) throw ContentError(Mix_GetError());
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void StopStream() override {
        Mix_HaltMusic();
        music.reset();
    }

    void SetStreamVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

    void PlayOnce(const std::filesystem::path& file, float volume) override {
        Sound& sound = sounds[file];
        if (!sound.chunk) sound.chunk.reset(Mix_LoadWAV(file.c_str()));
        if (!sound.chunk) throw ContentError(Mix_GetError());

        const Uint64 now = SDL_GetTicks64();
        const int channel = Mix_GroupAvailable(-1);
        if (now < sound.notBefore || channel < 0 || VoicesOf(sound) >= kMostVoicesOfOneSound) return;
        sound.notBefore = now + kLeastGapMs;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, sound.chunk.get(), 0);
    }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

private:
    struct Sound {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, &Mix_FreeChunk};
        Uint64 notBefore = 0;
    };

    static int VoicesOf(const Sound& sound) {
        int count = 0;
        for (int channel = 0; channel < kVoices; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound.chunk.get()) ++count;
        }
        return count;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    std::map<std::filesystem::path, Sound> sounds;
};

// Without a sound card ALSA prints a screenful of its configuration's errors while SDL looks for a device, before
// the one line that matters, which SDL reports anyway. SDL loads ALSA by itself when it needs it, so ALSA is reached
// the same way here, and is told to keep quiet until the device is open.
class QuietAlsa {
public:
    QuietAlsa() : library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) { SetHandler(&Ignore); }
    ~QuietAlsa() {
        SetHandler(nullptr);
        if (library) dlclose(library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void SetHandler(Handler handler) const {
        if (!library) return;
        if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) set(handler);
    }

    void* library;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    const bool open = [] {
        const QuietAlsa quiet;
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) == 0;
    }();
    if (open) return std::make_unique<MixerDevice>();
    Log::Warn("no sound: {}", SDL_GetError());
    return std::make_unique<AudioDevice>();
}

}  // namespace engine

/*
 * Plays sounds through one audio source per category. A name is looked up for its position, the
 * clip at that position goes to the other PlaySound, and that one decides between music and a
 * single shot.
 */
#include "data/SoundPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Diagnostics.h"

namespace tarvek {

void SoundPlayer::Describe(Fields& fields) {
    // Lays a category out as three flat fields, so the keys need no nesting.
    const auto describe = [&](SoundType type, const char* player, const char* names, const char* clips) {
        fields(player, CategoryOf(type).player);
        fields(names, CategoryOf(type).names);
        fields(clips, CategoryOf(type).clips);
    };
    describe(SoundType::BG, "BGPlayer", "BGName", "BGClip");
    describe(SoundType::EFFECT, "EffectPlayer", "EffectName", "EffectClip");
    describe(SoundType::UI, "UIPlayer", "UIName", "UIClip");
}

void SoundPlayer::PlaySound(SoundType type, std::string_view name, float volume) {
    Category& category = CategoryOf(type);
    // Tested before the lookup, so "None" needs no entry among the names.
    if (type == SoundType::BG && name == "None") {
        category.player->clip = {};
        return category.player->Stop();
    }
    const auto match = std::ranges::find(category.names, name);
    if (match == category.names.end()) {
        Diagnostics::Current().missingAssets.insert(fmt::format("sound {}", name));
        return;
    }
    // The two lists must run in step: a name whose position lies beyond the clips makes at()
    // throw.
    PlaySound(type, category.clips.at(match - category.names.begin()), volume);
}

void SoundPlayer::PlaySound(SoundType type, const SoundClip& clip, float volume) {
    AudioSource& player = *CategoryOf(type).player;
    // Single shots leave the source's own clip alone; music replaces it.
    if (type != SoundType::BG) return player.PlayOnce(clip, volume);
    player.clip = clip;
    player.Play();
}

void SoundPlayer::PlaySound_Inspector(SoundType type, int num) {
    PlaySound(type, CategoryOf(type).clips.at(num));
}

void SoundPlayer::ChangeSoundValue(float bg, float effect) {
    CategoryOf(SoundType::BG).player->SetVolume(bg);
    CategoryOf(SoundType::EFFECT).player->SetVolume(effect);
    CategoryOf(SoundType::UI).player->SetVolume(effect);
}

}  // namespace tarvek

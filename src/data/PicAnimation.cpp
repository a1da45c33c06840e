/*
 * Plays a row of atlas pictures on a sprite renderer. OnUpdate gathers scaled time until one
 * frame's worth has passed, Advance turns a running counter into a frame number according to the
 * wrap mode, and Show builds the picture's name from it. PPTextureManage resolves that name
 * against a list of the atlas folder, which it makes on first use and keeps.
 */
#include "data/PicAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace tarvek {

std::span<const EnumName> EnumNames(PicAnimation::PicWrapMode) {
    using enum PicAnimation::PicWrapMode;
    // Static, because the returned span only refers to the array and must not outlive it.
    static constexpr EnumName kNames[] = {
        {Once, "Once"}, {Loop, "Loop"}, {PingPong, "PingPong"}, {PingPongOnce, "PingPongOnce"}, {Reversal, "Reversal"}};
    return kNames;
}

void PicAnimation::Describe(Fields& fields) {
    fields("Path", Path);
    fields("spriteName", spriteName);
    fields("autoPlay", autoPlay);
    fields("index", index);
    fields("frame", frame);
    fields("simple", simple);
    fields("speed", speed);
    fields("wrapMode", wrapMode);
    fields("isForward", isForward);
    fields("haveFB", haveFB);
}

void PicAnimation::Init() {
    // Starts with a full frame's time, so the first update while playing moves on at once.
    timeCount = FrameSeconds();
    frameCount = 0;
    Show(0);
    isPlay = autoPlay;
}

void PicAnimation::Play(bool isReset) {
    if (isReset) Init();
    // Must follow Init, which sets isPlay back to autoPlay.
    isPlay = true;
}

void PicAnimation::OnUpdate() {
    if (!isPlay) return;
    timeCount += Time::Delta() * speed;
    if (timeCount < FrameSeconds()) return;
    // Drops any surplus time, so a long update moves on by a single frame and skips no picture.
    timeCount = 0;
    Show(Advance());
}

int PicAnimation::Advance() {
    using enum PicWrapMode;
    const int last = frame - 1;
    // A row with fewer than two frames stays on picture 0. This also keeps the divisors below from
    // being zero.
    if (last < 1) return 0;

    ++frameCount;
    if (wrapMode == Loop) {
        frameCount %= frame;
    } else if (wrapMode == PingPong) {
        // With 4 frames, last is 3 and the cycle is 6 steps long: the counter runs 0 to 5 and the
        // pictures go 0, 1, 2, 3, 2, 1.
        frameCount %= 2 * last;
    } else {
        // The modes that run once stop at their final count, which holds the last picture while
        // updates go on. With 4 frames, PingPongOnce ends at count 6, which is picture 0 again.
        frameCount = std::min(frameCount, wrapMode == PingPongOnce ? 2 * last : last);
    }
    if (wrapMode == Reversal) return last - frameCount;
    return frameCount <= last ? frameCount : 2 * last - frameCount;
}

void PicAnimation::Show(int shownFrame) {
    const char* direction = !haveFB ? "" : isForward ? "f" : "b";
    const std::string name = fmt::format("{}_{}_{}{}", spriteName, index, direction, shownFrame);
    GetNode().Get<SpriteRenderer>().SetPicture(PPTextureManage::getInstance()->LoadAtlasSprite(Path, name));
}

Picture PPTextureManage::LoadAtlasSprite(const std::string& spriteAtlasPath, const std::string& spriteName) {
    const std::string folder = spriteAtlasPath + "/";
    // The folder is listed only the first time. An atlas without pictures is remembered too, until
    // DeleteAtlas forgets it.
    const auto [entry, isNew] = m_pAtlasDic.try_emplace(spriteAtlasPath);
    std::vector<std::string>& atlas = entry->second;
    if (isNew) {
        atlas = Assets::List(AssetKind::Picture);
        // The slash at the end of `folder` keeps "sheets/coin" from also taking in
        // "sheets/coins/".
        std::erase_if(atlas, [&](const std::string& picture) { return !picture.starts_with(folder); });
    }
    if (std::ranges::count(atlas, folder + spriteName) > 0) return Picture{folder + spriteName};
    Log::Warn("图片名:{};在图集中找不到", spriteName);
    return {};
}

}  // namespace tarvek

#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/SingletonAllScene.h"

namespace tarvek {

// Flips the sprite renderer on its node through the pictures of an atlas. Frame 3 of row 0 of "coin" is the picture
// "coin_0_f3" facing forward, "coin_0_b3" facing back, and "coin_0_3" on a sheet without directions.
class PicAnimation : public Component {
public:
    enum class PicWrapMode { Once, Loop, PingPong, PingPongOnce, Reversal };

    std::string Path = "sheets/coin";
    std::string spriteName = "coin";
    bool autoPlay = true;
    int index = 0;   // the row
    int frame = 8;   // frames in the row
    int simple = 8;  // frames a second
    float speed = 1;
    PicWrapMode wrapMode = PicWrapMode::Once;
    bool isForward = false;
    bool haveFB = true;

    void Describe(Fields& fields) override;
    void OnStart() override { Init(); }
    void OnUpdate() override;

    void Init();
    void Play(bool isReset);

private:
    float FrameSeconds() const { return 1 / static_cast<float>(simple); }
    // Moves the counter on, and answers the frame that it now stands for.
    int Advance();
    void Show(int shownFrame);

    int frameCount = 0;
    float timeCount = 0;
    bool isPlay = false;
};

std::span<const EnumName> EnumNames(PicAnimation::PicWrapMode);

// Knows what is in each atlas that has been asked for. An atlas is a folder below assets/pictures.
class PPTextureManage : public SingletonAllScene<PPTextureManage> {
public:
    static Ref<PPTextureManage> getInstance() { return Instance(); }

    // Empty, with a warning, when the atlas has no such picture.
    Picture LoadAtlasSprite(const std::string& spriteAtlasPath, const std::string& spriteName);
    void DeleteAtlas(const std::string& spriteAtlasPath) { m_pAtlasDic.erase(spriteAtlasPath); }

private:
    std::map<std::string, std::vector<std::string>> m_pAtlasDic;
};

}  // namespace tarvek

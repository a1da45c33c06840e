#include "tutorial/TutorialUI.h"

#include <algorithm>

#include "data/LanguageConfig.h"
#include "engine/widgets/Widgets.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

const std::array<Vec2, 4> kMaskDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
// How far the frame stands out from the hole, on both sides together.
constexpr float kHoleFramePadding = 56;

// Where the finger goes, as a fraction of a highlight's size from its centre.
const Vec2 kFingerPlace{0.2f, -0.1f};

constexpr float kHandReach = 170;
constexpr float kHandTurn = 55;
constexpr float kBannerHeight = 168;

constexpr float kBubblePadding = 80;
constexpr float kBubbleTailLength = 30;
// The least room between a bubble and the screen's edge, and between its tail and its corner.
constexpr float kBubbleMargin = 20;
constexpr float kTailMargin = 70;

// Latin text has several times as many characters to type.
constexpr std::array<float, 2> kEnglishTypingSpeeds{55, 60};
constexpr float kEnglishLinePause = 0.3f;
constexpr float kEnglishLineSpacing = 40;

// The hand trails down and to the right of the fingertip. It turns away from the screen's edge and from the banner.
void PlaceFinger(Node& finger, Vec2 center, Vec2 size) {
    const Rect screen = WidgetRoot::ScreenRect();
    const Vec2 tip = center + kFingerPlace * size;
    const float side = tip.x + kHandReach > screen.max.x ? -1 : 1;
    const bool nearBanner = tip.y - kHandReach < screen.min.y + kBannerHeight;
    finger.SetLocalPosition({center + kFingerPlace * size * Vec2{side, 1}, 0});
    finger.SetLocalScale({side, 1, 1});
    finger.SetLocalEuler({0, 0, nearBanner ? side * kHandTurn : 0});
}

// A bubble stands above its node, pushed sideways as far as it must to stay on the screen. With no room above it
// hangs below, `drop` lower down, which is the other side of what it speaks of. A `hanging` bubble hangs below its
// node in any case.
void ShowBubble(Node& bubble, const std::string& message, Vec2 point, float drop, bool hanging = false) {
    bubble.SetLocalPosition({point, 0});
    Label& label = bubble.Get<Label>("Label");
    label.SetText(message);
    const Vec2 size = label.Size() + kBubblePadding;
    bubble.Get<Sprite>("BackGround").SetSize(size);

    const Rect screen = WidgetRoot::ScreenRect();
    const float room = std::max(0.0f, screen.max.x - kBubbleMargin - size.x / 2);
    const float shift = std::clamp(point.x, -room, room) - point.x;
    const bool flipped = !hanging && point.y + kBubbleTailLength + size.y + kBubbleMargin > screen.max.y;
    const bool below = hanging || flipped;
    const float away = below ? -1 : 1;
    const float edge = (flipped ? -drop : 0) + away * kBubbleTailLength;

    for (const char* part : {"Label", "BackGround"}) {
        bubble.Get(part).SetLocalPosition({shift, edge + away * size.y / 2, 0});
    }
    const float tailRoom = std::max(0.0f, size.x / 2 - kTailMargin);
    Node& tail = bubble.Get("Tail");
    tail.SetLocalPosition({std::clamp(0.0f, shift - tailRoom, shift + tailRoom), edge, 0});
    tail.Get<Sprite>().flipY = below;
}

}  // namespace

void TutorialUI::Describe(Fields& fields) {
    fields("window", window);
    fields("maskWindow", maskWindow);
    fields("maskList", maskList);
    fields("holeFrame", holeFrame);
    fields("triggerButton", triggerButton);
    fields("fingerTrigger", fingerTrigger);
    fields("messagePop", messagePop);
    fields("fingerScene", fingerScene);
    fields("messageScene", messageScene);
    fields("firstFightWindow", firstFightWindow);
}

void TutorialUI::OnStart() {
    SetText(*firstFightWindow, "Label1", Localized("Tutorial", "FirstFight_Label1"));
    SetText(*firstFightWindow, "Label2", Localized("Tutorial", "FirstFight_Label2"));
    if (LanguageConfig::Instance().Language() != LanguageType::English) return;

    for (std::size_t i = 0; i < kEnglishTypingSpeeds.size(); ++i) {
        Node& caption = firstFightWindow->Get(fmt::format("Label{}", i + 1));
        caption.Get<Typewriter>().charactersPerSecond = kEnglishTypingSpeeds[i];
        caption.Get<Typewriter>().newLinePause = kEnglishLinePause;
        caption.Get<Label>().style.lineSpacing = kEnglishLineSpacing;
    }
}

void TutorialUI::OpenTrigger(const Highlight& highlight) {
    if (triggerOpenFlag) return;
    triggerOpenFlag = true;
    noteHidden = false;
    pendingHide.Kill();

    const auto& [haveItem, center, size, message, messagePlace, messageBelow, action, autoClose] = highlight;
    FadeWindow(true, *window);
    SetMask(haveItem.mask, center, size);

    fingerTrigger->SetActive(haveItem.finger);
    PlaceFinger(*fingerTrigger, center, size);

    messagePop->SetActive(haveItem.message);
    ShowBubble(*messagePop, message, center + messagePlace * size, 2 * messagePlace.y * size.y, messageBelow);

    triggerButton->SetActive(haveItem.clickArea);
    triggerButton->SetLocalPosition({center, 0});
    triggerButton->Get<TapArea>().SetSize(size);
    BindButton(*triggerButton, "", this, [this, action = action, autoClose = autoClose] {
        triggerButton->SetActive(false);
        if (autoClose) CloseTrigger();
        if (action) action();
    });
}

void TutorialUI::UpdateTrigger(const Highlight& highlight) {
    triggerOpenFlag = false;
    OpenTrigger(highlight);
}

void TutorialUI::CloseTrigger() {
    if (!triggerOpenFlag) return;
    triggerOpenFlag = false;
    FadeWindow(false, *window);
    triggerButton->SetActive(false);
    pendingHide = Delay(this, 0.01f, [this] {
        SetMask(false);
        fingerTrigger->SetActive(false);
        messagePop->SetActive(false);
    });
}

void TutorialUI::ShowNote(bool isShow) {
    if (!IsNote() || noteHidden != isShow) return;
    noteHidden = !isShow;
    FadeWindow(isShow, *window);
}

void TutorialUI::SetMask(bool isShow, Vec2 triggerCenter, Vec2 triggerSize) {
    FadeWindow(isShow, *maskWindow);
    masked = isShow;
    if (!isShow) return;

    const Vec2 holeSize{RoundToInt(triggerSize.x), RoundToInt(triggerSize.y)};
    hole = Rect::Around(triggerCenter, holeSize);
    for (std::size_t i = 0; i < maskList.size(); ++i) {
        const Vec2 direction = kMaskDirections[i];
        Node& piece = *maskList[i];
        Sprite& shade = piece.Get<Sprite>();
        if (direction.y != 0) shade.SetWidth(holeSize.x);
        piece.SetLocalPosition({triggerCenter + holeSize * 0.5f * direction, 0});
        piece.Get<TapArea>().SetCenter(shade.Size() * 0.5f * direction);
        piece.Get<TapArea>().SetSize(shade.Size());
    }
    holeFrame->SetLocalPosition({triggerCenter, 0});
    holeFrame->Get<Sprite>().SetSize(holeSize + kHoleFramePadding);
}

void TutorialUI::SetMessageScene(const std::string& message, Vec2 point) {
    messageScene->SetActive(!message.empty());
    ShowBubble(*messageScene, message, point, 0);
}

void TutorialUI::FirstFightDisplay(bool isShow, int index) {
    FadeWindow(isShow, *firstFightWindow);
    firstFightWindow->Get(fmt::format("Label{}", index)).SetActive(isShow);
}

}  // namespace tarvek

#pragma once

#include <array>
#include <string>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace tarvek {

// What the tutorial shows over the game: a highlight around one control, a free finger and bubble for the standing
// hints, and the captions of the first fight. It decides nothing. Every point and size is in the space of `window`.
class TutorialUI : public Component {
public:
    // Which parts a highlight has.
    struct Items {
        bool mask = true;
        bool finger = true;
        bool message = true;
        bool clickArea = true;
    };

    struct Highlight {
        Items haveItem;
        Vec2 center{0};
        Vec2 size{0};
        std::string message;
        // Where the bubble's tail points, as fractions of the size from the centre. Over a window the place above
        // the target is often a title or a name, so a lesson may move the bubble into the hole or hang it below.
        Vec2 messagePlace{-0.15f, 0.6f};
        bool messageBelow = false;
        // Run by a tap on the click area, which then goes; the rest stays unless `autoClose` is set.
        Action action;
        bool autoClose = false;

        // The bubble hangs under `place`, which is a fraction of the size from the centre as `messagePlace` is.
        void HangBelow(Vec2 place) {
            messagePlace = place;
            messageBelow = true;
        }
    };

    void Describe(Fields& fields) override;
    void OnStart() override;

    Vec3 ToLocalPosition(const Vec3& worldPoint) const { return window->ToLocal(worldPoint); }

    // Ignored while a highlight is open.
    void OpenTrigger(const Highlight& highlight);
    // Takes the place of an open highlight.
    void UpdateTrigger(const Highlight& highlight);
    void CloseTrigger();
    bool IsTriggerOpen() const { return triggerOpenFlag; }
    // The open highlight's finger is out.
    bool IsPointing() const { return triggerOpenFlag && fingerTrigger->IsActive(); }
    // The open highlight's mask lies over a point, outside its hole.
    bool Masks(Vec2 point) const { return triggerOpenFlag && masked && !hole.Contains(point); }
    // The open highlight is only a message, which anything may cover.
    bool IsNote() const { return triggerOpenFlag && !masked; }
    // Hides a note while a window lies over it, and brings it back after.
    void ShowNote(bool isShow);

    // The mask swallows every tap outside the hole.
    void SetMask(bool isShow, Vec2 triggerCenter = {}, Vec2 triggerSize = {});
    void SetMessageScene(const std::string& message, Vec2 point);
    // `index` is 1 for the caption before the fight, and 2 for the one after it.
    void FirstFightDisplay(bool isShow, int index);

    Ref<Node> fingerScene;

private:
    Ref<Node> window;
    Ref<Node> maskWindow;
    // Left, right, above and below the hole.
    std::array<Ref<Node>, 4> maskList;
    Ref<Node> holeFrame;
    Ref<Node> triggerButton;
    Ref<Node> fingerTrigger;
    Ref<Node> messagePop;
    Ref<Node> messageScene;
    Ref<Node> firstFightWindow;

    bool triggerOpenFlag = false;
    bool masked = false;
    Rect hole;
    bool noteHidden = false;
    Tween pendingHide;
};

}  // namespace tarvek

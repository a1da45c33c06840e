/*
 * Gathers stateless helpers for timers, weighted choice, logging, screen positions and text
 * pieces, mostly as thin layers over the engine. The timed ones pass the action on together with
 * its owner, and differ in when the first call comes and what can drop it.
 */
#include "data/MyTools.h"

#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Panel.h"

namespace tarvek::MyTools {

void DelayDoSomething(Owner owner, float delayTime, Action action) {
    Delay(owner, delayTime, std::move(action));
}

void RepeatDoSomething(Owner owner, float delayTime, int repeatTime, Action action, bool firstDelay) {
    if (!firstDelay) {
        action();
        // The call just made counts as one, so 3 leaves 2 to schedule. A count of 0 or -1 leaves
        // none: without a first delay, the action then runs exactly once.
        repeatTime = std::max(repeatTime, 1) - 1;
    }
    if (repeatTime > 0 || repeatTime == kEndless) Repeat(owner, delayTime, repeatTime, std::move(action));
}

void HeartBeat(Owner owner, Action action, float gapTime) {
    Repeat(owner, gapTime, kEndless, std::move(action));
}

void DelayToDo(Component& runner, float waitTime, Action action) {
    Delay(runner, waitTime, [&runner, action = std::move(action)] {
        // The owner may still exist when the wait ends and yet have stopped running, so this is
        // checked at that moment and not when the wait begins.
        if (runner.IsRunning()) action();
    });
}

int GetRandomIndexByWeight(const std::vector<int>& weightList) {
    int rest = Random::Fresh().Range(0, std::accumulate(weightList.begin(), weightList.end(), 0));
    // Walks the weights until the draw is used up. With weights 2, 3 and 5, a draw of 4 leaves 2
    // and then -1, which gives index 1. A weight of 0 never turns the rest negative, so it is not
    // picked here. An empty list falls through to 0, which is no valid index for the caller.
    for (int index = 0; index < std::ssize(weightList); ++index) {
        rest -= weightList[index];
        if (rest < 0) return index;
    }
    return 0;
}

Color HexToColor(std::string_view hex) {
    // Anything past the sixth digit is dropped: "43BFC8FF" reads as "43BFC8".
    return Color::Parse(hex.substr(0, 6)).value();
}

void Log(std::string_view str, LogType type) {
    switch (type) {
        case LogType::Log:
            // In front of "::" the name Log skips functions, so this reaches the engine's log and
            // not this function again.
            return Log::Write(Log::Level::Info, str);
        case LogType::Warn:
            return Log::Write(Log::Level::Warn, str);
        case LogType::Error:
            return Log::Write(Log::Level::Error, str);
    }
}

void LogArray(std::string_view message, const std::vector<std::string>& word) {
    std::string line = fmt::format("{}:", message);
    for (const std::string& each : word) line += " " + each;
    Log(line);
}

float GetClipLength(const Animator* animator, std::string_view clip) {
    return animator ? animator->ClipLength(clip) : 0;
}

Vec3 WorldToScreenPosition(const Camera& camera, const Vec3& point) {
    const Vec3 onScreen = camera.WorldToScreen(point);
    return {WidgetRoot::FromScreen(onScreen), onScreen.z / WidgetRoot::PixelsPerUnit()};
}

std::string GetStringIndex(std::string_view origin, char cutChar, int index) {
    const std::vector<std::string> pieces = Split(origin, cutChar);
    return index >= 0 && index < std::ssize(pieces) ? pieces[index] : "";
}

}  // namespace tarvek::MyTools

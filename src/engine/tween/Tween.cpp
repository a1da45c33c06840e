/*
 * Keeps started tweens in one run-wide list. The functions that start one put a TweenState there
 * and hand out a Tween, whose setters look the state up again and change it in place. UpdateTweens
 * moves each live state on by the elapsed time, which writes values and runs callbacks, and drops
 * the dead ones afterwards. A killed state stays in the list until then, so callbacks may start or
 * stop tweens in the middle of an update.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// Sixty float sixtieths must make a second, however they round.
constexpr double kTimeSlack = 1e-6;

struct RunningTweens {
    std::vector<std::unique_ptr<TweenState>> list;
};

}  // namespace

TweenState& TweenState::Start(Owner owner, float duration) {
    return *RunLocal<RunningTweens>().list.emplace_back(std::make_unique<TweenState>(owner, duration));
}

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    const double played = elapsed - delay + kTimeSlack;
    if (played < 0) return;
    // Taking begin out before calling it makes it run once, on the first update past the delay.
    if (begin) write = std::exchange(begin, nullptr)();

    // Without a length there is nothing to measure passes by, so each update is one.
    const double passes = duration > 0 ? played / duration : static_cast<double>(loopsDone + 1);
    const bool finished = loops != kEndless && passes >= loops;
    const std::int64_t completed = finished ? loops : Saturate<std::int64_t>(passes);

    if (write) {
        // A finished tween stands at the end of its last pass, not at the start of another. In a
        // yoyo of 2 passes of 0.5 s, 0.625 s gives 1.25 passes, so pass 1 with t 0.25, mirrored to
        // 0.75. At 1 s the pass is still 1 and t is 1, mirrored to 0, the start value.
        const std::int64_t pass = finished ? completed - 1 : completed;
        const float t = finished ? 1 : static_cast<float>(passes - static_cast<double>(completed));
        write(Evaluate(ease, loopMode == LoopMode::Yoyo && pass % 2 == 1 ? 1 - t : t));
    }

    // Any of these may stop the tween or destroy its owner.
    const auto goesOn = [this] { return IsAlive() && !owner.IsGone(); };
    if (onStep && goesOn()) onStep();
    // A long update catches up on the passes it covered: 3.5 s over an endless period of 1 s calls
    // onLoop three times.
    while (loopsDone < completed && goesOn()) {
        ++loopsDone;
        if (onLoop) onLoop();
    }
    if (finished && goesOn()) {
        Kill();
        if (onComplete) onComplete();
    }
}

void UpdateTweens(float seconds) {
    auto& list = RunLocal<RunningTweens>().list;
    // Tweens that are started meanwhile begin with the next update.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // A callback may append to the list and move its pointers, hence the index. The state
        // itself stays put on the heap, so this reference holds.
        TweenState& tween = *list[i];
        if (tween.owner.IsGone()) tween.Kill();
        if (tween.IsAlive()) Guarded([&] { tween.Advance(seconds); });
    }
    std::erase_if(list, [](const auto& tween) { return !tween->IsAlive(); });
}

void KillTweens(const Object& owner) {
    for (const auto& tween : RunLocal<RunningTweens>().list) {
        if (tween->owner.Is(owner)) tween->Kill();
    }
}

TweenState* Tween::State() const {
    // The cast is unchecked, so a Tween must be built from the handle of a TweenState.
    return static_cast<TweenState*>(state.Resolve());
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* tween = State()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* tween = State()) tween->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (TweenState* tween = State()) {
        tween->loops = count;
        tween->loopMode = mode;
    }
    return *this;
}

Tween Tween::OnStep(Action action) const {
    if (TweenState* tween = State()) tween->onStep = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (TweenState* tween = State()) tween->onComplete = std::move(action);
    return *this;
}

void Tween::Kill() const {
    if (TweenState* tween = State()) tween->Kill();
}

void Sequence::Insert(float atSeconds, Tween tween) {
    // Adds to the delay already set: a tween delayed by 0.5 s and inserted at 2 waits 2.5 s. A
    // later SetDelay replaces the sum.
    if (TweenState* state = tween.State()) state->delay += atSeconds;
    tweens.push_back(tween);
}

void Sequence::InsertCallback(float atSeconds, Owner owner, Action action) {
    tweens.push_back(Delay(owner, atSeconds, std::move(action)));
}

void Sequence::Kill() {
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> write) {
    TweenState& tween = TweenState::Start(owner, seconds);
    tween.write = [from, to, write = std::move(write)](float t) { write(std::lerp(from, to, t)); };
    return Tween(tween.GetHandle());
}

Tween Delay(Owner owner, float seconds, Action action) {
    return Tween(TweenState::Start(owner, seconds).GetHandle()).OnComplete(std::move(action));
}

Tween Repeat(Owner owner, float period, int count, Action action) {
    // A count of 0 finishes on the first update without running the action. A period of 0 runs it
    // once an update.
    TweenState& tween = TweenState::Start(owner, period);
    tween.loops = count;
    tween.onLoop = std::move(action);
    return Tween(tween.GetHandle());
}

}  // namespace engine

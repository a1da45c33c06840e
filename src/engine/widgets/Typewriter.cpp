/*
 * Types out a label by raising its count of shown characters as time passes.
 */
#include "engine/widgets/Typewriter.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace engine {

void Typewriter::Describe(Fields& fields) {
    fields("charactersPerSecond", charactersPerSecond);
    fields("newLinePause", newLinePause);
}

void Typewriter::OnEnable() {
    Label& label = GetNode().Get<Label>();
    typedText = label.Text();
    label.shownCharacters = 0;
    wait = 0;
}

void Typewriter::OnDisable() {
    GetNode().Get<Label>().shownCharacters = Label::kAllCharacters;
}

void Typewriter::OnUpdate() {
    Label& label = GetNode().Get<Label>();
    // New text restarts the typing, count and wait included.
    if (label.Text() != typedText) OnEnable();

    const std::u32string& characters = label.Layout().characters;
    // A long frame shows several characters and carries the rest over: at 20 a second, a first
    // frame of 0.12 s shows three and leaves a wait of 0.03 s.
    for (wait -= Time::Delta(); wait <= 0 && label.shownCharacters < std::ssize(characters);) {
        const bool endsLine = characters[label.shownCharacters++] == U'\n';
        wait += 1 / charactersPerSecond + (endsLine ? newLinePause : 0);
    }
}

}  // namespace engine

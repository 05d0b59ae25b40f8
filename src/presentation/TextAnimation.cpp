/*
 * Runs the reveal as a sequence that raises the label's visible character limit step by step.
 */
#include "presentation/TextAnimation.h"

#include "platform/core/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMarkup.h"

namespace bistro::presentation {

using namespace bistro::platform;

namespace {

int VisibleCharacterCount(const Text& t) {
    // Markup tags are not drawn, so they must not take up reveal steps.
    const std::string plain = t.richText ? StripTextMarkup(t.text) : t.text;
    int n = 0;
    for (std::size_t pos = 0; pos < plain.size();) {
        // NextCodepoint moves pos forward, so a multi-byte character counts once. Spaces do not
        // count: "a b" gives 2.
        if (Font::NextCodepoint(plain, pos) != ' ') ++n;
    }
    return n;
}

}  // namespace

bool TextAnimation::IsAnimating() const {
    return app().sequences().IsRunning(running_);
}

void TextAnimation::Animate() {
    // Two running reveals would both write the label's limit.
    StopSequence(running_);
    running_ = StartSequence("Reveal", Reveal());
}

Sequence TextAnimation::Reveal() {
    auto activated = [this] { return activated_; };
    co_await Until(activated);
    Text* text = GetComponent<Text>();
    if (!text) co_return;
    const int total = VisibleCharacterCount(*text);
    text->maxVisibleCharacters = 0;
    co_await NextFrame();
    if (delay > 0.0f) co_await WaitRealtime(delay);
    for (int shown = 1; shown <= total; ++shown) {
        // The first character does not wait: three characters 0.03 apart take 0.06 seconds after
        // the delay.
        if (shown > 1 && timeBetweenChars > 0.0f) co_await WaitRealtime(timeBetweenChars);
        // Looked up again after each wait, as the label may be gone by then.
        if (Text* t = GetComponent<Text>()) t->maxVisibleCharacters = shown;
    }
    if (Text* t = GetComponent<Text>()) t->maxVisibleCharacters = -1;
    AnimationFinishedEvent.Raise();
}

}  // namespace bistro::presentation

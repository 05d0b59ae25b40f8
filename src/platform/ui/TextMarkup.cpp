/*
 * Scans label text once from left to right, holding a stack of open colours and the start of the
 * literal stretch not yet emitted. A tag that parses flushes that stretch in the colour in force
 * before it, then moves the start past itself; anything else stays in the stretch and so shows as
 * typed. Stripping joins the runs of the same parse, so both agree on what a tag is.
 */
#include "platform/ui/TextMarkup.h"

namespace bistro::platform {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<TextRun>& runs, std::string_view s, const std::optional<Color>& color) {
    if (s.empty()) return;
    // Merging here keeps neighbouring runs different in colour: an empty coloured pair between a
    // and b still yields the single run ab.
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text.append(s);
        return;
    }
    runs.push_back({std::string(s), color});
}

}  // namespace

std::vector<TextRun> ParseTextMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    const auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kClose) && !stack.empty()) {
            Append(runs, text.substr(literalStart, i - literalStart), current());
            stack.pop_back();
            i += kClose.size();
            literalStart = i;
            continue;
        }
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                const std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
                std::optional<Color> c;
                if (value.starts_with('#') && (value.size() == 7 || value.size() == 9))
                    c = Color::FromHex(std::string(value));
                if (c) {
                    Append(runs, text.substr(literalStart, i - literalStart), current());
                    stack.push_back(*c);
                    // end counts from this tag's '<', so a six-digit colour has its '>' at 14 and
                    // i moves by 15.
                    i += end + 1;
                    literalStart = i;
                    continue;
                }
            }
        }
        ++i;
    }
    // A colour left open runs to the end of the text.
    Append(runs, text.substr(literalStart), current());
    return runs;
}

std::string StripTextMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& r : ParseTextMarkup(text)) out += r.text;
    return out;
}

}  // namespace bistro::platform

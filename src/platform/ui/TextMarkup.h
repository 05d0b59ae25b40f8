#pragma once
// Colour markup of interface text: "<color=#RRGGBB>red</color> plain". Tags nest (a closing
// tag returns to the colour outside it); a tag that does not parse, or a closing tag with no
// opening one, is kept as literal text, so a typo shows rather than eating the label.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace bistro::platform {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // empty: the label's own colour
    bool operator==(const TextRun&) const = default;
};

// Splits `text` into runs of one colour each, in order; adjacent runs differ in colour.
std::vector<TextRun> ParseTextMarkup(std::string_view text);
// The text with its valid tags removed.
std::string StripTextMarkup(std::string_view text);

}  // namespace bistro::platform

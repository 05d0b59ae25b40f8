#include <gtest/gtest.h>

#include "platform/ui/TextMarkup.h"

namespace text_markup_test {

using namespace bistro::platform;

namespace {

TEST(TextMarkup, SplitsColouredRunsAndKeepsBadTagsAsText) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, halfBlue{0, 0, 1, 0x80 / 255.0f};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", {}}}},
        {"", {}},
        {"a <color=#FF0000>red</color> b", {{"a ", {}}, {"red", red}, {" b", {}}}},
        {"<color=#ff0000>r<color=#00FF00>g</color>r</color>",
         {{"r", red}, {"g", green}, {"r", red}}},
        {"<color=#0000FF80>x</color>", {{"x", halfBlue}}},
        // Unclosed: the colour runs to the end.
        {"<color=#FF0000>open", {{"open", red}}},
        // Not a colour, a bad length, a closing tag with nothing open: literal text.
        {"<color=red>x</color>", {{"<color=red>x</color>", {}}}},
        {"<color=#FFF>x", {{"<color=#FFF>x", {}}}},
        {"a</color>b", {{"a</color>b", {}}}},
        {"<b>bold</b> 5<6", {{"<b>bold</b> 5<6", {}}}},
        // An empty coloured part leaves no run; neighbours of one colour merge.
        {"a<color=#FF0000></color>b", {{"ab", {}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTextMarkup(c.text), c.runs) << c.text;
    EXPECT_EQ(StripTextMarkup("Cash <color=#FFD700>120</color>/<color=#ZZZZZZ>"),
              "Cash 120/<color=#ZZZZZZ>");
}

}  // namespace

}  // namespace text_markup_test

#pragma once
// Parsing JSON that came from outside the program (data files, saved values, remote
// documents) within bounds: on the text's size, on nesting, on the length of one string and
// on the number of values. Code that walks a parsed document (copies, dumps, the loaders)
// recurses once per level, so the depth bound is what keeps the stack safe; the value bound
// keeps the time and memory of a document in proportion to what the game needs.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/JsonFwd.h"
#include "platform/core/Result.h"

namespace bistro::platform {

struct JsonLimits {
    std::size_t maxBytes = 0;        // the whole text
    int maxDepth = 0;                // objects and lists inside each other
    std::size_t maxStringBytes = 0;  // one string or member name
    std::size_t maxValues = 0;       // every value of the document, members included
    bool allowComments = false;      // `//` and `/* */`

    // The data folder's files: designers annotate them, and the largest is far below these.
    static JsonLimits DataFile();
    // A remote settings document, and each parameter's payload inside it.
    static JsonLimits Remote();
    // A JSON value kept in the preference store.
    static JsonLimits SavedValue();
};

// The parsed document, or one line saying where and why it was refused: a syntax error as
// "line L, column C (byte offset O): what", a bound or a number beyond range as
// "<JSON pointer>: what". The text's own content is never echoed. No exception leaves.
Result<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits);
// The same, keeping members in their written order, for the few stored forms whose order
// is their meaning. Each member is found by a search through those before it, so only the
// value bound keeps a large document from taking the square of its size.
using OrderedJson = nlohmann::ordered_json;
Result<OrderedJson> ParseBoundedOrderedJson(std::string_view text, const JsonLimits& limits);

// At most maxBytes of text for a log or error line, cut at a character boundary, with the
// whole length said when it was cut. Control characters are written as \n, \r, \t or \xNN,
// so that the line stays one line.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 80);

}  // namespace bistro::platform

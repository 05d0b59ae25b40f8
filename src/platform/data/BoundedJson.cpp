#include "platform/data/BoundedJson.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/JsonNames.h"

namespace bistro::platform {

JsonLimits JsonLimits::DataFile() {
    return {.maxBytes = std::size_t{16} << 20,
            .maxDepth = 64,
            .maxStringBytes = std::size_t{64} << 10,
            .maxValues = 200'000,
            .allowComments = true};
}

JsonLimits JsonLimits::Remote() {
    return {.maxBytes = std::size_t{1} << 20,
            .maxDepth = 32,
            .maxStringBytes = std::size_t{64} << 10,
            .maxValues = 10'000,
            .allowComments = false};
}

JsonLimits JsonLimits::SavedValue() {
    return {.maxBytes = std::size_t{4} << 20,
            .maxDepth = 16,
            .maxStringBytes = std::size_t{64} << 10,
            .maxValues = 10'000,
            .allowComments = false};
}

namespace {

// Builds the document like the library's own DOM reader, refusing it at the first bound it
// passes. The library's parser keeps its own state on the heap, so only the tree built here
// could grow the stack later, and the depth bound stops it.
template <class J>
class BoundedBuilder {
public:
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;

    BoundedBuilder(J& root, const JsonLimits& limits) : root_(root), limits_(limits) {}

    bool null() { return Value(J(nullptr)); }
    bool boolean(bool v) { return Value(J(v)); }
    bool number_integer(typename J::number_integer_t v) { return Value(J(v)); }
    bool number_unsigned(typename J::number_unsigned_t v) { return Value(J(v)); }
    bool number_float(typename J::number_float_t v, const string_t&) { return Value(J(v)); }
    bool string(string_t& v) {
        if (!StringFits(v)) return false;
        return Value(J(std::move(v)));
    }
    bool binary(binary_t&) { return Refuse("binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(J::value_t::object); }
    bool key(string_t& k) {
        Frame& f = frames_.back();
        f.key = k;
        if (!StringFits(k)) return false;
        f.member = &(*f.value)[std::move(k)];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(J::value_t::array); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        // A number the parser cannot hold ("1e400") is reported where it stands.
        if (dynamic_cast<const nlohmann::detail::out_of_range*>(&e) != nullptr)
            return Refuse("a number beyond the range of a double");
        SyntaxError(position, e.what());
        return false;
    }

    const std::string& error() const { return error_; }
    void SetText(std::string_view text) { text_ = text; }

private:
    struct Frame {
        J* value = nullptr;
        bool isArray = false;
        std::size_t index = 0;  // the element being read, in a list
        std::string key;        // the member being read, in an object
        J* member = nullptr;
    };

    bool Counted() {
        if (++values_ <= limits_.maxValues) return true;
        return Refuse("more than the " + std::to_string(limits_.maxValues) + " values allowed");
    }

    bool StringFits(const string_t& s) {
        if (s.size() <= limits_.maxStringBytes) return true;
        return Refuse("a text of " + std::to_string(s.size()) + " bytes, more than the " +
                      std::to_string(limits_.maxStringBytes) + " allowed");
    }

    // Where the next value goes.
    J* Slot() {
        if (frames_.empty()) return &root_;
        Frame& f = frames_.back();
        if (!f.isArray) return f.member;
        f.value->push_back(nullptr);
        return &f.value->back();
    }

    // After a value (plain or closed) is complete in its parent.
    void Finished() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    bool Value(J v) {
        if (!Counted()) return false;
        *Slot() = std::move(v);
        Finished();
        return true;
    }

    bool Open(typename J::value_t type) {
        if (!Counted()) return false;
        if (static_cast<int>(frames_.size()) >= limits_.maxDepth)
            return Refuse("nested deeper than the " + std::to_string(limits_.maxDepth) +
                          " levels allowed");
        J* slot = Slot();
        *slot = J(type);
        frames_.push_back(Frame{slot, type == J::value_t::array, 0, {}, nullptr});
        return true;
    }

    bool Close() {
        frames_.pop_back();
        Finished();
        return true;
    }

    std::string Pointer() const {
        std::string out;
        for (const Frame& f : frames_) {
            out += '/';
            out += f.isArray ? std::to_string(f.index) : EscapeJsonPointer(Excerpt(f.key, 64));
        }
        return out.empty() ? "/" : out;
    }

    bool Refuse(const std::string& what) {
        error_ = Pointer() + ": " + what;
        return false;
    }

    void SyntaxError(std::size_t position, std::string what) {
        // position counts from 1 and names the character that could not be read.
        const std::size_t offset = std::min(position > 0 ? position - 1 : 0, text_.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text_[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        // Drop the library's own prefix and position ("[json...] parse error at line 1,
        // column 2: "), and the text it last read, which is the file's own content.
        if (auto col = what.find("column "); col != std::string::npos) {
            if (auto colon = what.find(": ", col); colon != std::string::npos)
                what = what.substr(colon + 2);
        }
        if (auto read = what.find("; last read: "); read != std::string::npos) {
            const auto expected = what.rfind("; expected ");
            what = what.substr(0, read) + (expected != std::string::npos && expected > read
                                               ? what.substr(expected)
                                               : std::string());
        }
        error_ = "line " + std::to_string(line) + ", column " +
                 std::to_string(offset - lineStart + 1) + " (byte offset " +
                 std::to_string(offset) + "): " + what;
    }

    J& root_;
    const JsonLimits& limits_;
    std::string_view text_;
    std::vector<Frame> frames_;
    std::size_t values_ = 0;
    std::string error_;
};

template <class J>
Result<J> Parse(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        return Error{"/: a text of " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(limits.maxBytes) + " allowed"};
    try {
        J root;
        BoundedBuilder<J> builder(root, limits);
        builder.SetText(text);
        const bool ok = J::sax_parse(text.begin(), text.end(), &builder, J::input_format_t::json,
                                     true, limits.allowComments);
        if (!ok) return Error{builder.error()};
        return root;
    } catch (const std::exception& e) {
        // Nothing the library or the allocator throws may cross into frame code.
        return Error{std::string("/: cannot be read: ") + e.what()};
    }
}

}  // namespace

Result<Json> ParseBoundedJson(std::string_view text, const JsonLimits& limits) {
    return Parse<Json>(text, limits);
}

Result<OrderedJson> ParseBoundedOrderedJson(std::string_view text, const JsonLimits& limits) {
    return Parse<OrderedJson>(text, limits);
}

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    std::size_t cut = text.size();
    if (cut > maxBytes) {
        cut = maxBytes;
        // Back up over continuation bytes, so that a UTF-8 character is not split.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    // A control character is written out, so that the quote keeps its line to itself and
    // sends the terminal nothing.
    std::string out;
    out.reserve(cut);
    for (const char c : text.substr(0, cut)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr const char* kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace bistro::platform

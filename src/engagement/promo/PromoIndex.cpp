/*
 * Converts the promotional index between JSON text and VideoData entries, and derives priorities,
 * file stems and extensions from single strings. Parsing fails on two levels: a broken document
 * returns an Error, while a broken entry adds a line to skipped and the others go on. An entry
 * passes through an EntryReader and then the identifier checks before it joins data. The functions
 * share no state, so they can be called in any order.
 */
#include "engagement/promo/PromoIndex.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace bistro::engagement {

using platform::Error;
using platform::Json;

namespace {

// Reads one member of an entry into its field, or says why it cannot.
class EntryReader {
public:
    EntryReader(const Json& entry, std::string pointer)
        : entry_(entry), pointer_(std::move(pointer)) {}

    void Text(const char* name, std::string& out) {
        const auto it = entry_.find(name);
        // A missing or null member leaves the field at its default and is no error; Int and Bool
        // do the same.
        if (it == entry_.end() || it->is_null()) return;
        if (!it->is_string()) return Fail(name, "must be a text");
        out = it->get<std::string>();
    }
    void Int(const char* name, int& out, int min, int max) {
        const auto it = entry_.find(name);
        if (it == entry_.end() || it->is_null()) return;
        if (!it->is_number_integer()) return Fail(name, "must be a whole number");
        const auto v = it->get<std::int64_t>();
        if (v < min || v > max)
            return Fail(name, "must be from " + std::to_string(min) + " to " + std::to_string(max));
        out = static_cast<int>(v);
    }
    void Bool(const char* name, bool& out) {
        const auto it = entry_.find(name);
        if (it == entry_.end() || it->is_null()) return;
        if (!it->is_boolean()) return Fail(name, "must be true or false");
        out = it->get<bool>();
    }

    const std::string& error() const { return error_; }

private:
    void Fail(const char* name, const std::string& why) {
        // Only the first failure is kept, though later members are still read. A number as the
        // title of the fourth entry gives "/data/3/title: must be a text".
        if (error_.empty()) error_ = pointer_ + "/" + name + ": " + why;
    }

    // Held by reference, so the entry must outlive the reader.
    const Json& entry_;
    std::string pointer_;
    std::string error_;
};

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the upper bits
    // of h.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool IsStemChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

}  // namespace

platform::JsonLimits PromoIndexJsonLimits() {
    return {.maxBytes = std::size_t{1} << 20,
            .maxDepth = 8,
            .maxStringBytes = std::size_t{8} << 10,
            .maxValues = 20'000,
            .allowComments = false};
}

std::string CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[end] is the first byte to be dropped, and it exists because text is longer than
    // maxBytes. For the bytes 61 C3 A9 with 2 allowed, end steps from 2 back to 1 and only 61 is
    // kept.
    std::size_t end = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

platform::Result<PromoIndex> ParsePromoIndex(std::string_view text) {
    auto parsed = platform::ParseBoundedJson(text, PromoIndexJsonLimits());
    if (!parsed) return Error{parsed.error()};
    const Json& doc = parsed.value();
    if (!doc.is_object()) return Error{"the index must be an object"};
    PromoIndex index;
    if (const auto done = doc.find("done"); done != doc.end() && !done->is_null()) {
        if (!done->is_boolean()) return Error{"/done: must be true or false"};
        index.done = done->get<bool>();
    }
    const auto data = doc.find("data");
    // Unlike done, data is required: absent or null fails the whole index, while an empty list
    // gives an index without entries.
    if (data == doc.end() || !data->is_array()) return Error{"/data: must be a list"};
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < data->size(); ++i) {
        const std::string pointer = "/data/" + std::to_string(i);
        // Counts kept entries, so refused ones use up no room. The first entry past the limit is
        // reported and the rest go unread.
        if (index.data.size() >= PromoIndexLimits::kMaxEntries) {
            index.skipped.push_back(pointer + ": more than " +
                                    std::to_string(PromoIndexLimits::kMaxEntries) + " entries");
            break;
        }
        const Json& e = (*data)[i];
        if (!e.is_object()) {
            index.skipped.push_back(pointer + ": must be an object");
            continue;
        }
        VideoData v;
        EntryReader r(e, pointer);
        r.Text("title", v.title);
        r.Text("video_url", v.videoUrl);
        r.Text("videoLocalUrl", v.videoLocalUrl);
        r.Text("identifier", v.identifier);
        r.Text("analytics_url", v.analyticsUrl);
        r.Text("modified_date", v.modifiedDate);
        r.Int("video_filesize", v.videoFileSize, 0, PromoIndexLimits::kMaxVideoBytes);
        r.Text("app_url", v.appUrl);
        r.Int("id", v.id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        r.Text("video_filename", v.videoFilename);
        r.Text("video_mime_type", v.videoMimeType);
        r.Int("video_width", v.videoWidth, 0, PromoIndexLimits::kMaxVideoSide);
        r.Int("video_height", v.videoHeight, 0, PromoIndexLimits::kMaxVideoSide);
        r.Bool("downloadCompleted", v.downloadCompleted);
        r.Text("image_url", v.imageUrl);
        r.Text("bannerLocalUrl", v.bannerLocalUrl);
        r.Bool("override_store_url", v.overrideStoreUrl);
        r.Text("bazaar_url", v.bazaarUrl);
        r.Text("myket_url", v.myketUrl);
        r.Text("priority", v.priority);
        // The fields went into a local v, so a refused entry leaves nothing half-read in the
        // index.
        if (!r.error().empty()) {
            index.skipped.push_back(r.error());
            continue;
        }
        if (v.identifier.empty() || v.identifier.size() > PromoIndexLimits::kMaxIdentifierBytes) {
            index.skipped.push_back(pointer + "/identifier: must be 1 to " +
                                    std::to_string(PromoIndexLimits::kMaxIdentifierBytes) +
                                    " bytes");
            continue;
        }
        // An identifier is noted only after the other checks, so an entry refused for a bad field
        // does not block a later good one with the same identifier. Of two good ones the first
        // wins.
        if (!seen.insert(v.identifier).second) {
            index.skipped.push_back(pointer + "/identifier: repeats an earlier entry's");
            continue;
        }
        // An overlong title is shortened rather than costing the entry its place.
        v.title = CutUtf8(v.title, PromoIndexLimits::kMaxTitleBytes);
        index.data.push_back(std::move(v));
    }
    return index;
}

// Uses the same member names as ParsePromoIndex, so a new field needs a line in both to survive
// being written and read back.
std::string WritePromoIndex(const std::vector<VideoData>& entries) {
    nlohmann::ordered_json doc;
    doc["done"] = true;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const VideoData& v : entries) {
        nlohmann::ordered_json e;
        e["title"] = v.title;
        e["video_url"] = v.videoUrl;
        e["videoLocalUrl"] = v.videoLocalUrl;
        e["image_url"] = v.imageUrl;
        e["bannerLocalUrl"] = v.bannerLocalUrl;
        e["identifier"] = v.identifier;
        e["analytics_url"] = v.analyticsUrl;
        e["modified_date"] = v.modifiedDate;
        e["video_filesize"] = v.videoFileSize;
        e["app_url"] = v.appUrl;
        e["id"] = v.id;
        e["video_filename"] = v.videoFilename;
        e["video_mime_type"] = v.videoMimeType;
        e["video_width"] = v.videoWidth;
        e["video_height"] = v.videoHeight;
        e["downloadCompleted"] = v.downloadCompleted;
        e["override_store_url"] = v.overrideStoreUrl;
        e["myket_url"] = v.myketUrl;
        e["bazaar_url"] = v.bazaarUrl;
        e["priority"] = v.priority;
        list.push_back(std::move(e));
    }
    doc["data"] = std::move(list);
    // Invalid UTF-8 from outside is replaced rather than thrown on.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Splits the text at underscores into name*number pieces and drops malformed ones without a
// report. A name therefore cannot hold an underscore: "my_app*1" yields only "app" with 1. Order
// and repeated names are kept.
std::vector<Priority> ParsePriorities(std::string_view text) {
    std::vector<Priority> out;
    std::size_t start = 0;
    // The last piece moves start to text.size() + 1, which ends the loop. An empty text is one
    // piece without a star and yields nothing.
    while (start <= text.size()) {
        std::size_t end = text.find('_', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        const std::size_t star = entry.find('*');
        if (star != std::string_view::npos && entry.find('*', star + 1) == std::string_view::npos) {
            const std::string_view name = entry.substr(0, star);
            const std::string_view num = entry.substr(star + 1);
            int value = 0;
            const auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
            // from_chars stops at the first character that is no digit, so ptr must have reached
            // the end: "5x" reads as 5 but is refused.
            if (ec == std::errc() && ptr == num.data() + num.size() && value >= 1 &&
                value <= kMaxPriority && !name.empty())
                out.push_back({std::string(name), value});
        }
        start = end + 1;
    }
    return out;
}

// Builds a file name part of at most 65 characters: up to 48 from the identifier, a hyphen and 16
// hex digits. The hash covers the whole identifier, to tell apart those that look alike once cut
// or replaced, such as "a/b" and "a_b".
std::string MediaStem(std::string_view identifier) {
    std::string stem;
    for (char c : identifier.substr(0, 48)) stem.push_back(IsStemChar(c) ? c : '_');
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint64_t h = Fnv1a(identifier);
    stem.push_back('-');
    // Takes the top four bits as the next digit, then shifts the following four up, so leading
    // zeros are written too.
    for (int i = 0; i < 16; ++i) {
        stem.push_back(kHex[h >> 60]);
        h <<= 4;
    }
    return stem;
}

// Gives the extension in lower case with its dot, or nothing when there is no plain one:
// "/v/Clip.MP4?x=1" gives ".mp4".
std::string UrlExtension(std::string_view url) {
    // The query and fragment go first, so that a slash or dot in them is not taken for the path's.
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    // The host is cut away as well, or an address without a path would give the end of its host
    // name as the extension.
    if (const std::size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        const std::size_t root = path.find('/', scheme + 3);
        path = root == std::string_view::npos ? std::string_view{} : path.substr(root);
    }
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) path = path.substr(slash + 1);
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view ext = path.substr(dot + 1);
    // An extension that is too long or holds other characters is refused whole, not trimmed to
    // fit.
    if (ext.empty() || ext.size() > 5) return {};
    std::string out = ".";
    for (char c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return {};
        out.push_back(c);
    }
    return out;
}

}  // namespace bistro::engagement

#pragma once
// The promotional index: the list of promoted applications that the publisher's service
// sends, and the local copy of it that says which media were downloaded. Both are read as
// outside data (bounded JSON; every member checked for its kind and range), and the local
// copy is written with its members in their fixed order. Nothing here touches files or the
// application, so the parser can be fuzzed alone.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/data/BoundedJson.h"

namespace bistro::engagement {

// One promoted application (the index's "data" entries). JSON member names are the index's
// own; the game reads identifier, title, video_url, image_url, modified_date, app_url and
// priority, and keeps the local members; the rest is carried unchanged.
struct VideoData {
    std::string title;
    std::string videoUrl;       // "video_url"
    std::string videoLocalUrl;  // written by the game; never trusted when read back
    std::string identifier;     // the application identifier: the key
    std::string analyticsUrl;   // "analytics_url"
    std::string modifiedDate;   // "modified_date": any change means new content
    int videoFileSize = 0;      // "video_filesize", bytes; 0 when the index does not say
    std::string appUrl;         // "app_url": the page a tap opens
    int id = 0;
    std::string videoFilename;  // "video_filename" (carried; never used as a file name)
    std::string videoMimeType;  // "video_mime_type"
    int videoWidth = 0;         // "video_width", pixels
    int videoHeight = 0;        // "video_height", pixels
    bool downloadCompleted = false;
    std::string imageUrl;        // "image_url"
    std::string bannerLocalUrl;  // written by the game; never trusted when read back
    bool overrideStoreUrl = false;
    std::string bazaarUrl;  // "bazaar_url"
    std::string myketUrl;   // "myket_url"
    std::string priority;   // the weights text, on this game's own entry
};

struct PromoIndex {
    bool done = false;
    std::vector<VideoData> data;
    // One line per entry that was left out, naming its JSON pointer and why.
    std::vector<std::string> skipped;
};

struct PromoIndexLimits {
    static constexpr std::size_t kMaxEntries = 256;
    static constexpr std::size_t kMaxIdentifierBytes = 200;
    // Longer titles are cut (at a character boundary) before they are shown or logged.
    static constexpr std::size_t kMaxTitleBytes = 120;
    static constexpr int kMaxVideoBytes = 64 << 20;  // as HttpClient::kMaxBodyBytes
    static constexpr int kMaxVideoSide = 4096;       // pixels
};

// The bounds of one index document: a few hundred entries of a few short texts each.
platform::JsonLimits PromoIndexJsonLimits();

// Parses an index (downloaded or local). The document must be an object whose "data" is a
// list; "done" is optional. An entry that is not an object, lacks an identifier, repeats
// one already read, or has a member of the wrong kind or out of range is left out and
// named in `skipped`; the rest are kept in order. A title is cut to kMaxTitleBytes.
platform::Result<PromoIndex> ParsePromoIndex(std::string_view text);

// The local index as the tree writer gives it: "done" before "data", each entry's members in
// the fixed order of the index format.
std::string WritePromoIndex(const std::vector<VideoData>& entries);

// One weight of the weights text ("a*3_b*1").
struct Priority {
    std::string name;
    int num = 0;
};
// Entries that do not split into exactly two parts, whose num is not a whole number, or is
// below 1 or above kMaxPriority, are skipped.
std::vector<Priority> ParsePriorities(std::string_view text);
constexpr int kMaxPriority = 1000;

// The stem of every file of an application's media: its identifier with every character
// outside [A-Za-z0-9_-] replaced by '_', cut to 48 characters, then '-' and 16 hex digits of
// a hash of the whole identifier, so that two identifiers never share a stem. Holds no
// separator and no dot, so it can neither leave a folder nor look like "." or "..".
std::string MediaStem(std::string_view identifier);
// The extension of an address's path (".ogv"), lower-cased, when it is a dot and 1 to 5
// letters or digits; else empty. Query and fragment are ignored.
std::string UrlExtension(std::string_view url);

// The first maxBytes of text, cut at a UTF-8 character boundary.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace bistro::engagement

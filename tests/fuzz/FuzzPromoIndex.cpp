// A promotional index as the game takes it from the publisher's service: any bytes end in
// an index or one error; every kept entry has a usable identifier, a title within its bound
// and a file stem that can name nothing outside the media folder; the local index written
// from the kept entries reads back as the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engagement/promo/PromoIndex.h"

namespace fuzz_promo_index {

using namespace bistro::engagement;

bool SameEntry(const VideoData& a, const VideoData& b) {
    return a.title == b.title && a.videoUrl == b.videoUrl && a.identifier == b.identifier &&
           a.modifiedDate == b.modifiedDate && a.videoFileSize == b.videoFileSize &&
           a.appUrl == b.appUrl && a.imageUrl == b.imageUrl && a.priority == b.priority &&
           a.downloadCompleted == b.downloadCompleted;
}

bool SafeStem(const std::string& stem) {
    if (stem.empty() || stem == "." || stem == "..") return false;
    for (char c : stem)
        if (c == '/' || c == '\\' || c == '.' || c == '\0') return false;
    return true;
}

int Run(const std::string& text) {
    // The weights text may be any bytes too.
    for (const Priority& p : ParsePriorities(text))
        if (p.num < 1 || p.num > kMaxPriority || p.name.empty()) __builtin_trap();
    const std::string ext = UrlExtension(text);
    if (ext.find('/') != std::string::npos || ext.size() > 6) __builtin_trap();

    auto index = ParsePromoIndex(text);
    if (!index) {
        if (index.error().empty()) __builtin_trap();
        return 0;
    }
    std::unordered_set<std::string> stems;
    for (const VideoData& v : index->data) {
        if (v.identifier.empty() || v.title.size() > PromoIndexLimits::kMaxTitleBytes)
            __builtin_trap();
        const std::string stem = MediaStem(v.identifier);
        if (!SafeStem(stem) || !stems.insert(stem).second) __builtin_trap();
    }
    const std::string written = WritePromoIndex(index->data);
    auto back = ParsePromoIndex(written);
    // Only a document grown past the size bound by the written member names may be refused.
    if (!back) {
        if (written.size() <= PromoIndexJsonLimits().maxBytes) __builtin_trap();
        return 0;
    }
    if (!back->done || back->data.size() != index->data.size() || !back->skipped.empty())
        __builtin_trap();
    for (std::size_t i = 0; i < back->data.size(); ++i)
        if (!SameEntry(back->data[i], index->data[i])) __builtin_trap();
    return 0;
}

}  // namespace fuzz_promo_index

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz_promo_index::Run(std::string(reinterpret_cast<const char*>(data), size));
}

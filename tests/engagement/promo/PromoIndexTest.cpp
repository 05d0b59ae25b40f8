/*
 * Checks the text side of the promo index without files or network: reading an index, writing the
 * local one, reading weights, and turning identifiers and addresses into file name parts. A bad
 * entry is dropped and named while its neighbours survive, whereas a bad document is refused as a
 * whole. Written text is read back through the same parser, so the two must stay in step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engagement/promo/PromoIndex.h"

namespace promo_index_test {

using namespace bistro::engagement;

namespace {

// Of eight entries the first and the last are kept. The six messages carry the position in the
// input array, not in the result, so /data/1 is the second entry as written.
TEST(PromoIndexTest, KeepsGoodEntriesAndNamesEachOneLeftOut) {
    const std::string title300(300, 't');
    const std::string text = R"({"done": true, "data": [
        {"identifier": "com.a", "title": "A", "video_url": "http://h/a.ogv", "video_filesize": 10},
        {"identifier": "com.a", "title": "again"},
        {"title": "no identifier"},
        {"identifier": "com.b", "video_filesize": -1},
        {"identifier": "com.c", "id": 1e30},
        {"identifier": "com.d", "title": 7},
        [],
        {"identifier": "com.e", "title": ")" +
                             title300 + R"("}]})";
    auto index = ParsePromoIndex(text);
    ASSERT_TRUE(index.ok()) << index.error();
    ASSERT_EQ(index->data.size(), 2u);
    EXPECT_EQ(index->data[0].identifier, "com.a");
    EXPECT_EQ(index->data[0].videoFileSize, 10);
    EXPECT_EQ(index->data[1].identifier, "com.e");
    // A title that is too long is cut to the limit, while an identifier of a bad length costs the
    // whole entry.
    EXPECT_EQ(index->data[1].title.size(), PromoIndexLimits::kMaxTitleBytes);
    ASSERT_EQ(index->skipped.size(), 6u);
    EXPECT_EQ(index->skipped[0], "/data/1/identifier: repeats an earlier entry's");
    EXPECT_EQ(index->skipped[1], "/data/2/identifier: must be 1 to 200 bytes");
    EXPECT_EQ(index->skipped[2], "/data/3/video_filesize: must be from 0 to 67108864");
    EXPECT_EQ(index->skipped[3], "/data/4/id: must be a whole number");
    EXPECT_EQ(index->skipped[4], "/data/5/title: must be a text");
    EXPECT_EQ(index->skipped[5], "/data/6: must be an object");
}

TEST(PromoIndexTest, RefusesADocumentThatIsNotAnIndex) {
    // In turn: text cut short, an array at the root, no data, data that is an object, and done
    // that is a number.
    for (const char* text : {R"({"data": [)", "[]", R"({"done": true})", R"({"data": {}})",
                             R"({"data": [], "done": 1})"}) {
        auto index = ParsePromoIndex(text);
        EXPECT_FALSE(index.ok()) << text;
    }
}

TEST(PromoIndexTest, WritesTheLocalIndexInTheFormatsMemberOrder) {
    VideoData v;
    v.identifier = "com.a";
    v.title = "A";
    v.downloadCompleted = true;
    const std::string text = WritePromoIndex({v});
    // A find result of 0 means the text starts with this piece, which pins both the member order
    // and the absence of spaces.
    EXPECT_EQ(text.find(R"({"done":true,"data":[{"title":"A","video_url":"","videoLocalUrl":"",)"
                        R"("image_url":"","bannerLocalUrl":"","identifier":"com.a",)"),
              0u)
        << text;
    EXPECT_NE(text.find(R"("downloadCompleted":true,"override_store_url":false,"myket_url":"",)"
                        R"("bazaar_url":"","priority":""}]})"),
              std::string::npos)
        << text;
    auto back = ParsePromoIndex(text);
    ASSERT_TRUE(back.ok());
    // Nothing in the input says done; the writer sets it itself.
    EXPECT_TRUE(back->done);
    EXPECT_TRUE(back->data.at(0).downloadCompleted);
}

TEST(PromoIndexTest, WeightsSkipEntriesThatDoNotParse) {
    // Entries are split at "_" and name from weight at "*". Dropped are c (not a number), d (two
    // stars), the nameless 4, e (zero), f (no weight) and g (no star).
    const auto p = ParsePriorities("a*3_b*1_c*x_d*2*3_*4_e*0_f*_g");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].name, "a");
    EXPECT_EQ(p[0].num, 3);
    EXPECT_EQ(p[1].name, "b");
    EXPECT_TRUE(ParsePriorities("").empty());
}

TEST(PromoIndexTest, StemsNeverLeaveTheFolderAndNeverCollide) {
    const char* ids[] = {"../../x", "/abs/path",       "a/b", "a_b", "a\\b", "..", ".",
                         "",        "com.example.game"};
    std::vector<std::string> stems;
    for (const char* id : ids) {
        const std::string s = MediaStem(id);
        EXPECT_EQ(
            s.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"),
            std::string::npos)
            << id;
        // Replacing bad characters alone would turn a/b, a_b and a\b into the same name, and one
        // game's media would overwrite another's.
        for (const std::string& other : stems) EXPECT_NE(s, other) << id;
        stems.push_back(s);
    }
    // A 500-byte identifier gives 65 bytes, so a long one cannot exceed what a file system accepts
    // as a name.
    EXPECT_EQ(MediaStem(std::string(500, 'a')).size(), 48u + 17u);
    // The query and the fragment are ignored, so .mp4 is not picked up, and the result is lower
    // case.
    EXPECT_EQ(UrlExtension("https://h/v/clip.OGV?x=1.mp4#t"), ".ogv");
    EXPECT_EQ(UrlExtension("https://h/v/clip"), "");
    EXPECT_EQ(UrlExtension("https://h.example.com"), "");
    // What follows the last dot here is not a plain extension, and the result is empty instead of
    // carrying it into a file name.
    EXPECT_EQ(UrlExtension("https://h/a/..%2f..%2fx"), "");
}

}  // namespace
}  // namespace promo_index_test

// Data that would exhaust the stack or the memory is refused with one line naming the file
// and the place, and values at the edges of their bounds still load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/data/DataCheck.h"
#include "platform/data/DataTestTypes.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneFileLoader.h"

namespace data_bounds_test {

using namespace bistro::platform;
using namespace bistro::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// A data folder holding one scene, "Level", and any other files.
class DataFolder {
public:
    // The process id and test name keep parallel test runs apart. This works only inside a running
    // test, since current_test_info() is null elsewhere. A loop that makes one folder per case
    // reuses the same path, which the destructor has cleared by then.
    DataFolder() {
        dir_ = fs::temp_directory_path() /
               ("bistro-data-bounds-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        Write("scenes/scenes.json", R"({"scenes": ["Level"]})");
    }
    ~DataFolder() { fs::remove_all(dir_); }
    // A copy would share the directory, and the first destructor to run would delete it under the
    // other.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((dir_ / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before a check can read it.
        std::ofstream(dir_ / path, std::ios::binary) << text;
    }
    std::vector<std::string> Check() {
        RegisterDataTestTypes();
        return CheckData(dir_);
    }
    std::string Path(const std::string& inside) const { return (dir_ / inside).generic_string(); }

private:
    fs::path dir_;
};

// Takes the raw text of JSON members, without a leading comma. The component lands at
// /objects/0/components/0, the prefix of the pointers expected below.
std::string StationScene(const std::string& fields) {
    return R"({"objects": [{"id": "a", "components": [{"class": "DtStation", )" + fields + "}]}]}";
}

// A container whose pointer has n parts sits at level n + 1, the root being level 1. The expected
// pointer is the first at level 65: /objects/0 and 31 times /children/0 make 2 + 62 = 64 parts,
// and /objects/0/components/0/labels with 59 more makes 5 + 59 = 64.
TEST(DataBoundsTest, DeepNestingAnywhereIsOneErrorAtItsPlace) {
    const struct {
        const char* name;
        std::string scene;
        std::string pointer;  // where the error line says the nesting went too deep
    } cases[] = {
        {"children",
         R"({"objects": [)" + Repeat(R"({"children": [)", 20000) + Repeat("]}", 20000) + "]}",
         "/objects/0" + Repeat("/children/0", 31)},
        {"objects in a field",
         StationScene(R"("labels": )" + Repeat(R"({"a": )", 100000) + "1" + Repeat("}", 100000)),
         "/objects/0/components/0/labels" + Repeat("/a", 59)},
        {"lists in a field",
         StationScene(R"("labels": )" + Repeat("[", 300000) + Repeat("]", 300000)),
         "/objects/0/components/0/labels" + Repeat("/0", 59)},
    };
    for (const auto& c : cases) {
        DataFolder data;
        data.Write("scenes/Level.json", c.scene);
        EXPECT_THAT(data.Check(), ElementsAre(data.Path("scenes/Level.json") + ": " + c.pointer +
                                              ": nested deeper than the 64 levels allowed"))
            << c.name;
    }
}

TEST(DataBoundsTest, ControlCharactersInTheDataAreWrittenOutInTheErrorLine) {
    const struct {
        const char* name;
        std::string scene;
        std::string error;  // after the file's name
    } cases[] = {
        {"a member name above a nesting too deep",
         StationScene(R"("labels": {"a\nb": )" + Repeat("[", 100) + Repeat("]", 100) + "}"),
         R"(/objects/0/components/0/labels/a\nb)" + Repeat("/0", 58) +
             ": nested deeper than the 64 levels allowed"},
        {"an unknown field", StationScene(R"("cap\u001bacity": 3)"),
         R"(/objects/0/components/0/cap\x1bacity: unknown field "cap\x1bacity" of DtStation)"},
    };
    for (const auto& c : cases) {
        DataFolder data;
        data.Write("scenes/Level.json", c.scene);
        EXPECT_THAT(data.Check(), ElementsAre(data.Path("scenes/Level.json") + ": " + c.error))
            << c.name;
    }
}

TEST(DataBoundsTest, PrefabsInsidePrefabsStopAtTheObjectDepth) {
    DataFolder data;
    // Each prefab file is shallow; the chain through them is what is deep.
    const int chain = SceneFileLoader::kMaxObjectDepth + 10;
    // Each file names the next, and the last is an empty object that ends the chain. Being ten
    // longer than the limit, the chain has to be cut by the depth check rather than by running
    // out.
    for (int i = 0; i < chain; ++i) {
        data.Write("prefabs/P" + std::to_string(i) + ".json",
                   i + 1 < chain
                       ? R"({"children": [{"prefab": "P)" + std::to_string(i + 1) + "\"}]}"
                       : std::string("{}"));
    }
    data.Write("scenes/Level.json", R"({"objects": [{"prefab": "P0"}]})");
    const std::vector<std::string> errors = data.Check();
    ASSERT_FALSE(errors.empty());
    for (const auto& e : errors) {
        EXPECT_THAT(
            e, ::testing::MatchesRegex(".*/prefabs/P[0-9]+\\.json: (/|/children/0): objects nested "
                                       "deeper than the 64 levels allowed .*"));
    }
}

TEST(DataBoundsTest, ALongTextIsNeitherKeptNorEchoed) {
    DataFolder data;
    // 10 << 20 is 10485760, the byte count quoted in both errors.
    const std::string title(10 << 20, 'x');
    data.Write("assets/Long.json", R"({"class": "DtItem", "fields": {"title": ")" + title + "\"}}");
    data.Write("scenes/Level.json", StationScene(R"("item": ")" + title + "\""));
    const std::vector<std::string> errors = data.Check();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("assets/Long.json: /fields/title: a text of 10485760 "
                                              "bytes, more than the 65536 allowed"),
                                    HasSubstr("scenes/Level.json: /objects/0/components/0/item: "
                                              "a text of 10485760 bytes")));
    // A message this short cannot hold the text, and a failure prints its first 400 characters at
    // most.
    for (const auto& e : errors) EXPECT_LT(e.size(), 400u) << e.substr(0, 400);
}

TEST(DataBoundsTest, ValuesAtTheEdgesOfTheirBoundsLoad) {
    RegisterDataTestTypes();
    Application app;
    Scene& scene = app.CreateScene("t");
    PrefabLibrary prefabs(app, "", app.assets());
    // A field's value starts at the sixth level of a scene file.
    const std::string deepest = Repeat("[", 64 - 5) + Repeat("]", 64 - 5);
    // The edges are 0 and 100 for poolSize and the limits of a 32-bit int for capacity; shape is
    // given once by number and once by name.
    const struct {
        std::string fields;
        int poolSize;
        DtShape shape;
        int capacity;
    } cases[] = {
        {R"("poolSize": 0, "shape": 5, "capacity": -2147483648)", 0, DtShape::Star, INT32_MIN},
        {R"("poolSize": 100, "shape": "square", "capacity": 2147483647)", 100, DtShape::Square,
         INT32_MAX},
    };
    for (const auto& c : cases) {
        SceneFileLoader loader(scene, prefabs, app.assets());
        Result<Json> doc = ParseJsonText(StationScene(c.fields), "t.json");
        ASSERT_TRUE(doc.ok()) << doc.error();
        loader.AddScene(*doc, "t.json");
        loader.ReadFields();
        ASSERT_THAT(loader.errors(), IsEmpty());
        // The scene keeps the objects of earlier cases, so the last root is the one this loader
        // added.
        const DtStation* s = scene.RootObjects().back()->GetComponent<DtStation>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->poolSize, c.poolSize);
        EXPECT_EQ(s->shape, c.shape);
        EXPECT_EQ(s->capacity, c.capacity);
    }
    // The deepest value a field may hold: the scene's own levels and the field's together.
    EXPECT_TRUE(ParseJsonText(StationScene(R"("labels": )" + deepest), "t.json").ok());
    EXPECT_FALSE(ParseJsonText(StationScene(R"("labels": [)" + deepest + "]"), "t.json").ok());
}

}  // namespace

}  // namespace data_bounds_test

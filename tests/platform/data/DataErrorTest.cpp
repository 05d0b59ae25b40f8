/*
 * Feeds the loader one malformed data set at a time and checks that it is refused with an error
 * naming the file, the place in it and the fault. Each table entry lists the files to write, what
 * to load and the lines to expect. SetUp writes the base files and then the entry's own into a
 * temporary folder, the test body loads from there and searches the captured log, and TearDown
 * removes the folder. A new case needs only a new entry in the table.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/DataScenes.h"
#include "platform/data/DataTestTypes.h"
#include "platform/data/JsonFile.h"

namespace data_error_test {

using namespace bistro::platform;
using namespace bistro::test;

namespace {

struct File {
    std::string path;  // inside the data folder
    std::string text;
};

// One malformed input: the files that differ from the base set, what is loaded, and the
// error lines expected in the log, each as the file and "pointer: message".
struct BadCase {
    // Becomes part of the test's name and of its folder's name, so it must be unique and hold only
    // letters, digits and underscores.
    std::string name;
    std::vector<File> files;
    std::string load;  // "scene" loads scene Bad, "asset" loads asset Bad
    // Each text is searched for as part of the log, so the start of a message is enough, as with
    // the syntax errors.
    std::vector<std::pair<std::string, std::string>> expected;
};

// Every case starts from these two files. An entry that gives the same path replaces the file,
// which is how PrefabSyntaxError breaks Crate. In Crate root has a DtStation and lid has none, and
// OverrideOfMissingComponent relies on that.
const std::vector<File> kBase = {
    {"scenes/scenes.json", R"({"scenes": ["Bad"]})"},
    {"prefabs/Crate.json",
     R"({"id": "root", "components": [{"class": "DtStation"}], "children": [{"id": "lid"}]})"},
};

// Takes one or more objects as raw JSON, separated by commas; DuplicateId passes two, so the
// repeated id sits under /objects/1. Inside this namespace the function hides the platform's Scene
// type.
std::string Scene(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}
// Puts the fields into the first component of the first object, so a fault in capacity is reported
// at /objects/0/components/0/capacity.
std::string Station(const std::string& fields) {
    return Scene(R"({"id": "a", "components": [{"class": "DtStation", )" + fields + "}]}");
}
// The overrides are keyed by ids inside the prefab, root or lid, and then by component class,
// giving pointers such as /objects/0/overrides/root/DtStation/duration.
std::string Crate(const std::string& overrides) {
    return Scene(R"({"id": "c", "prefab": "Crate", "overrides": )" + overrides + "}");
}

const std::vector<BadCase> kCases = {
    {"UnknownComponentClass",
     {{"scenes/Bad.json", Scene(R"({"components": [{"class": "DtNope"}]})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/components/0/class: unknown component class \"DtNope\""}}},
    {"UnknownField",
     {{"scenes/Bad.json", Station(R"("capacty": 3)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/capacty: unknown field \"capacty\" of DtStation"}}},
    {"WrongType",
     {{"scenes/Bad.json", Station(R"("capacity": "three")")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/capacity: expected a whole number, found a string"}}},
    {"UnknownObjectMember",
     {{"scenes/Bad.json", Scene(R"({"id": "a", "positon": [0, 0, 0]})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/positon: unknown member \"positon\" of a scene object"}}},
    {"MissingReferenceId",
     {{"scenes/Bad.json", Station(R"("next": "nowhere")")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/next: no object with id \"nowhere\" in this file"}}},
    {"MissingCallTarget",
     {{"scenes/Bad.json", Station(R"("onDone": [{"target": "ghost", "method": "SetActive"}])")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/components/0/onDone/0/target: no object with id \"ghost\""}}},
    {"MissingPrefab",
     {{"scenes/Bad.json", Scene(R"({"prefab": "Nope"})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/prefab: no prefab named \"Nope\""}}},
    {"MissingTemplate",
     {{"scenes/Bad.json",
       Scene(R"({"components": [{"class": "DtPool", "prefab": "prefab:Nope"}]})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/components/0/prefab: no prefab named \"Nope\""}}},
    {"OverrideOfMissingInnerId",
     {{"scenes/Bad.json", Crate(R"({"nosuch": {"active": false}})")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/overrides/nosuch: prefab \"Crate\" has no object with id \"nosuch\""}}},
    {"OverrideOfMissingComponent",
     {{"scenes/Bad.json", Crate(R"({"lid": {"DtStation": {"capacity": 2}}})")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/overrides/lid/DtStation: object \"lid\" of prefab \"Crate\" has no DtStation"}}},
    {"OverrideOfUnknownClass",
     {{"scenes/Bad.json", Crate(R"({"lid": {"DtNope": {}}})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/overrides/lid/DtNope: unknown component class \"DtNope\""}}},
    {"OverrideOfUnknownField",
     {{"scenes/Bad.json", Crate(R"({"root": {"DtStation": {"bogus": 1}}})")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/overrides/root/DtStation/bogus: unknown field \"bogus\" of DtStation"}}},
    {"DuplicateId",
     {{"scenes/Bad.json", Scene(R"({"id": "a"}, {"id": "b", "children": [{"id": "a"}]})")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/1/children/0/id: duplicate id \"a\" (first used at /objects/0/id)"}}},
    {"SceneSyntaxError",
     {{"scenes/Bad.json", "{\"objects\": [\n  {\"id\": \"a\",}\n]}"}},
     "scene",
     {{"scenes/Bad.json", "line 2, column 14 (byte offset 27): syntax error"}}},
    {"PrefabSyntaxError",
     {{"prefabs/Crate.json", "{\"id\": \"root\""},
      {"scenes/Bad.json", Scene(R"({"prefab": "Crate"})")}},
     "scene",
     {{"prefabs/Crate.json", "line 1, column 14 (byte offset 13): syntax error"}}},
    {"FaultInsideAPrefab",
     {{"prefabs/Crate.json", R"({"components": [{"class": "DtStation", "capacity": true}]})"},
      {"scenes/Bad.json", Scene(R"({"prefab": "Crate"})")}},
     "scene",
     {{"prefabs/Crate.json", "/components/0/capacity: expected a whole number, found a boolean"}}},
    {"PrefabContainsItself",
     {{"prefabs/Loop.json", R"({"children": [{"prefab": "Loop"}]})"},
      {"scenes/Bad.json", Scene(R"({"prefab": "Loop"})")}},
     "scene",
     {{"prefabs/Loop.json", "/children/0/prefab: prefab \"Loop\" contains itself"}}},
    {"RuleFailure",
     {{"scenes/Bad.json", Station(R"("duration": 0)")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/components/0/duration: duration must be above 0"}}},
    {"RuleFailureFromAnOverride",
     {{"scenes/Bad.json", Crate(R"({"root": {"DtStation": {"duration": -1}}})")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/overrides/root/DtStation/duration: duration must be above 0"}}},
    {"RuleFailureInARecord",
     {{"scenes/Bad.json", Station(R"("tuning": {"speed": -1})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/components/0/tuning/speed: speed must be above 0"}}},
    {"SceneRefersToAMalformedAsset",
     {{"assets/Bad.json", R"({"class": "DtItem", "fields": {"price": "free"}})"},
      {"scenes/Bad.json", Station(R"("item": "Bad")")}},
     "scene",
     {{"assets/Bad.json", "/fields/price: expected a whole number, found a string"},
      {"scenes/Bad.json", "/objects/0/components/0/item: asset \"Bad\" has errors"}}},
    {"AssetListOfTheWrongSize",
     {{"assets/Bad.json", R"({"class": "DtItem", "fields": {"rewards": [1, 2, 3]}})"}},
     "asset",
     {{"assets/Bad.json",
       "/fields/rewards: expected a list of exactly 2 values, found a list of 3"}}},
    {"AssetInAListWithAnUnknownField",
     {{"assets/Many.json",
       R"({"assets": [{"class": "DtItem", "name": "Bad", "fields": {"cost": 1}}]})"}},
     "asset",
     {{"assets/Many.json", "/assets/0/fields/cost: unknown field \"cost\" of DtItem"}}},
    {"AssetRuleFailure",
     {{"assets/Bad.json", R"({"class": "DtItem", "fields": {"price": -5}})"}},
     "asset",
     {{"assets/Bad.json", "/fields/price: price must not be negative"}}},
    {"AssetMissingReference",
     {{"assets/Bad.json", R"({"class": "DtItem", "fields": {"next": "Nope"}})"}},
     "asset",
     {{"assets/Bad.json", "/fields/next: no asset named \"Nope\""}}},
    {"AssetUnknownClass",
     {{"assets/Bad.json", R"({"class": "DtNope"})"}},
     "asset",
     {{"assets/Bad.json", "/class: unknown asset class \"DtNope\""}}},
    {"NumberBeyondADouble",
     {{"scenes/Bad.json", Scene(R"({"id": "a", "position": [9.2, 0, 1e400]})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/position/2: a number beyond the range of a double"}}},
    {"VectorPartBeyondAFloat",
     {{"scenes/Bad.json", Scene(R"({"id": "a", "scale": [1, 1e39, 1]})")}},
     "scene",
     {{"scenes/Bad.json", "/objects/0/scale/1: the number 1e+39 is beyond the range of a float"}}},
    {"WholeNumberThatWouldWrapUp",
     {{"scenes/Bad.json", Station(R"("capacity": 4294967297)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/capacity: expected a whole number from "
       "-2147483648 to 2147483647, found 4294967297"}}},
    {"WholeNumberThatWouldWrapDown",
     {{"scenes/Bad.json", Station(R"("capacity": -2147483649)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/capacity: expected a whole number from "
       "-2147483648 to 2147483647, found -2147483649"}}},
    {"NumberBeyondAFloat",
     {{"scenes/Bad.json", Station(R"("duration": -1e39)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/duration: the number -1e+39 is beyond the range of a float"}}},
    {"NumberOutsideItsDeclaredRange",
     {{"scenes/Bad.json", Station(R"("poolSize": 50000000)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/poolSize: expected a value from 0 to 100, found 50000000"}}},
    {"EnumNumberWithoutAName",
     {{"scenes/Bad.json", Station(R"("shape": 2)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/shape: no value 2 (one of: round, square, star)"}}},
    {"EnumNumberBeyondItsType",
     {{"scenes/Bad.json", Station(R"("shape": 4294967301)")}},
     "scene",
     {{"scenes/Bad.json",
       "/objects/0/components/0/shape: no value 4294967301 (one of: round, square, star)"}}},
    {"TextTooLong",
     {{"assets/Bad.json",
       R"({"class": "DtItem", "fields": {"title": ")" + std::string(100000, 'x') + R"("}})"}},
     "asset",
     {{"assets/Bad.json", "/fields/title: a text of 100000 bytes, more than the 65536 allowed"}}},
    {"AssetSyntaxError",
     {{"assets/Bad.json", R"({"class": "DtItem", "fields": {"price": 3,}})"}},
     "asset",
     {{"assets/Bad.json", "line 1, column 43 (byte offset 42): syntax error"}}},
};

class DataErrorTest : public ::testing::TestWithParam<BadCase> {
protected:
    void SetUp() override {
        // Registration comes first so that the classes are known before the test body loads
        // anything.
        RegisterDataTestTypes();
        dir_ = std::filesystem::temp_directory_path() / ("bistro-data-error-" + GetParam().name);
        // Clears what an interrupted run may have left, since a stray file would join this case's
        // data set.
        std::filesystem::remove_all(dir_);
        // The order matters: opening a file for writing truncates it, so the case's version must
        // come after the base one.
        for (const auto& files : {kBase, GetParam().files}) {
            for (const auto& f : files) {
                // Makes folders such as assets, which the base set lacks; an ofstream does not
                // create missing directories and would write nothing.
                std::filesystem::create_directories((dir_ / f.path).parent_path());
                std::ofstream(dir_ / f.path) << f.text;
            }
        }
    }
    // The application is a local of the test body, so it is gone before its folder is removed.
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_P(DataErrorTest, IsRefusedWithAnErrorNamingFilePointerAndField) {
    const BadCase& c = GetParam();
    // A fixture member would be constructed before SetUp fills the folder; here the files are
    // already in place.
    Application app(DataConfig(dir_));
    // Starts after the application is built, so the count below covers registering and loading
    // only.
    ScopedLogCapture log;
    if (c.load == "scene") {
        // Registering the scene list must succeed even when the scene file is malformed; the
        // faults come to light in LoadScene.
        ASSERT_TRUE(RegisterDataScenes(app).ok());
        EXPECT_FALSE(app.LoadScene("Bad"));
        // A refused scene must not become active half built.
        EXPECT_EQ(app.activeScene(), nullptr);
    } else {
        EXPECT_EQ(app.assets().Load("Bad"), nullptr);
        // The failed asset must not stay behind under its name, where a later lookup would hand it
        // out.
        EXPECT_EQ(app.assets().Find("Bad"), nullptr);
    }
    // One error line: for a scene, its load failure lists every fault.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Joined into one text, because one log entry can hold several expected lines, as in
    // SceneRefersToAMalformedAsset, which expects one for the asset file and one for the scene.
    std::string all;
    for (const auto& l : log.lines()) all += l.text + "\n";
    for (const auto& [file, rest] : c.expected) {
        const std::string line = DisplayPath(dir_ / file) + ": " + rest;
        EXPECT_NE(all.find(line), std::string::npos) << "missing: " << line << "\nlog:\n" << all;
    }
}

INSTANTIATE_TEST_SUITE_P(Malformed, DataErrorTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             // Without this the cases would be numbered; with it a failure names
                             // its entry, for instance UnknownField.
                             return info.param.name;
                         });

}  // namespace

}  // namespace data_error_test

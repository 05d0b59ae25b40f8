/*
 * Checks the economy classes through the reflection registry: that they can be created by name,
 * that their fields can be read from JSON, and that their data rules reject bad values. Load does
 * the reading and rule checking on a fresh object and hands back the errors gathered by an
 * assets-only context. The rule test runs a table of broken JSON snippets through it and looks for
 * the offending field's name in those errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EconomyFixture.h"
#include "economy/FlyingObject.h"
#include "economy/ResourceInfo_Cash.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourceStack.h"
#include "platform/core/Reflection.h"
#include "support/AssetsOnlyContext.h"

namespace bistro::economy::test {
namespace economy_classes_test {
namespace {

using platform::ClassInfo;
using platform::ClassRegistry;
using platform::Json;

using bistro::test::AssetsOnlyContext;

// Load has to be public: the rule test takes its address as a member of this class, and from the
// derived class that TEST_F generates, C++ does not allow that for a protected member.
class EconomyClassesTest : public EconomyTest {
public:
    // Reads `json` into a fresh T and checks its data rules; the errors, if any.
    template <class T>
    std::vector<std::string> Load(const char* json) {
        AssetsOnlyContext ctx;
        const ClassInfo* info = ClassRegistry::Global().Of<T>();
        EXPECT_NE(info, nullptr);
        T object;
        // Rules run only on an object whose fields were read successfully; otherwise the returned
        // errors are those of the reading alone.
        if (info->ReadFields(&object, Json::parse(json), ctx, ""))
            info->CheckRules(&object, ctx, "");
        return ctx.errors();
    }
};

TEST_F(EconomyClassesTest, EveryClassCanBeMadeByName) {
    RegisterEconomyClasses();  // a second call changes nothing
    const std::pair<const char*, bool> classes[] = {
        {"ResourceInfo_Generic", false},
        {"ResourceInfo_Cash", false},
        {"ResourceInfoDatabase", false},
        {"ScriptableResourceManager", false},
        {"ResourceManager", true},
        {"ScriptableResourceManagerSetter", true},
        {"ResourceSystemSaveTransferManager", true},
        {"FakeResourceManager", true},
        {"PickupGraphics", true},
        {"ResourceStack", true},
        {"ResourceOffloader", true},
        {"ResourceAdder", true},
        {"FlyingObject", true},
        {"FlyingObjectUI", true},
        {"FlyingResource", true},
        {"FlyingResourceWithText", true},
    };
    for (const auto& [name, isComponent] : classes) {
        const ClassInfo* info = ClassRegistry::Global().Find(name);
        // Stops the test at the first unknown name, since info is dereferenced right after.
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->isComponent, isComponent) << name;
        // Components and assets are made by different factories, so the flag decides which one
        // must yield an object.
        if (isComponent) {
            EXPECT_NE(info->createComponent(), nullptr) << name;
        } else {
            EXPECT_NE(info->createAsset(), nullptr) << name;
        }
    }
}

TEST_F(EconomyClassesTest, ManagerDefaultsReadKindsByAssetName) {
    AssetsOnlyContext ctx;
    ResourceManager m;
    const ClassInfo* info = ClassRegistry::Global().Of<ResourceManager>();
    // Only the reading is tested here, not the rules. The names "Cash" and "Resources" must
    // resolve to the very assets the fixture holds.
    ASSERT_TRUE(info->ReadFields(
        &m, Json::parse(R"({"save":false,"defaultResources":[{"resourceInfo":"Cash","count":50}],
                           "resourceInfoDatabase":"Resources"})"),
        ctx, ""))
        << ::testing::PrintToString(ctx.errors());
    ASSERT_EQ(m.defaultResources.size(), 1u);
    EXPECT_EQ(m.defaultResources[0].resourceInfo, cash);
    EXPECT_EQ(m.defaultResources[0].count, 50);
    EXPECT_EQ(m.resourceInfoDatabase, database);
}

TEST_F(EconomyClassesTest, DataRulesRejectValuesThatWouldMisbehave) {
    struct Case {
        // A member pointer to one instantiation of Load, which lets a single table cover several
        // classes.
        std::vector<std::string> (EconomyClassesTest::*load)(const char*);
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {&EconomyClassesTest::Load<ResourceStack>, R"({"countPerEffect":0})", "countPerEffect"},
        {&EconomyClassesTest::Load<ResourceStack>, R"({"moveDuration":-1})", "moveDuration"},
        {&EconomyClassesTest::Load<ResourceOffloader>, R"({"offloadInterval":-0.5})",
         "offloadInterval"},
        {&EconomyClassesTest::Load<ResourceOffloader>, R"({"offloadRatio":1.5})", "offloadRatio"},
        {&EconomyClassesTest::Load<FlyingObject>, R"({"duration":-1})", "duration"},
        {&EconomyClassesTest::Load<FlyingObject>, R"({"heightOffsetAngleRange":[30,10]})",
         "heightOffsetAngleRange"},
        {&EconomyClassesTest::Load<ResourceManager>, R"({"defaultResources":[{"count":5}]})",
         "defaultResources"},
        {&EconomyClassesTest::Load<ResourceManager>, R"({"save":true})", "idProvider"},
        {&EconomyClassesTest::Load<ResourceInfo_Generic>, R"({"id":""})", "id"},
        {&EconomyClassesTest::Load<ResourceInfo_Cash>, R"({"id":"cash","icons":[]})", "icons"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> errors = (this->*c.load)(c.json);
        // One error naming the field is enough, as the list may also hold unrelated ones, such as
        // those for references the snippet leaves out.
        bool named = false;
        for (const std::string& e : errors) named = named || e.find(c.field) != std::string::npos;
        EXPECT_TRUE(named) << c.json << " -> " << ::testing::PrintToString(errors);
    }
    // The counterpart to the rejected values: a count of 1 and a duration of 0 are accepted, where
    // 0 and -1 were not. An exact count of three shows that neither adds an error of its own.
    EXPECT_TRUE(Load<ResourceStack>(R"({"countPerEffect":1,"moveDuration":0})").size() == 3u)
        << "only the missing references remain";
}

}  // namespace
}  // namespace economy_classes_test
}  // namespace bistro::economy::test

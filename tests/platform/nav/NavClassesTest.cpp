/*
 * Checks that the navigation components can be built from JSON through the class registry. Read
 * does for one component what both tests need: find the class, create the component, fill its
 * fields and check its rules. The first test looks at the values that arrive, the second at the
 * errors for values out of range.
 */
#include <gtest/gtest.h>

#include "platform/core/Reflection.h"
#include "platform/nav/NavClasses.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSourceTag.h"
#include "platform/nav/NavMeshSurface.h"
#include "support/NoRefsContext.h"

namespace nav_classes_test {

using namespace bistro::platform;

namespace {

// Reads json into a new component of the class; the errors (read and rules) land in ctx.
std::unique_ptr<Component> Read(const char* className, const char* json,
                                bistro::test::NoRefsContext& ctx) {
    // Null has two meanings for a caller: an unknown class, or one that cannot create a component,
    // adds nothing to ctx, while a failed read or rule leaves its errors there.
    const ClassInfo* info = ClassRegistry::Global().Find(className);
    if (!info || !info->createComponent) return nullptr;
    std::unique_ptr<Component> made = info->createComponent();
    if (!info->ReadFields(made.get(), Json::parse(json), ctx, "/components/0")) return nullptr;
    // Rules judge the component's values, so they run only after the fields have been read without
    // failure.
    if (!info->CheckRules(made.get(), ctx, "/components/0")) return nullptr;
    return made;
}

TEST(NavClassesTest, ComponentsReadTheirFieldsByName) {
    RegisterNavClasses();
    // Registering twice is deliberate: the lookups below must still work afterwards.
    RegisterNavClasses();
    bistro::test::NoRefsContext ctx("nav.json");

    auto agent = Read("NavMeshAgent", R"({"speed": 4, "acceleration": 16, "angularSpeed": 720,
        "radius": 0.3, "height": 1.8, "avoidancePriority": 10, "stoppingDistance": 0,
        "updateRotation": false, "obstacleAvoidance": false})",
                      ctx);
    ASSERT_TRUE(agent) << ::testing::PrintToString(ctx.errors());
    // Read returns the base class; the cast also proves that the name led to the right type.
    auto* a = dynamic_cast<NavMeshAgent*>(agent.get());
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->speed, 4);
    EXPECT_FLOAT_EQ(a->angularSpeed, 720);
    EXPECT_EQ(a->avoidancePriority, 10);
    EXPECT_FALSE(a->updateRotation);
    EXPECT_FALSE(a->obstacleAvoidance);

    auto surface = Read("NavMeshSurface",
                        R"({"agentRadius": 0.3, "cellSize": 0.1, "buildOnStart": false})", ctx);
    ASSERT_TRUE(surface);
    EXPECT_FLOAT_EQ(dynamic_cast<NavMeshSurface*>(surface.get())->agentRadius, 0.3f);
    auto tag = Read("NavMeshSourceTag", R"({"walkable": true})", ctx);
    ASSERT_TRUE(tag);
    EXPECT_TRUE(dynamic_cast<NavMeshSourceTag*>(tag.get())->walkable);
    // The same ctx served all three reads, so this one check covers them all.
    EXPECT_TRUE(ctx.errors().empty());

    const ClassInfo* surfaceInfo = ClassRegistry::Global().Find("NavMeshSurface");
    // Methods must be found by name, as call lists refer to them that way.
    EXPECT_TRUE(surfaceInfo->FindMethod("RequestBuild"));
    EXPECT_TRUE(surfaceInfo->FindMethod("BuildNavMesh"));
}

TEST(NavClassesTest, RulesRejectValuesThatWouldBreakNavigation) {
    RegisterNavClasses();
    const struct {
        const char* className;
        const char* json;
        const char* field;
    } cases[] = {
        {"NavMeshAgent", R"({"avoidancePriority": 100})", "avoidancePriority"},
        {"NavMeshAgent", R"({"avoidancePriority": -1})", "avoidancePriority"},
        {"NavMeshAgent", R"({"radius": 0})", "radius"},
        {"NavMeshAgent", R"({"speed": -1})", "speed"},
        {"NavMeshAgent", R"({"stoppingDistance": -0.5})", "stoppingDistance"},
        {"NavMeshSurface", R"({"cellSize": 0})", "cellSize"},
        {"NavMeshSurface", R"({"agentHeight": 0})", "agentHeight"},
        {"NavMeshSurface", R"({"agentSlope": 90})", "agentSlope"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A new context for each case, so that the count below belongs to this case alone.
        bistro::test::NoRefsContext ctx("nav.json");
        EXPECT_FALSE(Read(c.className, c.json, ctx));
        // Exactly one error also shows that the fields left at their defaults break no rule.
        ASSERT_EQ(ctx.errors().size(), 1u);
        // The message must name the field by its path; for a radius of 0 that is
        // "/components/0/radius".
        EXPECT_NE(ctx.errors()[0].find(std::string("/components/0/") + c.field), std::string::npos)
            << ctx.errors()[0];
    }
}

}  // namespace

}  // namespace nav_classes_test

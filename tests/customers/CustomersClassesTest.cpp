// Level data naming the customer classes, and the rules that turn wiring which would crash
// a customer into data errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/CustomerStateMachine.h"
#include "customers/CustomerState_Eat.h"
#include "customers/CustomerState_GetDishes_All.h"
#include "customers/CustomersClasses.h"
#include "customers/DiningSeat.h"
#include "customers/DishTable.h"
#include "customers/Register.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "support/AssetsOnlyContext.h"

namespace customers_classes_test {

using namespace bistro;
using namespace bistro::customers;
using platform::ClassInfo;
using platform::ClassRegistry;

namespace {

using bistro::test::AssetsOnlyContext;

// Runs the loader's own path on small pieces of JSON: look up the class by type, read the fields,
// then apply its data rules. No scene is needed, because the object under test is a plain local.
struct CustomersClassesTest : ::testing::Test {
    platform::Application app;
    // Lookups by type or name find nothing until the classes are registered, so this happens
    // before any test body.
    CustomersClassesTest() { RegisterCustomersClasses(); }

    // Reads `json` into a fresh T and checks its data rules; the errors, if any.
    template <class T>
    std::vector<std::string> Load(const char* json) {
        AssetsOnlyContext ctx;
        const ClassInfo* info = ClassRegistry::Global().Of<T>();
        EXPECT_NE(info, nullptr);
        T object;
        // The rules run only when the fields were read successfully, so they never judge a
        // half-filled object. Errors from both steps end up in the same context.
        if (info->ReadFields(&object, platform::Json::parse(json), ctx, ""))
            info->CheckRules(&object, ctx, "");
        return ctx.errors();
    }
};

TEST_F(CustomersClassesTest, EveryClassCanBeMadeByName) {
    for (const char* name :
         {"Humanoid_Customer", "CustomerStateMachine", "CustomerState_GetDishes",
          "CustomerState_GetDishes_All", "CustomerState_Eat", "CustomerState_Eat_All",
          "CustomerState_Checkout", "CustomerState_Checkout_All", "CustomerItemHolder",
          "CustomerPopup", "DishTable", "DishTableProvider", "DiningTable", "DiningSeat",
          "DiningSeatItemHolder", "DiningSeatProvider", "Register", "CustomerQueue"}) {
        const ClassInfo* info = ClassRegistry::Global().Find(name);
        // A missing class ends the test here, before the pointer is used in the lines below.
        ASSERT_NE(info, nullptr) << name;
        ASSERT_TRUE(info->isComponent) << name;
        EXPECT_NE(info->createComponent(), nullptr) << name;
    }
}

TEST_F(CustomersClassesTest, DataRulesNameWiringThatWouldStallOrCrashACustomer) {
    struct Case {
        // Pointing at one instantiation of Load lets a single table hold cases for different
        // classes, since a type cannot be stored as a value.
        std::vector<std::string> (CustomersClassesTest::*load)(const char*);
        const char* json;
        const char* field;
    };
    // Each row gives faulty data and the field that some error must mention. Values out of range,
    // such as a probability of 1.5, stand beside missing references; a tip amount of 2 is an error
    // because no cash is named to pay it in.
    const Case cases[] = {
        {&CustomersClassesTest::Load<Register>, "{}", "queue"},
        {&CustomersClassesTest::Load<Register>, "{}", "resourceManager"},
        {&CustomersClassesTest::Load<Register>, R"({"processInterval":0})", "processInterval"},
        {&CustomersClassesTest::Load<DiningSeat>, "{}", "customerPosition"},
        {&CustomersClassesTest::Load<DiningSeat>, "{}", "itemHolder"},
        {&CustomersClassesTest::Load<DiningSeat>, "{}", "dirtyDishInfo"},
        {&CustomersClassesTest::Load<DiningSeat>, R"({"offloadInterval":-1})", "offloadInterval"},
        {&CustomersClassesTest::Load<DishTable>, "{}", "dish"},
        {&CustomersClassesTest::Load<DishTable>, "{}", "queue"},
        {&CustomersClassesTest::Load<CustomerStateMachine>, "{}", "initialState"},
        {&CustomersClassesTest::Load<CustomerState_Eat>, R"({"tipProbability":1.5})",
         "tipProbability"},
        {&CustomersClassesTest::Load<CustomerState_Eat>, R"({"tipAmount":2})", "cash"},
        {&CustomersClassesTest::Load<CustomerState_GetDishes_All>, R"({"patience":-1})",
         "patience"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> errors = (this->*c.load)(c.json);
        bool named = false;
        // One matching error is enough. The same JSON may break several rules at once, as an empty
        // register does with both its queue and its resource manager.
        for (const std::string& e : errors) named = named || e.find(c.field) != std::string::npos;
        EXPECT_TRUE(named) << c.json << " should name " << c.field << ": "
                           << ::testing::PrintToString(errors);
    }
    // The counterpart to the zero interval above: 0.5 must raise no complaint about that field.
    // The other wiring is still absent, so the list as a whole is not expected to be empty.
    for (const std::string& e : Load<Register>(R"({"processInterval":0.5})")) {
        EXPECT_EQ(e.find("processInterval"), std::string::npos) << e;
    }
}

}  // namespace

}  // namespace customers_classes_test

/*
 * Checks the text DumpSequences builds for two waiting sequences: one owned by a component,
 * labelled with object name and handle index, and one owned by the application, labelled with a
 * question mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SequenceDump.h"

namespace sequence_dump_test {

using namespace bistro::platform;

namespace {

class Oven : public Component {
public:
    void OnEnabled() override { StartSequence("Cook", Cook()); }
    Sequence Cook() { co_await WaitSeconds(2.0f); }
};

TEST(SequenceDumpTest, NamesTheOwningComponentByObjectAndHandle) {
    Application app;
    Oven* oven = app.CreateScene("t").CreateObject("Oven")->AddComponent<Oven>();
    // AddComponent has already started Cook through OnEnabled, so this start comes second in the
    // dump.
    app.sequences().Start(&app, "Loose", oven->Cook());
    EXPECT_EQ(DumpSequences(app),
              "Oven#" + std::to_string(oven->handle().index) +
                  "/Cook: WaitSeconds 2.0 s left\n?/Loose: WaitSeconds 2.0 s left\n");
}

}  // namespace

}  // namespace sequence_dump_test

#include "platform/core/SequenceDump.h"

#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/SequenceScheduler.h"

namespace bistro::platform {

std::string DumpSequences(Application& app) {
    // Owners are kept as untyped addresses; only the components found here get a name.
    std::unordered_map<const void*, std::string> labels;
    for (Component* c : app.FindObjectsOfType<Component>(true)) {
        labels[c] = c->sceneObject().name() + "#" + std::to_string(c->handle().index);
    }
    return app.sequences().Dump([&labels](const void* owner) {
        auto it = labels.find(owner);
        return it != labels.end() ? it->second : std::string("?");
    });
}

}  // namespace bistro::platform

/*
 * Reads the build list in scenes.json and registers a builder for the names in it. ReadSceneList
 * keeps going past bad entries, returning the usable names and adding the faults to errors.
 * RegisterDataScenes registers those names even if some faults were found, and reports the faults
 * through its status. The scene files themselves are read later, when a registered builder runs.
 */
#include "platform/data/DataScenes.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneFileLoader.h"

namespace bistro::platform {

std::vector<std::string> ReadSceneList(const std::filesystem::path& scenesDir,
                                       std::vector<std::string>& errors) {
    const std::filesystem::path listPath = scenesDir / "scenes.json";
    Result<Json> doc = ReadJsonFile(listPath);
    if (!doc) {
        errors.push_back(doc.error());
        return {};
    }
    FileErrors ctx(DisplayPath(listPath));
    std::vector<std::string> names;
    const Json& j = *doc;
    auto list = j.is_object() ? j.find("scenes") : j.end();
    // The order of the tests matters: list is dereferenced only once it is known not to be the end
    // iterator.
    if (!j.is_object() || list == j.end() || !list->is_array()) {
        ctx.Fail("/scenes", "expected the build list {\"scenes\": [\"Boot\", ...]}");
    } else {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != "scenes") {
                ctx.Fail("/" + EscapeJsonPointer(it.key()),
                         "unknown member \"" + it.key() + "\" of the scene list");
            }
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string p = "/scenes/" + std::to_string(i);
            const Json& e = (*list)[i];
            if (!e.is_string() || e.get<std::string>().empty()) {
                ctx.Fail(p, "expected a scene name, found " + JsonTypeName(e));
                continue;
            }
            const std::string name = e.get<std::string>();
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                ctx.Fail(p, "scene \"" + name + "\" is listed twice");
                continue;
            }
            std::error_code ec;
            // A missing file is an error, but the name stays in the list, so a later repeat is
            // still caught and RegisterDataScenes still registers it.
            if (!std::filesystem::is_regular_file(scenesDir / (name + ".json"), ec)) {
                ctx.Fail(p, "no scene file " + DisplayPath(scenesDir / (name + ".json")));
            }
            names.push_back(name);
        }
    }
    errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
    return names;
}

Status RegisterDataScenes(Application& app) {
    const std::filesystem::path dir = app.dataDir() / "scenes";
    std::vector<std::string> errors;
    std::vector<std::string> names = ReadSceneList(dir, errors);
    if (names.empty() && !errors.empty()) return Error{JoinLines(errors)};
    for (const auto& name : names) {
        // The path is captured by value because the builder is used after this loop ends. The
        // application comes from the scene passed in, so app is not captured.
        app.RegisterScene(name, [file = dir / (name + ".json")](Scene& scene) -> Status {
            Application& a = scene.app();
            std::vector<std::string> lines =
                SceneFileLoader::BuildSceneFile(scene, file, PrefabLibrary::Of(a), a.assets());
            if (lines.empty()) return Status::Ok();
            return Error{JoinLines(lines)};
        });
    }
    // Reached with scenes already registered: a list of 3 names with 1 repeat registers 2 and
    // still returns an error.
    if (!errors.empty()) return Error{JoinLines(errors)};
    return Status::Ok();
}

}  // namespace bistro::platform

#pragma once
// The prefab files of a data folder (data/prefabs/<Name>.json, one object tree each) and
// their run-time templates.
//
// A template is one copy of a prefab, built once per library into a hidden scene that is
// never activated, so no hook ever runs on it. Fields refer to it as "prefab:Name"; game
// code clones it with Application::Instantiate (pools do this).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace bistro::platform {

class Application;
class AssetDatabase;
class Scene;

inline constexpr std::string_view kPrefabReferencePrefix = "prefab:";
bool IsPrefabReference(const std::string& id);
std::string PrefabNameOf(const std::string& reference);  // "prefab:Pad" -> "Pad"

class PrefabLibrary {
public:
    struct File {
        std::string fileName;     // as shown in error lines
        std::optional<Json> doc;  // empty when the file does not parse
        std::string error;        // why it does not
    };

    PrefabLibrary(Application& app, std::filesystem::path prefabsDir, AssetDatabase& assets);
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    // The library of an application: its data folder's prefabs and its assets.
    static PrefabLibrary& Of(Application& app);

    // The file of a prefab, read once; nullptr when there is no prefab of that name.
    const File* Find(const std::string& name);
    std::vector<std::string> Names();
    // Faults of the folder itself (two files with the same name).
    const std::vector<std::string>& indexErrors();

    // The root of the prefab's template, built on first use. nullptr when the prefab is
    // missing or has errors; its error lines are then added to `requester`.
    SceneObject* Template(const std::string& name, LoadContext& requester);
    // The same for game code: nullptr with the errors logged.
    SceneObject* Template(const std::string& name);
    // What a reference to a prefab that did not resolve reports.
    std::string MissingMessage(const std::string& name);

    AssetDatabase& assets() { return assets_; }
    Application& app() { return app_; }

private:
    struct TemplateState {
        Ref<SceneObject> root;
        bool failed = false;
        std::vector<std::string> errors;
    };

    void EnsureIndexed();

    Application& app_;
    std::filesystem::path dir_;
    AssetDatabase& assets_;
    bool indexed_ = false;
    std::map<std::string, std::filesystem::path> paths_;
    std::map<std::string, File> files_;
    std::vector<std::string> indexErrors_;
    std::map<std::string, TemplateState> templates_;
    std::unique_ptr<Scene> holder_;
};

}  // namespace bistro::platform

#pragma once
// Builds scene and prefab files into a scene that is not activated yet, so that no hook
// runs while it builds. Two passes: every object and component of every file first, then
// every field, so that references may point forwards. A component's fields are read in
// layers: its prefab's values first, then the overrides of each enclosing file, innermost
// first. The data rules are checked last.
//
// The loader keeps raw pointers between the passes: nothing is activated or destroyed
// while it runs.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Reflection.h"

namespace bistro::platform {

class AssetDatabase;
class DataFileContext;
class PrefabLibrary;
class Scene;

class SceneFileLoader {
public:
    SceneFileLoader(Scene& target, PrefabLibrary& prefabs, AssetDatabase& assets);
    ~SceneFileLoader();
    SceneFileLoader(const SceneFileLoader&) = delete;
    SceneFileLoader& operator=(const SceneFileLoader&) = delete;

    // A whole scene file, both passes; its error lines (none on success).
    static std::vector<std::string> BuildSceneFile(Scene& target, const std::filesystem::path& file,
                                                   PrefabLibrary& prefabs, AssetDatabase& assets);

    // Pass one of a scene document {"objects": [...]}.
    void AddScene(const Json& doc, const std::string& fileName);
    // Pass one of one instance of a prefab as a root object; nullptr when it cannot be built.
    SceneObject* AddPrefab(const std::string& name);
    // Pass two, then the rules.
    void ReadFields();

    // Every error so far, each fault once, grouped by file in the order the files were met.
    std::vector<std::string> errors() const;
    bool failed() const;

public:
    // Objects inside each other, through children and prefab instances alike. Each file's own
    // nesting is bounded when it is read; this bounds a chain of prefabs inside prefabs.
    static constexpr int kMaxObjectDepth = 64;

private:
    struct Pending {
        Component* component;
        const ClassInfo* cls;
        Json fields;
        std::string pointer;
        DataFileContext* ctx;
    };
    struct Source {
        DataFileContext* ctx;
        std::string pointer;
    };
    struct Built {
        Component* component;
        const ClassInfo* cls;
        DataFileContext* ctx;
        std::string pointer;
        bool readFailed = false;
        // The last file and pointer that set each field: where a broken rule is reported.
        std::unordered_map<std::string, Source> sources;
    };
    enum class Property { NotAProperty, Applied, Bad };

    DataFileContext& NewContext(std::string fileName);
    // defaultName: the name of a prefab root without a "name" (empty elsewhere).
    SceneObject* BuildObject(const Json& j, const std::string& p, DataFileContext& ctx,
                             Transform* parent, const std::string& defaultName);
    SceneObject* BuildObjectAtDepth(const Json& j, const std::string& p, DataFileContext& ctx,
                                    Transform* parent, const std::string& defaultName);
    SceneObject* BuildInstance(const std::string& prefab, const std::string& p,
                               DataFileContext& ctx, Transform* parent, DataFileContext*& instance);
    void BuildComponents(const Json& list, const std::string& p, DataFileContext& ctx,
                         SceneObject& o);
    Property ApplyProperty(SceneObject& o, const std::string& key, const Json& v,
                           const std::string& p, DataFileContext& ctx);
    void ApplyOverrides(const Json& overrides, const std::string& p, DataFileContext& ctx,
                        DataFileContext& instance, const std::string& prefab);
    void CheckRules();

    Scene& target_;
    PrefabLibrary& prefabs_;
    AssetDatabase& assets_;
    std::vector<std::unique_ptr<DataFileContext>> contexts_;
    std::vector<std::string> loaderErrors_;  // faults that belong to no file
    std::vector<std::string> building_;      // prefabs being built, outermost first
    int objectDepth_ = 0;                    // objects being built, prefab roots included
    std::vector<Pending> pending_;
    std::vector<Built> built_;
    std::unordered_map<const Component*, std::size_t> builtIndex_;
};

}  // namespace bistro::platform

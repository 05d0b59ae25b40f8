/*
 * Finds prefab files by name and turns them into reusable object trees, doing each step on first
 * demand and keeping the result. The folder is indexed first, then Find parses a file, then
 * Template has a SceneFileLoader build the tree in holder_ and read its fields. Failures are kept
 * as well: a file that does not parse stays in files_ with its error, and a template that failed
 * repeats its error lines to each later requester.
 */
#include "platform/data/PrefabLibrary.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/JsonFile.h"
#include "platform/data/SceneFileLoader.h"

namespace bistro::platform {

bool IsPrefabReference(const std::string& id) {
    return id.starts_with(kPrefabReferencePrefix);
}

std::string PrefabNameOf(const std::string& reference) {
    return IsPrefabReference(reference) ? reference.substr(kPrefabReferencePrefix.size())
                                        : reference;
}

namespace {
struct Statics {
    std::unique_ptr<PrefabLibrary> library;
};
}  // namespace

// The library is made on the first call for an application, and its folder is fixed then. Without
// a data folder the path is empty, which ListJsonFiles treats as no files.
PrefabLibrary& PrefabLibrary::Of(Application& app) {
    Statics& s = app.State<Statics>();
    if (!s.library) {
        s.library = std::make_unique<PrefabLibrary>(
            app, app.dataDir().empty() ? std::filesystem::path() : app.dataDir() / "prefabs",
            app.assets());
    }
    return *s.library;
}

PrefabLibrary::PrefabLibrary(Application& app, std::filesystem::path prefabsDir,
                             AssetDatabase& assets)
    : app_(app),
      dir_(std::move(prefabsDir)),
      assets_(assets),
      holder_(std::make_unique<Scene>(app, "PrefabTemplates", -1)) {}

// Defined here because the header only forward-declares Scene, and destroying holder_ needs the
// complete type.
PrefabLibrary::~PrefabLibrary() = default;

void PrefabLibrary::EnsureIndexed() {
    if (indexed_) return;
    indexed_ = true;
    for (const auto& path : ListJsonFiles(dir_)) {
        const std::string name = path.stem().string();
        // emplace keeps the first path. With a/Pad.json and b/Pad.json the sorted list makes the
        // one under a serve "Pad", and the other only yields an error line.
        auto [it, added] = paths_.emplace(name, path);
        if (!added) {
            indexErrors_.push_back(DisplayPath(path) + ": /: prefab name \"" + name +
                                   "\" is already used by " + DisplayPath(it->second));
        }
    }
}

// The returned pointer stays valid as more files are read: map nodes do not move, and no entry is
// erased. An unknown name is not stored.
const PrefabLibrary::File* PrefabLibrary::Find(const std::string& name) {
    if (auto f = files_.find(name); f != files_.end()) return &f->second;
    EnsureIndexed();
    auto p = paths_.find(name);
    if (p == paths_.end()) return nullptr;
    File file;
    file.fileName = DisplayPath(p->second);
    Result<Json> doc = ReadJsonFile(p->second);
    if (doc) {
        file.doc = std::move(*doc);
    } else {
        file.error = doc.error();
    }
    return &files_.emplace(name, std::move(file)).first->second;
}

std::vector<std::string> PrefabLibrary::Names() {
    EnsureIndexed();
    std::vector<std::string> out;
    for (const auto& [name, path] : paths_) out.push_back(name);
    return out;
}

const std::vector<std::string>& PrefabLibrary::indexErrors() {
    EnsureIndexed();
    return indexErrors_;
}

SceneObject* PrefabLibrary::Template(const std::string& name, LoadContext& requester) {
    if (auto t = templates_.find(name); t != templates_.end()) {
        for (const auto& e : t->second.errors) requester.AddErrorLine(e);
        return t->second.failed ? nullptr : t->second.root.Get();
    }
    // An unknown name leaves no template entry and adds no line to the requester; the overload
    // without a requester recognises the case by that.
    if (!Find(name)) return nullptr;
    // This reference must survive nested Template calls that add entries while fields are read,
    // which std::map guarantees.
    TemplateState& state = templates_[name];
    SceneFileLoader loader(*holder_, *this, assets_);
    SceneObject* root = loader.AddPrefab(name);
    // Known before its fields are read, so that the prefab (or another template it
    // refers to) may refer to this template.
    state.root = Ref<SceneObject>(root);
    loader.ReadFields();
    if (!root || loader.failed()) {
        state.failed = true;
        state.errors = loader.errors();
        for (const auto& e : state.errors) requester.AddErrorLine(e);
        return nullptr;
    }
    return root;
}

SceneObject* PrefabLibrary::Template(const std::string& name) {
    FileErrors errors(DisplayPath(dir_));
    SceneObject* root = Template(name, errors);
    if (!root && !errors.failed()) Log::Error("no prefab named \"{}\"", name);
    for (const auto& e : errors.errors()) Log::Error("{}", e);
    return root;
}

std::string PrefabLibrary::MissingMessage(const std::string& name) {
    // A file that was found can only have failed through its contents, hence the two wordings.
    return Find(name) ? "prefab \"" + name + "\" has errors" : "no prefab named \"" + name + "\"";
}

}  // namespace bistro::platform

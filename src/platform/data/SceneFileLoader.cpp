/*
 * Turns a parsed scene or prefab document into objects and components in the target scene, then
 * fills in the component fields. Pass one walks the JSON recursively, creating objects, applying
 * their plain properties at once and queueing a copy of each component's fields in pending_.
 * ReadFields drains that queue in order, so a later entry for the same component overwrites an
 * earlier one, and the rules then run on the final values. Faults are recorded with a JSON pointer
 * and building goes on where it can, so one run reports many of them.
 */
#include "platform/data/SceneFileLoader.h"

#include <algorithm>
#include <array>

#include "platform/core/MathCodecs.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFileContext.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"

namespace bistro::platform {

namespace {

// The closed list of members an object may have; anything else is reported as unknown. A member
// newly read in BuildObjectAtDepth must be added here too.
constexpr std::array<const char*, 12> kObjectKeys = {
    "id",       "name",  "active",     "layer",    "tag",    "position",
    "rotation", "scale", "components", "children", "prefab", "overrides"};
// Members of an override entry that would change the shape of the tree, not its values.
constexpr std::array<const char*, 5> kStructuralKeys = {"id", "components", "children", "prefab",
                                                        "overrides"};

template <std::size_t N>
bool OneOf(const std::array<const char*, N>& keys, const std::string& key) {
    return std::any_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; });
}

// Escaping keeps a key that contains '/' as one step of the pointer instead of splitting it into
// two.
std::string Child(const std::string& pointer, const std::string& key) {
    return pointer + "/" + EscapeJsonPointer(key);
}

// Pass one has already used "class" and "enabled", so they must not reach the field reader as if
// they were fields. Erasing by key needs a JSON object; both callers check for one first. A key
// that is absent is simply left out of account.
Json WithoutReserved(const Json& j) {
    Json fields = j;
    fields.erase("class");
    fields.erase("enabled");
    return fields;
}

}  // namespace

SceneFileLoader::SceneFileLoader(Scene& target, PrefabLibrary& prefabs, AssetDatabase& assets)
    : target_(target), prefabs_(prefabs), assets_(assets) {}

// Defined here because the header only forward-declares DataFileContext, and destroying the
// unique_ptrs in contexts_ needs the complete type.
SceneFileLoader::~SceneFileLoader() = default;

// A file that cannot be read gives one error line and leaves the target untouched. Later faults do
// not undo anything: objects built before or after them stay in the target, so the caller has to
// look at the returned lines.
std::vector<std::string> SceneFileLoader::BuildSceneFile(Scene& target,
                                                         const std::filesystem::path& file,
                                                         PrefabLibrary& prefabs,
                                                         AssetDatabase& assets) {
    Result<Json> doc = ReadJsonFile(file);
    if (!doc) return {doc.error()};
    SceneFileLoader loader(target, prefabs, assets);
    loader.AddScene(*doc, DisplayPath(file));
    loader.ReadFields();
    return loader.errors();
}

// Pending, Built and Source keep pointers to contexts. Each context is allocated on its own, so
// these pointers stay valid when contexts_ grows.
DataFileContext& SceneFileLoader::NewContext(std::string fileName) {
    contexts_.push_back(std::make_unique<DataFileContext>(std::move(fileName), prefabs_, assets_));
    return *contexts_.back();
}

// Two instances of one prefab have separate contexts with the same file name, so a fault in that
// prefab can be recorded twice in identical words; the repeats are dropped at the end.
std::vector<std::string> SceneFileLoader::errors() const {
    std::vector<std::string> out = loaderErrors_;
    for (const auto& c : contexts_) out.insert(out.end(), c->errors().begin(), c->errors().end());
    RemoveRepeatedLines(out);
    return out;
}

bool SceneFileLoader::failed() const {
    if (!loaderErrors_.empty()) return true;
    return std::any_of(contexts_.begin(), contexts_.end(),
                       [](const auto& c) { return c->failed(); });
}

// ---------------------------------------------------------------- pass one

void SceneFileLoader::AddScene(const Json& doc, const std::string& fileName) {
    DataFileContext& ctx = NewContext(fileName);
    if (!doc.is_object()) {
        ctx.Fail("", "expected a scene {\"objects\": [...]}, found " + JsonTypeName(doc));
        return;
    }
    // An unknown member is an error but does not stop the build, so faults inside "objects" are
    // still found in the same run.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "objects")
            ctx.Fail(Child("", it.key()), "unknown member \"" + it.key() + "\" of a scene");
    }
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
        ctx.Fail("/objects", "a scene needs its list of \"objects\"");
        return;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // The result is ignored on purpose: an object that could not be built has already been
        // reported, and its siblings are still built.
        BuildObject((*objects)[i], "/objects/" + std::to_string(i), ctx, nullptr, "");
    }
}

// There is no enclosing file to blame here, so a missing or unreadable prefab goes to
// loaderErrors_, whereas BuildInstance reports the same faults through the context of the file
// that asked for it.
SceneObject* SceneFileLoader::AddPrefab(const std::string& name) {
    const PrefabLibrary::File* file = prefabs_.Find(name);
    if (!file) {
        loaderErrors_.push_back("no prefab named \"" + name + "\"");
        return nullptr;
    }
    if (!file->doc) {
        loaderErrors_.push_back(file->error);
        return nullptr;
    }
    DataFileContext& ctx = NewContext(file->fileName);
    // While the name is on this stack, BuildInstance refuses a nested instance of the same prefab.
    // The pop after the build must match, or a later sibling instance would look like a cycle.
    building_.push_back(name);
    SceneObject* root = BuildObject(*file->doc, "", ctx, nullptr, name);
    building_.pop_back();
    return root;
}

// Guards the recursion and keeps objectDepth_ balanced whichever way BuildObjectAtDepth returns.
// With a limit of 64, the 64th nested level is built and the 65th is reported. A prefab instance
// takes two levels, one for the entry that names the prefab and one for the prefab's root,
// although only one object is created.
SceneObject* SceneFileLoader::BuildObject(const Json& j, const std::string& p, DataFileContext& ctx,
                                          Transform* parent, const std::string& defaultName) {
    if (objectDepth_ >= kMaxObjectDepth) {
        ctx.Fail(p, "objects nested deeper than the " + std::to_string(kMaxObjectDepth) +
                        " levels allowed (through children and prefabs)");
        return nullptr;
    }
    ++objectDepth_;
    SceneObject* built = BuildObjectAtDepth(j, p, ctx, parent, defaultName);
    --objectDepth_;
    return built;
}

// The order of steps matters: the object or the whole prefab instance comes first, then its id,
// properties, components and children, and overrides last. nullptr means no object was made for
// this entry; a fault in a single member or child is reported and the object is still returned.
SceneObject* SceneFileLoader::BuildObjectAtDepth(const Json& j, const std::string& p,
                                                 DataFileContext& ctx, Transform* parent,
                                                 const std::string& defaultName) {
    if (!j.is_object()) {
        ctx.Fail(p, "expected a scene object {\"id\", \"name\", \"components\", ...}, found " +
                        JsonTypeName(j));
        return nullptr;
    }
    const bool isInstance = j.contains("prefab");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!OneOf(kObjectKeys, it.key())) {
            ctx.Fail(Child(p, it.key()), "unknown member \"" + it.key() + "\" of a scene object");
        } else if (it.key() == "overrides" && !isInstance) {
            ctx.Fail(Child(p, it.key()),
                     "\"overrides\" apply to a prefab instance, which needs \"prefab\"");
        }
    }

    std::string id;
    // A bad id is reported and then treated as absent, so the object is still built but cannot be
    // referred to by id.
    if (auto it = j.find("id"); it != j.end()) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            ctx.Fail(p + "/id", "expected an id string, found " + JsonTypeName(*it));
        } else if (it->get_ref<const std::string&>().find('/') != std::string::npos) {
            ctx.Fail(p + "/id", "an id cannot contain '/' (it reaches inside prefab instances)");
        } else if (IsPrefabReference(it->get<std::string>())) {
            ctx.Fail(p + "/id", "an id cannot start with \"prefab:\" (it names a prefab template)");
        } else {
            id = it->get<std::string>();
        }
    }

    SceneObject* o = nullptr;
    DataFileContext* instance = nullptr;
    std::string prefab;
    if (isInstance) {
        const Json& pj = *j.find("prefab");
        if (!pj.is_string()) {
            ctx.Fail(p + "/prefab", "expected a prefab name, found " + JsonTypeName(pj));
            return nullptr;
        }
        prefab = pj.get<std::string>();
        o = BuildInstance(prefab, p, ctx, parent, instance);
        if (!o) return nullptr;
    } else {
        // A prefab's root is named after its prefab; other objects after their id.
        std::string name = !defaultName.empty() ? defaultName : !id.empty() ? id : "Object";
        // Only a string is taken here. A "name" of another type leaves the fallback name in place
        // and is reported by ApplyProperty below.
        if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
        o = target_.CreateObject(name, parent);
    }
    // For an instance, this gives the prefab's root an id in the enclosing file, apart from any id
    // it has in the prefab's own file.
    if (!id.empty()) ctx.AddId(id, o, p + "/id");

    // An instance's root already carries the prefab's values at this point, so those written
    // beside "prefab" replace them, and members not written keep what the prefab set.
    for (const char* key : {"name", "active", "layer", "tag", "position", "rotation", "scale"}) {
        if (auto it = j.find(key); it != j.end()) ApplyProperty(*o, key, *it, Child(p, key), ctx);
    }
    // On an instance, these components are added to the ones the prefab gave its root; they do not
    // replace them.
    if (auto c = j.find("components"); c != j.end())
        BuildComponents(*c, p + "/components", ctx, *o);
    if (auto c = j.find("children"); c != j.end()) {
        if (!c->is_array()) {
            ctx.Fail(p + "/children", "expected a list of objects, found " + JsonTypeName(*c));
        } else {
            for (std::size_t i = 0; i < c->size(); ++i) {
                BuildObject((*c)[i], p + "/children/" + std::to_string(i), ctx, &o->transform(),
                            "");
            }
        }
    }
    // Without an id the instance's inner ids are not added to this file's context. Overrides work
    // all the same, because ApplyOverrides looks them up in the instance's own context.
    if (instance) {
        if (!id.empty()) ctx.AddInstanceIds(id, *instance);
        if (auto ov = j.find("overrides"); ov != j.end()) {
            ApplyOverrides(*ov, p + "/overrides", ctx, *instance, prefab);
        }
    }
    return o;
}

// Builds the prefab's document under the given parent with a fresh context, and hands that context
// back through instance so the caller can link ids and apply overrides. instance is left unset on
// the early returns.
SceneObject* SceneFileLoader::BuildInstance(const std::string& prefab, const std::string& p,
                                            DataFileContext& ctx, Transform* parent,
                                            DataFileContext*& instance) {
    // If A holds B and B holds A, building_ is {A, B} when A comes up again, and the search finds
    // it. Two instances of A side by side are fine, since the first is popped before the second
    // starts.
    if (std::find(building_.begin(), building_.end(), prefab) != building_.end()) {
        ctx.Fail(p + "/prefab", "prefab \"" + prefab + "\" contains itself");
        return nullptr;
    }
    const PrefabLibrary::File* file = prefabs_.Find(prefab);
    if (!file) {
        ctx.Fail(p + "/prefab", "no prefab named \"" + prefab + "\"");
        return nullptr;
    }
    if (!file->doc) {
        ctx.AddErrorLine(file->error);
        return nullptr;
    }
    // Each instance has its own ids, so that its references point at its own objects.
    DataFileContext& inner = NewContext(file->fileName);
    building_.push_back(prefab);
    SceneObject* root = BuildObject(*file->doc, "", inner, parent, prefab);
    building_.pop_back();
    instance = &inner;
    return root;
}

// Each entry stands alone: a faulty one is reported and skipped, and the rest are still added.
// Fields are only queued here, because they may refer to objects that do not exist yet.
void SceneFileLoader::BuildComponents(const Json& list, const std::string& p, DataFileContext& ctx,
                                      SceneObject& o) {
    if (!list.is_array()) {
        ctx.Fail(p, "expected a list of components, found " + JsonTypeName(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string cp = p + "/" + std::to_string(i);
        const Json& cj = list[i];
        if (!cj.is_object()) {
            ctx.Fail(cp, "expected a component {\"class\", ...fields}, found " + JsonTypeName(cj));
            continue;
        }
        auto c = cj.find("class");
        if (c == cj.end() || !c->is_string()) {
            ctx.Fail(cp + "/class", "a component needs its \"class\" name");
            continue;
        }
        const std::string& clsName = c->get_ref<const std::string&>();
        const ClassInfo* cls = ClassRegistry::Global().Find(clsName);
        if (!cls || !cls->isComponent) {
            ctx.Fail(cp + "/class", cls ? "\"" + clsName + "\" is not a component class"
                                        : "unknown component class \"" + clsName + "\"");
            continue;
        }
        // A component is enabled unless the file says false; a value that is not a boolean is
        // reported and leaves it enabled.
        bool enabled = true;
        if (auto e = cj.find("enabled"); e != cj.end()) {
            if (e->is_boolean()) {
                enabled = e->get<bool>();
            } else {
                ctx.Fail(cp + "/enabled", "expected true or false, found " + JsonTypeName(*e));
            }
        }
        Component* comp = o.AddComponent(cls->createComponent(), cls->executionOrder);
        if (!enabled) comp->SetEnabled(false);
        // The size before the push is the position the new entry will get. An index is stored
        // rather than a pointer because built_ may move its elements as it grows.
        builtIndex_[comp] = built_.size();
        built_.push_back(Built{comp, cls, &ctx, cp, false, {}});
        pending_.push_back(Pending{comp, cls, WithoutReserved(cj), cp, &ctx});
    }
}

// NotAProperty tells ApplyOverrides to try the key as a component class. Bad means the fault is
// already reported, so callers add no message of their own. Values are read into locals first, so
// a failed read leaves the object as it was.
SceneFileLoader::Property SceneFileLoader::ApplyProperty(SceneObject& o, const std::string& key,
                                                         const Json& v, const std::string& p,
                                                         DataFileContext& ctx) {
    if (key == "name" || key == "tag") {
        std::string s;
        if (!FieldCodec<std::string>::Read(v, s, ctx, p)) return Property::Bad;
        if (key == "name") {
            o.SetName(std::move(s));
        } else {
            o.tag = std::move(s);
        }
    } else if (key == "active") {
        bool b = true;
        if (!FieldCodec<bool>::Read(v, b, ctx, p)) return Property::Bad;
        o.SetActive(b);
    } else if (key == "layer") {
        int layer = 0;
        if (!FieldCodec<int>::Read(v, layer, ctx, p)) return Property::Bad;
        // Both ends are allowed: 31 is stored, while 32 is reported and the object keeps its
        // previous layer.
        if (layer < 0 || layer > 31) {
            ctx.Fail(p, "a layer is 0 to 31, found " + std::to_string(layer));
            return Property::Bad;
        }
        o.layer = layer;
    } else if (key == "position" || key == "scale") {
        glm::vec3 value(0.0f);
        if (!FieldCodec<glm::vec3>::Read(v, value, ctx, p)) return Property::Bad;
        if (key == "position") {
            o.transform().SetLocalPosition(value);
        } else {
            o.transform().SetLocalScale(value);
        }
    } else if (key == "rotation") {
        // glm takes w first, so this is the identity rotation.
        glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
        if (!FieldCodec<glm::quat>::Read(v, q, ctx, p)) return Property::Bad;
        o.transform().SetLocalRotation(q);
    } else {
        return Property::NotAProperty;
    }
    return Property::Applied;
}

// Ids are looked up in the instance's context, but faults are reported through ctx, since the
// override text stands in the enclosing file.
void SceneFileLoader::ApplyOverrides(const Json& overrides, const std::string& p,
                                     DataFileContext& ctx, DataFileContext& instance,
                                     const std::string& prefab) {
    if (!overrides.is_object()) {
        ctx.Fail(p,
                 "expected an object of overrides by inner id, found " + JsonTypeName(overrides));
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& innerId = it.key();
        const std::string ip = Child(p, innerId);
        SceneObject* target = instance.FindId(innerId);
        if (!target) {
            std::string message = "prefab \"" + prefab;
            message += "\" has no object with id \"";
            message += innerId;
            message += "\"";
            ctx.Fail(ip, message);
            continue;
        }
        if (!it->is_object()) {
            ctx.Fail(ip, "expected an object of properties and components to override, found " +
                             JsonTypeName(*it));
            continue;
        }
        for (auto m = it->begin(); m != it->end(); ++m) {
            const std::string& key = m.key();
            const std::string mp = Child(ip, key);
            // Keys are tried as object property, then structural member, then component class:
            // "layer" is applied at once, "children" is refused, and anything else must name a
            // component class.
            if (ApplyProperty(*target, key, *m, mp, ctx) != Property::NotAProperty) continue;
            if (OneOf(kStructuralKeys, key)) {
                ctx.Fail(mp, "\"" + key + "\" cannot be overridden");
                continue;
            }
            const ClassInfo* named = ClassRegistry::Global().Find(key);
            if (!named || !named->isComponent) {
                ctx.Fail(
                    mp, "unknown component class \"" + key + "\" (or object property) to override");
                continue;
            }
            Component* comp = nullptr;
            // The first match wins, so when an object has two components of the named class, an
            // override reaches only the first.
            for (const auto& c : target->components()) {
                if (named->isInstance(*c)) {
                    comp = c.get();
                    break;
                }
            }
            if (!comp) {
                std::string message = "object \"" + innerId;
                message += "\" of prefab \"";
                message += prefab;
                message += "\" has no ";
                message += key;
                ctx.Fail(mp, message);
                continue;
            }
            if (!m->is_object()) {
                ctx.Fail(mp, "expected an object of " + key + " fields, found " + JsonTypeName(*m));
                continue;
            }
            if (auto e = m->find("enabled"); e != m->end()) {
                if (e->is_boolean()) {
                    // Takes effect at once instead of being queued. Inner files are built before
                    // the files that enclose them, so the outermost override still has the last
                    // word.
                    comp->SetEnabled(e->get<bool>());
                } else {
                    ctx.Fail(mp + "/enabled", "expected true or false, found " + JsonTypeName(*e));
                }
            }
            // Read with the component's own class: the override may name a base class.
            auto b = builtIndex_.find(comp);
            // A component that this loader did not create has no entry in builtIndex_, so the
            // class named by the key is used.
            const ClassInfo* cls = b != builtIndex_.end() ? built_[b->second].cls : named;
            pending_.push_back(Pending{comp, cls, WithoutReserved(*m), mp, &ctx});
        }
    }
}

// ---------------------------------------------------------------- pass two

void SceneFileLoader::ReadFields() {
    // Takes the queue out of the member, so entries are read once even if ReadFields is called
    // again. If a prefab sets a field to 3 and an override sets it to 5, the prefab's entry was
    // queued first, so the field ends at 5 and its source is the override.
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (auto& pd : pending) {
        const bool ok = pd.cls->ReadFields(pd.component, pd.fields, *pd.ctx, pd.pointer);
        auto b = builtIndex_.find(pd.component);
        // Fields of a component without a Built entry are still read, but no sources are kept for
        // it and no rules are checked.
        if (b == builtIndex_.end()) continue;
        Built& built = built_[b->second];
        // Set and never reset, so one failed layer excludes the component from the rules even if a
        // later layer reads well.
        if (!ok) built.readFailed = true;
        for (auto it = pd.fields.begin(); it != pd.fields.end(); ++it) {
            built.sources[it.key()] = Source{pd.ctx, Child(pd.pointer, it.key())};
        }
    }
    CheckRules();
}

void SceneFileLoader::CheckRules() {
    for (auto& b : built_) {
        // A rule on half-read values would only repeat the read error.
        if (b.readFailed) continue;
        for (const auto& rule : b.cls->rules) {
            if (rule.check(b.component)) continue;
            // A rule without a field concerns the component as a whole and is reported at the
            // component's own entry.
            if (rule.field.empty()) {
                b.ctx->Fail(b.pointer, rule.message);
                continue;
            }
            // The starting guess serves a field that no file wrote, such as one whose default
            // breaks a rule; the pointer then shows where it would stand in the component's entry.
            Source where{b.ctx, Child(b.pointer, rule.field)};
            if (auto s = b.sources.find(rule.field); s != b.sources.end()) where = s->second;
            where.ctx->Fail(where.pointer, rule.field + " " + rule.message);
        }
    }
    // The next ReadFields will check only components built after this. The contexts and their
    // errors are kept for errors() and failed().
    built_.clear();
    builtIndex_.clear();
}

}  // namespace bistro::platform

/*
 * Carries out what class descriptions promise: reading JSON members into fields, copying fields,
 * checking rules and finding classes by name or type. Loading goes through ReadFields, then
 * CheckRules, and both report into the LoadContext, which gathers lines instead of stopping at the
 * first. The registry owns each ClassInfo through its name map; the type map only points at the
 * same objects.
 */
#include "platform/core/Reflection.h"

#include <cmath>

namespace bistro::platform {

void LoadContext::Fail(const std::string& pointer, const std::string& message) {
    // Messages quote the data's own texts; a long one is cut, so that one line stays a line.
    errors_.push_back(fileName() + ": " + (pointer.empty() ? "/" : Excerpt(pointer, 400)) + ": " +
                      Excerpt(message, 400));
}

void LoadContext::AddErrorLine(std::string line) {
    errors_.push_back(std::move(line));
}

std::string LoadContext::MissingObjectMessage(const std::string& id) const {
    return "no object with id \"" + id + "\" in this file";
}

std::string LoadContext::MissingAssetMessage(const std::string& name) const {
    return "no asset named \"" + name + "\"";
}

std::string NumberText(const Json& j) {
    return j.is_number() ? j.dump() : JsonTypeName(j);
}

std::string FieldRange::Text() const {
    const auto number = [](double v) {
        // Whole values lose their decimals, so 1.0 prints as 1 and 0.5 stays 0.5. The 1e18 bound
        // keeps the cast within long long.
        return v == std::floor(v) && std::abs(v) < 1e18 ? std::to_string(static_cast<long long>(v))
                                                        : Json(v).dump();
    };
    return "a value from " + number(min) + " to " + number(max);
}

bool FieldCodec<std::string>::Read(const Json& j, std::string& out, LoadContext& ctx,
                                   const std::string& p) {
    if (!j.is_string()) {
        ctx.Fail(p, "expected a string, found " + JsonTypeName(j));
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// The pointer leads into the fields vector, so adding a field can invalidate it. If a name was
// described twice, the first entry wins.
const FieldInfo* ClassInfo::FindField(const std::string& n) const {
    for (const auto& f : fields) {
        if (f.name == n) return &f;
    }
    return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(const std::string& n) const {
    for (const auto& m : methods) {
        if (m.name == n) return &m;
    }
    return nullptr;
}

// Walks the JSON's members, not the class's fields, so a field the data omits keeps the value obj
// already had. The object behind obj must be of the described class, because the readers cast the
// void pointer without a check. On false, the members that were read well have still been stored.
bool ClassInfo::ReadFields(void* obj, const Json& j, LoadContext& ctx,
                           const std::string& pointer) const {
    if (!j.is_object()) {
        ctx.Fail(pointer, "expected an object of " + name + " fields, found " + JsonTypeName(j));
        return false;
    }
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string p = pointer + "/" + EscapeJsonPointer(it.key());
        const FieldInfo* f = FindField(it.key());
        if (!f) {
            ctx.Fail(p, "unknown field \"" + it.key() + "\" of " + name);
            ok = false;
            continue;
        }
        // The read stands left of ok on purpose: the other way round, the first failure would skip
        // every later member and hide its errors.
        ok = f->read(obj, it.value(), ctx, p) && ok;
    }
    return ok;
}

// Only described fields are copied; whatever else dst holds stays. The context lets reference
// fields point at the copies.
void ClassInfo::CopyFields(const void* src, void* dst, CloneContext& ctx) const {
    for (const auto& f : fields) f.copy(src, dst, ctx);
}

bool ClassInfo::CheckRules(const void* obj, LoadContext& ctx, const std::string& pointer) const {
    bool ok = true;
    for (const auto& r : rules) {
        if (r.check(obj)) continue;
        ok = false;
        // A rule on the whole object reports its message alone. One on a field puts the name in
        // front, as in "fakeLoadEnd must be below 1", and points at that member.
        if (r.field.empty()) {
            ctx.Fail(pointer, r.message);
        } else {
            ctx.Fail(pointer + "/" + EscapeJsonPointer(r.field), r.field + " " + r.message);
        }
    }
    return ok;
}

ClassRegistry& ClassRegistry::Global() {
    // Created on the first call, so code that registers classes during static initialisation finds
    // it ready.
    static ClassRegistry registry;
    return registry;
}

ClassInfo& ClassRegistry::Insert(ClassInfo info) {
    // On the heap so that its address survives rehashing of the maps: callers go on to fill in the
    // fields through the returned reference, and the type map keeps a raw pointer.
    auto owned = std::make_unique<ClassInfo>(std::move(info));
    ClassInfo* raw = owned.get();
    byType_[raw->type] = raw;
    byName_[raw->name] = std::move(owned);
    return *raw;
}

const ClassInfo* ClassRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::ClassOf(const Object& object) const {
    if (const ClassInfo* exact = Find(std::type_index(typeid(object)))) return exact;
    // Nearest registered base: the registered class with the most specific match wins,
    // approximated by the one with the most fields among those the object is an instance of.
    const ClassInfo* best = nullptr;
    for (const auto& [name, info] : byName_) {
        // Records have no isInstance and are passed over. If an object's own class is unregistered
        // and it derives from registered classes with 2 and 5 fields, the one with 5 is chosen;
        // with no match the result is null.
        if (info->isInstance && info->isInstance(object)) {
            if (!best || info->fields.size() > best->fields.size()) best = info.get();
        }
    }
    return best;
}

// The order is the hash map's, so a caller that needs a stable listing must sort it. The pointers
// stay owned by the registry.
std::vector<const ClassInfo*> ClassRegistry::All() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : byName_) out.push_back(info.get());
    return out;
}

}  // namespace bistro::platform

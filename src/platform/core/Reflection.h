#pragma once
// The reflection registry: each component, asset and record class describes its fields
// and callable methods once; the data loader, the validator, Instantiate (cloning) and
// designer-wired call lists all use that description.
//
// A class describes itself with a template, so derived classes can reuse the base's list:
//
//   struct Spawner : Component {
//       static constexpr const char* kClassName = "Spawner";
//       int count = 3;
//       Ref<SceneObject> target;
//       void Spawn();
//       template <class B> static void Describe(B& b) {
//           b.Field("count", &Spawner::count);
//           b.Field("target", &Spawner::target);
//           b.Method("Spawn", &Spawner::Spawn);
//       }
//   };
//   ClassRegistry::Global().AddComponent<Spawner>();
//
// Plain records (structs used as field types) only need Describe.
//
// Headers that declare described classes include only platform/core/Describe.h. This header,
// with nlohmann/json, and the codec headers of the field types (MathCodecs.h, ColorCodec.h,
// CallListCodec.h, ...) belong in the files that register classes or read data.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/JsonNames.h"
#include "platform/data/BoundedJson.h"

namespace bistro::platform {

class Component;
class SceneObject;

// What a loader offers field readers: object ids of the file, assets by name, and
// error collection. Every error names the file, the JSON pointer and the field.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual const std::string& fileName() const = 0;
    // An object of the file (or scene) being loaded, by its id; nullptr when unknown.
    virtual SceneObject* ResolveObject(const std::string& id) = 0;
    // A data asset by name, loading it if needed; nullptr when missing.
    virtual Asset* ResolveAsset(const std::string& name) = 0;

    void Fail(const std::string& pointer, const std::string& message);
    // An error line that already names its own file: a fault of another file (a prefab,
    // an asset) met while loading this one.
    void AddErrorLine(std::string line);
    // What a field reports when ResolveObject or ResolveAsset finds nothing.
    virtual std::string MissingObjectMessage(const std::string& id) const;
    virtual std::string MissingAssetMessage(const std::string& name) const;
    const std::vector<std::string>& errors() const { return errors_; }
    bool failed() const { return !errors_.empty(); }

private:
    std::vector<std::string> errors_;
};

// Instantiate: references into the copied tree point at the copies.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    virtual Object* Remap(Object* original) = 0;
};

struct MethodInfo {
    std::string name;
    ArgType argType = ArgType::None;
    std::function<void(void* self, const CallArg& arg)> invoke;
};

struct FieldInfo {
    std::string name;
    // Reads json into the field of obj; false (with ctx.Fail) on bad data.
    std::function<bool(void* obj, const Json& j, LoadContext& ctx, const std::string& pointer)>
        read;
    std::function<void(const void* src, void* dst, CloneContext& ctx)> copy;
};

// A data rule: a condition on a loaded object that would otherwise crash at run time.
// Checked after the fields are read; `field` names the field the message is about
// (empty for the object as a whole).
struct RuleInfo {
    std::string field;
    std::string message;
    std::function<bool(const void* obj)> check;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    int executionOrder = 0;
    bool isComponent = false;
    bool isAsset = false;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Asset>()> createAsset;
    // True when the object is of this class or derives from it.
    std::function<bool(const Object&)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RuleInfo> rules;

    const FieldInfo* FindField(const std::string& n) const;
    const MethodInfo* FindMethod(const std::string& n) const;
    // Reads every member of a JSON object into obj; unknown members are errors.
    bool ReadFields(void* obj, const Json& j, LoadContext& ctx, const std::string& pointer) const;
    void CopyFields(const void* src, void* dst, CloneContext& ctx) const;
    // Every failing rule is an error at pointer/field; false when any failed.
    bool CheckRules(const void* obj, LoadContext& ctx, const std::string& pointer) const;
};

class ClassRegistry {
public:
    static ClassRegistry& Global();

    template <class T>
    ClassInfo& AddComponent(std::string name = T::kClassName);
    template <class T>
    ClassInfo& AddAsset(std::string name = T::kClassName);
    // Records are described but not created by name.
    template <class T>
    const ClassInfo& Record();

    const ClassInfo* Find(const std::string& name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class T>
    const ClassInfo* Of() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered class of an object's dynamic type, or of its nearest registered base.
    const ClassInfo* ClassOf(const Object& object) const;
    std::vector<const ClassInfo*> All() const;

private:
    ClassInfo& Insert(ClassInfo info);
    std::unordered_map<std::string, std::unique_ptr<ClassInfo>> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

// ------------------------------------------------------------------ field codecs
// FieldCodec<T> (declared in Describe.h) reads a JSON value into T and copies T for
// Instantiate. The codecs of curves, colours, vectors, call lists and material references
// live in the *Codec.h headers beside those types.

// "2147483647", "1e+39": a number as an error line shows it.
std::string NumberText(const Json& j);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static bool Read(const Json& j, T& out, LoadContext& ctx, const std::string& p) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) {
                ctx.Fail(p, "expected true or false, found " + JsonTypeName(j));
                return false;
            }
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) {
                ctx.Fail(p, "expected a whole number, found " + JsonTypeName(j));
                return false;
            }
            // Converted only when it fits: a wrapped value would pass for a sound one.
            const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>())
                                                     : std::in_range<T>(j.get<std::int64_t>());
            if (!fits) {
                ctx.Fail(p, "expected a whole number from " +
                                std::to_string(std::numeric_limits<T>::lowest()) + " to " +
                                std::to_string(std::numeric_limits<T>::max()) + ", found " +
                                NumberText(j));
                return false;
            }
            out = j.get<T>();
        } else {
            if (!j.is_number()) {
                ctx.Fail(p, "expected a number, found " + JsonTypeName(j));
                return false;
            }
            const double d = j.get<double>();
            if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
                ctx.Fail(p, "the number " + NumberText(j) + " is beyond the range of a " +
                                (sizeof(T) == sizeof(float) ? "float" : "double"));
                return false;
            }
            out = static_cast<T>(d);
        }
        return true;
    }
    static void Copy(const T& s, T& d, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, LoadContext& ctx, const std::string& p);
    static void Copy(const std::string& s, std::string& d, CloneContext&) { d = s; }
};

// Enums: one of the names of EnumNames<E> (Describe.h), or the number of one of them. Any
// other number would index past the end of what the enum names.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(EnumNames<E>::kHasNames,
                  "an enum read from data needs its EnumNames specialisation");
    static bool Read(const Json& j, E& out, LoadContext& ctx, const std::string& p) {
        using U = std::underlying_type_t<E>;
        const auto values = EnumNames<E>::Values();
        if (j.is_number_integer()) {
            const bool fits = j.is_number_unsigned() ? std::in_range<U>(j.get<std::uint64_t>())
                                                     : std::in_range<U>(j.get<std::int64_t>());
            for (const auto& [name, value] : values) {
                if (fits && static_cast<U>(value) == j.get<U>()) {
                    out = value;
                    return true;
                }
            }
            ctx.Fail(p, "no value " + NumberText(j) + " (one of: " + AllNames(values) + ")");
            return false;
        }
        if (j.is_string()) {
            for (const auto& [name, value] : values) {
                if (j.get_ref<const std::string&>() == name) {
                    out = value;
                    return true;
                }
            }
            ctx.Fail(p, "unknown value \"" + Excerpt(j.get_ref<const std::string&>()) +
                            "\" (one of: " + AllNames(values) + ")");
            return false;
        }
        ctx.Fail(p, "expected an enum value, found " + JsonTypeName(j));
        return false;
    }
    static void Copy(const E& s, E& d, CloneContext&) { d = s; }

private:
    template <class V>
    static std::string AllNames(const V& values) {
        std::string all;
        for (const auto& [name, value] : values) {
            all += (all.empty() ? "" : ", ") + std::string(name);
        }
        return all;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, LoadContext& ctx, const std::string& p) {
        if (!j.is_array()) {
            ctx.Fail(p, "expected a list, found " + JsonTypeName(j));
            return false;
        }
        std::vector<T> v(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ok = FieldCodec<T>::Read(j[i], v[i], ctx, p + "/" + std::to_string(i)) && ok;
        }
        if (ok) out = std::move(v);
        return ok;
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, CloneContext& ctx) {
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(s[i], d[i], ctx);
    }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Read(const Json& j, std::array<T, N>& out, LoadContext& ctx, const std::string& p) {
        if (!j.is_array() || j.size() != N) {
            ctx.Fail(p, "expected a list of exactly " + std::to_string(N) + " values, found " +
                            JsonTypeName(j) +
                            (j.is_array() ? " of " + std::to_string(j.size()) : ""));
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < N; ++i)
            ok = FieldCodec<T>::Read(j[i], out[i], ctx, p + "/" + std::to_string(i)) && ok;
        return ok;
    }
    static void Copy(const std::array<T, N>& s, std::array<T, N>& d, CloneContext& ctx) {
        for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::Copy(s[i], d[i], ctx);
    }
};

// Described records (plain structs with Describe) read from a JSON object.
template <class T>
struct FieldCodec<T, std::enable_if_t<Described<T> && !std::is_base_of_v<Object, T>>> {
    static bool Read(const Json& j, T& out, LoadContext& ctx, const std::string& p) {
        const ClassInfo& info = ClassRegistry::Global().Record<T>();
        return info.ReadFields(&out, j, ctx, p) && info.CheckRules(&out, ctx, p);
    }
    static void Copy(const T& s, T& d, CloneContext& ctx) {
        ClassRegistry::Global().Record<T>().CopyFields(&s, &d, ctx);
    }
};

// References to scene objects and components: the id of an object of the same file.
// A component reference resolves to the first component of that class on the object.
template <class T>
struct FieldCodec<Ref<T>,
                  std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_base_of_v<Asset, T>>> {
    static bool Read(const Json& j, Ref<T>& out, LoadContext& ctx, const std::string& p) {
        if (j.is_null()) {
            out = Ref<T>();
            return true;
        }
        if (!j.is_string()) {
            ctx.Fail(p, "expected an object id, found " + JsonTypeName(j));
            return false;
        }
        SceneObject* o = ctx.ResolveObject(j.get<std::string>());
        if (!o) {
            ctx.Fail(p, ctx.MissingObjectMessage(j.get<std::string>()));
            return false;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            out = Ref<T>(o);
        } else {
            T* c = o->GetComponent<T>();
            if (!c) {
                ctx.Fail(p, "object \"" + j.get<std::string>() +
                                "\" has no component of the expected class");
                return false;
            }
            out = Ref<T>(c);
        }
        return true;
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, CloneContext& ctx) {
        T* t = s.Get();
        d = t ? Ref<T>(static_cast<T*>(ctx.Remap(t))) : Ref<T>();
    }
};

// Data assets by name.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static bool Read(const Json& j, T*& out, LoadContext& ctx, const std::string& p) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            ctx.Fail(p, "expected an asset name, found " + JsonTypeName(j));
            return false;
        }
        Asset* a = ctx.ResolveAsset(j.get<std::string>());
        if (!a) {
            ctx.Fail(p, ctx.MissingAssetMessage(j.get<std::string>()));
            return false;
        }
        T* t = dynamic_cast<T*>(a);
        if (!t) {
            const ClassInfo* actual = ClassRegistry::Global().ClassOf(*a);
            ctx.Fail(p, "asset \"" + j.get<std::string>() + "\" is a " +
                            (actual ? actual->name : "?") + ", not the expected class");
            return false;
        }
        out = t;
        return true;
    }
    static void Copy(T* const& s, T*& d, CloneContext&) { d = s; }
};

// ------------------------------------------------------------------ builders

namespace detail {
template <class F>
struct MethodTraits;
template <class C, class R>
struct MethodTraits<R (C::*)()> {
    using Class = C;
    static constexpr ArgType kArg = ArgType::None;
    using Arg = void;
};
template <class C, class R, class A>
struct MethodTraits<R (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
    static constexpr ArgType kArg = std::is_same_v<Arg, bool>          ? ArgType::Bool
                                    : std::is_same_v<Arg, int>         ? ArgType::Int
                                    : std::is_same_v<Arg, float>       ? ArgType::Float
                                    : std::is_same_v<Arg, std::string> ? ArgType::String
                                    : kIsObjectPointer<Arg>            ? ArgType::Object
                                                                       : ArgType::None;
    static_assert(
        kArg != ArgType::None,
        "a wired method takes no argument or one bool, int, float, string or object pointer");
};
template <class A>
A ArgAs(const CallArg& a) {
    if constexpr (kIsObjectPointer<A>) {
        Object* const* o = std::get_if<Object*>(&a);
        return o ? dynamic_cast<A>(*o) : nullptr;
    } else {
        if (const A* v = std::get_if<A>(&a)) return *v;
        if constexpr (std::is_same_v<A, float>) {
            if (const int* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        }
        return A{};
    }
}
}  // namespace detail

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M, class C>
    ClassBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        M T::*m = member;
        FieldInfo f;
        f.name = name;
        f.read = [m](void* obj, const Json& j, LoadContext& ctx, const std::string& p) {
            return FieldCodec<M>::Read(j, static_cast<T*>(obj)->*m, ctx, p);
        };
        f.copy = [m](const void* src, void* dst, CloneContext& ctx) {
            FieldCodec<M>::Copy(static_cast<const T*>(src)->*m, static_cast<T*>(dst)->*m, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A number field with the range its data may give it, for a value that sizes memory or
    // work (a pool, a capacity) or that later sums would carry past the type's range.
    template <class M, class C>
    ClassBuilder& Field(const char* name, M C::*member, FieldRange range) {
        static_assert(std::is_arithmetic_v<M> && !std::is_same_v<M, bool>,
                      "a range is for a number field");
        Field(name, member);
        M T::*m = member;
        info_.fields.back().read = [m, range](void* obj, const Json& j, LoadContext& ctx,
                                              const std::string& p) {
            M value{};
            if (!FieldCodec<M>::Read(j, value, ctx, p)) return false;
            if (!range.Holds(static_cast<double>(value))) {
                ctx.Fail(p, "expected " + range.Text() + ", found " + NumberText(j));
                return false;
            }
            static_cast<T*>(obj)->*m = value;
            return true;
        };
        return *this;
    }

    template <class F>
    ClassBuilder& Method(const char* name, F method) {
        using Tr = detail::MethodTraits<F>;
        static_assert(std::is_base_of_v<typename Tr::Class, T>);
        MethodInfo mi;
        mi.name = name;
        mi.argType = Tr::kArg;
        mi.invoke = [method](void* self, const CallArg& arg) {
            T* t = static_cast<T*>(self);
            if constexpr (std::is_void_v<typename Tr::Arg>) {
                (void)arg;
                (t->*method)();
            } else if constexpr (detail::kIsObjectPointer<typename Tr::Arg>) {
                // An object of another class (or none) is not this method's to handle.
                if (auto* o = detail::ArgAs<typename Tr::Arg>(arg)) (t->*method)(o);
            } else {
                (t->*method)(detail::ArgAs<typename Tr::Arg>(arg));
            }
        };
        info_.methods.push_back(std::move(mi));
        return *this;
    }

    // A data rule, checked after the fields are read, at load and by `bistro check`:
    //   b.Rule("fakeLoadEnd", "must be below 1", [](const T& t) { return t.fakeLoadEnd < 1; });
    template <class F>
    ClassBuilder& Rule(const char* field, const char* message, F check) {
        RuleInfo r;
        r.field = field;
        r.message = message;
        r.check = [check](const void* obj) {
            return static_cast<bool>(check(*static_cast<const T*>(obj)));
        };
        info_.rules.push_back(std::move(r));
        return *this;
    }

    ClassInfo& info() { return info_; }

private:
    ClassInfo& info_;
};

template <class T>
void DescribeInto(ClassInfo& info) {
    if constexpr (Described<T>) {
        ClassBuilder<T> b(info);
        T::template Describe<ClassBuilder<T>>(b);
    }
}

template <class T>
ClassInfo& ClassRegistry::AddComponent(std::string name) {
    if (const ClassInfo* existing = Find(std::type_index(typeid(T))))
        return const_cast<ClassInfo&>(*existing);
    ClassInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.executionOrder = T::kExecutionOrder;
    info.isComponent = true;
    info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
    info.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    ClassInfo& stored = Insert(std::move(info));
    DescribeInto<T>(stored);
    return stored;
}

template <class T>
ClassInfo& ClassRegistry::AddAsset(std::string name) {
    if (const ClassInfo* existing = Find(std::type_index(typeid(T))))
        return const_cast<ClassInfo&>(*existing);
    ClassInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.isAsset = true;
    info.createAsset = [] { return std::unique_ptr<Asset>(new T()); };
    info.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    ClassInfo& stored = Insert(std::move(info));
    DescribeInto<T>(stored);
    return stored;
}

template <class T>
const ClassInfo& ClassRegistry::Record() {
    if (const ClassInfo* existing = Find(std::type_index(typeid(T)))) return *existing;
    ClassInfo info;
    info.name = typeid(T).name();
    info.type = typeid(T);
    ClassInfo& stored = Insert(std::move(info));
    DescribeInto<T>(stored);
    return stored;
}

}  // namespace bistro::platform

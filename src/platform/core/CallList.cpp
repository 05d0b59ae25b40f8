/*
 * Turns a designer's JSON entry into a WiredCall, runs it when its list is raised, and re-aims it
 * when its owner is cloned. Reading does the lookups by id, class and method name once and reports
 * the first problem with its path, so that a run needs only the stored refs and method pointer. A
 * set method pointer means a component call; a null one means the call acts on the object itself
 * through objectMethod. The refs do not keep their targets alive, so each run checks its target
 * again.
 */
#include "platform/core/CallList.h"

#include "platform/core/CallListCodec.h"
#include "platform/core/Log.h"

namespace bistro::platform {
namespace detail {

// A fixed argument wins over the one the list was raised with: a CallList<bool> raised with true
// still passes false to a call whose "arg" is false.
void InvokeWired(const WiredCall& call, const CallArg& runtimeArg) {
    const CallArg& arg = call.hasArg ? call.arg : runtimeArg;
    if (call.method) {
        Component* c = call.component.Get();
        if (!c) return;  // target destroyed since load: nothing to call
        call.method->invoke(c, arg);
        return;
    }
    SceneObject* o = call.object.Get();
    if (!o) return;
    if (call.objectMethod == "SetActive") {
        const bool* b = std::get_if<bool>(&arg);
        // An argument that holds no bool counts as false, so a CallList<int> raised with 1
        // deactivates the object.
        o->SetActive(b ? *b : false);
    }
}

// Expects a freshly constructed `out`, since fields the entry does not set are left as they were.
// After a false return `out` may be half filled and must not be used.
bool ReadWiredCall(const Json& j, WiredCall& out, LoadContext& ctx, const std::string& p) {
    if (!j.is_object()) {
        ctx.Fail(p, "expected a call {\"target\", \"component\", \"method\", \"arg\"}, found " +
                        JsonTypeName(j));
        return false;
    }
    // Unknown members are errors, so that a misspelt "args" stops here and does not become a call
    // without its fixed argument.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
            it.key() != "arg") {
            ctx.Fail(p + "/" + it.key(), "unknown member \"" + it.key() + "\" of a call");
            return false;
        }
    }
    if (!j.contains("target") || !j["target"].is_string()) {
        ctx.Fail(p + "/target", "a call needs the target object's id");
        return false;
    }
    if (!j.contains("method") || !j["method"].is_string()) {
        ctx.Fail(p + "/method", "a call needs a method name");
        return false;
    }
    const std::string target = j["target"].get<std::string>();
    const std::string method = j["method"].get<std::string>();
    SceneObject* o = ctx.ResolveObject(target);
    if (!o) {
        ctx.Fail(p + "/target", "no object with id \"" + target + "\" in this file");
        return false;
    }
    out.object = Ref<SceneObject>(o);
    ArgType wanted = ArgType::None;
    if (j.contains("component")) {
        if (!j["component"].is_string()) {
            ctx.Fail(p + "/component", "expected a class name");
            return false;
        }
        const std::string cls = j["component"].get<std::string>();
        const ClassInfo* info = ClassRegistry::Global().Find(cls);
        if (!info || !info->isComponent) {
            ctx.Fail(p + "/component", "unknown component class \"" + cls + "\"");
            return false;
        }
        Component* found = nullptr;
        // The first component that is of the class or derived from it is taken; with two that
        // match, the later one cannot be named.
        for (const auto& c : o->components()) {
            if (info->isInstance(*c)) {
                found = c.get();
                break;
            }
        }
        if (!found) {
            ctx.Fail(p + "/component", "object \"" + target + "\" has no " + cls);
            return false;
        }
        // The method may be described on the object's own (derived) class.
        const ClassInfo* actual = ClassRegistry::Global().ClassOf(*found);
        const MethodInfo* m = actual ? actual->FindMethod(method) : nullptr;
        // Falls back to the named class when the object's own class is not registered or does not
        // list the method.
        if (!m) m = info->FindMethod(method);
        if (!m) {
            ctx.Fail(p + "/method", "class " + cls + " has no callable method \"" + method + "\"");
            return false;
        }
        out.component = Ref<Component>(found);
        // Points into the class description and is not owned, so that description must outlive the
        // call.
        out.method = m;
        wanted = m->argType;
    } else {
        if (method != "SetActive") {
            ctx.Fail(p + "/method",
                     "objects offer only \"SetActive\"; name a component for \"" + method + "\"");
            return false;
        }
        out.objectMethod = method;
        wanted = ArgType::Bool;
    }
    if (j.contains("arg")) {
        const Json& a = j["arg"];
        // Stays false for None and Object, so any "arg" given to such a method is rejected, even
        // an explicit null.
        bool typeOk = false;
        switch (wanted) {
            case ArgType::None:
                break;
            case ArgType::Bool:
                typeOk = a.is_boolean();
                if (typeOk) out.arg = a.get<bool>();
                break;
            case ArgType::Int:
                typeOk = a.is_number_integer();
                if (typeOk) {
                    int v = 0;
                    if (!FieldCodec<int>::Read(a, v, ctx, p + "/arg")) return false;
                    out.arg = v;
                }
                break;
            case ArgType::Float:
                // Whole numbers pass too: 3 is stored as the float 3.0, so the argument has the
                // type the method takes.
                typeOk = a.is_number();
                if (typeOk) {
                    float v = 0;
                    if (!FieldCodec<float>::Read(a, v, ctx, p + "/arg")) return false;
                    out.arg = v;
                }
                break;
            case ArgType::String:
                typeOk = a.is_string();
                if (typeOk) out.arg = a.get<std::string>();
                break;
            case ArgType::Object:
                break;
        }
        if (!typeOk) {
            ctx.Fail(p + "/arg",
                     wanted == ArgType::None ? "method \"" + method + "\" takes no argument"
                     : wanted == ArgType::Object
                         ? "method \"" + method +
                               "\" takes an object passed at run time, not a fixed argument"
                         : "argument of the wrong type for \"" + method + "\"");
            return false;
        }
        // Set only here; without "arg" the call receives the list's runtime argument.
        out.hasArg = true;
    }
    return true;
}

void CopyWiredCall(const WiredCall& s, WiredCall& d, CloneContext& ctx) {
    // The whole copy comes first, as it would overwrite refs already remapped. The method pointer
    // is shared because it describes a class, not an instance.
    d = s;
    if (SceneObject* o = s.object.Get())
        d.object = Ref<SceneObject>(static_cast<SceneObject*>(ctx.Remap(o)));
    if (Component* c = s.component.Get())
        d.component = Ref<Component>(static_cast<Component*>(ctx.Remap(c)));
}

}  // namespace detail
}  // namespace bistro::platform

#pragma once
// Designer-wired call lists: data that names a target object, optionally one of its
// components by class, a described method and an optional fixed argument. Resolved once
// at load. Code may add plain listeners too. A list with a runtime argument (CallList<bool>,
// CallList<HumanoidItemHolder*>) passes it to methods that take one and were given no fixed
// argument; an object argument reaches only methods whose parameter class it is.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Describe.h"

namespace bistro::platform {

struct WiredCall {
    Ref<SceneObject> object;
    Ref<Component> component;      // empty: the call targets the object itself
    const MethodInfo* method = nullptr;
    std::string objectMethod;      // "SetActive" when targeting the object
    CallArg arg;
    bool hasArg = false;
};

namespace detail {
void InvokeWired(const WiredCall& call, const CallArg& runtimeArg);
template <class A>
CallArg ToCallArg(const A& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>) {
        return CallArg(a);
    } else if constexpr (kIsObjectPointer<D>) {
        return CallArg(static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(a)));
    } else {
        return CallArg();
    }
}
}  // namespace detail

template <class... A>
class CallList {
    static_assert(sizeof...(A) <= 1, "a call list passes at most one argument");

public:
    std::vector<WiredCall> calls;

    void AddListener(std::function<void(A...)> f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return calls.empty() && listeners_.empty(); }

    void Invoke(A... a) const {
        CallArg runtime;
        if constexpr (sizeof...(A) == 1) runtime = detail::ToCallArg(a...);
        // Copies: a call may change the list it was raised from.
        auto wired = calls;
        auto plain = listeners_;
        for (const auto& c : wired) detail::InvokeWired(c, runtime);
        for (const auto& f : plain) f(a...);
    }

private:
    std::vector<std::function<void(A...)>> listeners_;
};

}  // namespace bistro::platform

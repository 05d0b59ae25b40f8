#pragma once
// Designer-wired call lists: data that names a target object, optionally one of its
// components by class, a described method and an optional fixed argument. Resolved once
// at load. Code may add plain listeners too. A list with a runtime argument (CallList<bool>,
// CallList<HumanoidItemHolder*>) passes it to methods that take one and were given no fixed
// argument; an object argument reaches only methods whose parameter class it is.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::platform {

struct WiredCall {
    Ref<SceneObject> object;
    Ref<Component> component;  // empty: the call targets the object itself
    const MethodInfo* method = nullptr;
    std::string objectMethod;  // "SetActive" when targeting the object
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
        return CallArg(
            static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(a)));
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

    CallList() = default;
    // A copy holds the same listeners, but the connections keep naming the original's.
    CallList(const CallList& o)
        : calls(o.calls), listeners_(std::make_shared<Listeners>(*o.listeners_)) {}
    CallList& operator=(const CallList& o) {
        if (this != &o) {
            calls = o.calls;
            listeners_ = std::make_shared<Listeners>(*o.listeners_);
        }
        return *this;
    }
    // A move takes the listeners and their connections along (a vector of lists may grow).
    CallList(CallList&& o) noexcept
        : calls(std::move(o.calls)),
          listeners_(std::exchange(o.listeners_, std::make_shared<Listeners>())) {}
    CallList& operator=(CallList&& o) noexcept {
        if (this != &o) {
            calls = std::move(o.calls);
            listeners_ = std::exchange(o.listeners_, std::make_shared<Listeners>());
        }
        return *this;
    }

    // A listener for the life of the list (or until RemoveAllListeners).
    void AddListener(std::function<void(A...)> f) { listeners_->list.push_back({0, std::move(f)}); }
    // A listener removed when the returned connection goes; Component::Listen keeps it.
    [[nodiscard]] EventConnection Connect(std::function<void(A...)> f) {
        const std::uint64_t id = ++listeners_->nextId;
        listeners_->list.push_back({id, std::move(f)});
        std::weak_ptr<Listeners> weak = listeners_;
        return EventConnection([weak, id] {
            if (auto l = weak.lock()) {
                std::erase_if(l->list, [id](const Listener& e) { return e.id == id; });
            }
        });
    }
    void RemoveAllListeners() { listeners_->list.clear(); }
    bool empty() const { return calls.empty() && listeners_->list.empty(); }

    void Invoke(A... a) const {
        CallArg runtime;
        if constexpr (sizeof...(A) == 1) runtime = detail::ToCallArg(a...);
        // Copies: a call may change the list it was raised from.
        auto wired = calls;
        auto plain = listeners_->list;
        for (const auto& c : wired) detail::InvokeWired(c, runtime);
        for (const auto& f : plain) f.call(a...);
    }

private:
    struct Listener {
        std::uint64_t id;  // 0: added for good
        std::function<void(A...)> call;
    };
    struct Listeners {
        std::vector<Listener> list;
        std::uint64_t nextId = 0;
    };
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace bistro::platform

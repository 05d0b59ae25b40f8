#pragma once
// Ordered multicast notification.
// - Add appends; the same listener may be added twice and is then called twice.
// - Remove takes out the LAST registration of that listener; removing an unknown one does nothing.
// - Raise calls the listeners in registration order. The list is replaced as a whole on every
//   add and remove, so a raise in progress calls the list as it was when the raise began.
// Listeners are identified by (object, member function) so that removal matches registration.
// Lambdas get a scoped connection that removes the registration when it goes away.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace bistro::platform {

// Removes its registration when destroyed or reset. Safe to outlive the event.
class EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect)
        : disconnect_(std::move(disconnect)) {}
    EventConnection(EventConnection&& o) noexcept : disconnect_(std::move(o.disconnect_)) {
        o.disconnect_ = nullptr;
    }
    EventConnection& operator=(EventConnection&& o) noexcept {
        if (this != &o) {
            Reset();
            disconnect_ = std::move(o.disconnect_);
            o.disconnect_ = nullptr;
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Reset(); }

    void Reset() {
        if (disconnect_) {
            auto d = std::move(disconnect_);
            disconnect_ = nullptr;
            d();
        }
    }
    bool connected() const { return static_cast<bool>(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    // Copies of an event are independent empty events: listeners belong to one instance.
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }

    template <class C, class R>
    void Add(C* object, R (C::*method)(Args...)) {
        Append(Entry{object, KeyOf(method), &typeid(method),
                     [object, method](Args... a) { (object->*method)(a...); }, 0});
    }
    template <class C, class R>
    void Remove(C* object, R (C::*method)(Args...)) {
        RemoveLast(object, KeyOf(method), &typeid(method));
    }
    void Add(void (*function)(Args...)) {
        Append(Entry{nullptr, KeyOf(function), &typeid(function), function, 0});
    }
    void Remove(void (*function)(Args...)) {
        RemoveLast(nullptr, KeyOf(function), &typeid(function));
    }

    // A registration identified only by the returned connection.
    [[nodiscard]] EventConnection Connect(Callback callback) {
        std::uint64_t id = ++state_->nextId;
        Append(Entry{nullptr, {}, nullptr, std::move(callback), id});
        std::weak_ptr<State> weak = state_;
        return EventConnection([weak, id] {
            if (auto s = weak.lock()) {
                auto next = std::make_shared<List>(*s->list);
                auto it = std::find_if(next->begin(), next->end(),
                                       [id](const Entry& e) { return e.connectionId == id; });
                if (it != next->end()) {
                    next->erase(it);
                    s->list = std::move(next);
                }
            }
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = state_->list;
        for (const Entry& e : *snapshot) e.callback(args...);
    }

    bool HasListeners() const { return !state_->list->empty(); }
    std::size_t ListenerCount() const { return state_->list->size(); }
    void Clear() { state_->list = std::make_shared<List>(); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* object;
        Key key;
        const std::type_info* type;
        Callback callback;
        std::uint64_t connectionId;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> list = std::make_shared<List>();
        std::uint64_t nextId = 0;
    };

    template <class M>
    static Key KeyOf(M m) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &m, sizeof(M));
        return k;
    }

    void Append(Entry e) {
        auto next = std::make_shared<List>(*state_->list);
        next->push_back(std::move(e));
        state_->list = std::move(next);
    }

    void RemoveLast(const void* object, const Key& key, const std::type_info* type) {
        const List& cur = *state_->list;
        for (std::size_t i = cur.size(); i-- > 0;) {
            const Entry& e = cur[i];
            if (e.connectionId == 0 && e.object == object && e.type && *e.type == *type &&
                e.key == key) {
                auto next = std::make_shared<List>(cur);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                state_->list = std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace bistro::platform

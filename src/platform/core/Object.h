/*
 * Gives every object a handle for its lifetime and converts between pointers and handles for
 * Ref<T>.
 */
#pragma once
// Base of everything a Ref<T> can point at: scene objects and components.
#include <string>

#include "platform/core/Handle.h"

namespace bistro::platform {

class Object {
public:
    Object();
    // Releases the handle after derived destructors have run, so a Ref still resolves while they
    // execute.
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId handle() const { return handle_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    HandleId handle_;
    std::string name_;
};

template <class T>
Ref<T>::Ref(T* target) : id_(target ? static_cast<const Object*>(target)->handle() : HandleId{}) {}

template <class T>
T* Ref<T>::Get() const {
    if (id_.index == 0) return nullptr;
    // The unchecked cast holds because a non-empty id was taken from a T*.
    return static_cast<T*>(HandleTable::Resolve(id_));
}

}  // namespace bistro::platform

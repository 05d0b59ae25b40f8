#pragma once
// An id set by the designer, or taken from a shared string asset so that objects in
// different scenes can use the same id. The asset wins when both are set.
#include <string>

#include "frame/events/ScriptableString.h"
#include "frame/store/IDProvider.h"

namespace bistro::frame {

class IDProvider_String : public IDProvider {
public:
    static constexpr const char* kClassName = "IDProvider_String";

    ScriptableString* scriptableId = nullptr;
    std::string id;

    bool HasScriptableId() const { return scriptableId != nullptr; }
    std::string ID() const override { return HasScriptableId() ? scriptableId->value : id; }

    template <class B>
    static void Describe(B& b) {
        b.Field("scriptableId", &IDProvider_String::scriptableId);
        b.Field("id", &IDProvider_String::id);
    }
};

}  // namespace bistro::frame

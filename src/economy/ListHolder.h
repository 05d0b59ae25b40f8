#pragma once
// A list wrapped in an object with one member, "list": the stored form of lists of records
// and of ids. The texts are compact JSON (no spaces or line breaks), members in declared
// order: {"list":[{"id":"cash","count":120}]} and {"list":["a","b"]}.
#include <optional>
#include <string>
#include <vector>

#include "economy/ResourcePack.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

template <class T>
struct ListHolder {
    std::vector<T> list;

    template <class B>
    static void Describe(B& b) {
        b.Field("list", &ListHolder::list);
    }
};

using ListHolder_SerializableResourcePack = ListHolder<SerializableResourcePack>;
using ListHolder_String = ListHolder<std::string>;

std::string ToJsonText(const ListHolder_SerializableResourcePack& holder);
std::string ToJsonText(const ListHolder_String& holder);

// Empty when the text is not JSON or not of the form above (no "list", an element without
// a string id and an int count, ...); `error` then says why. Members beyond those named
// are ignored.
std::optional<ListHolder_SerializableResourcePack> ParseResourcePackList(
    const std::string& text, std::string* error = nullptr);
std::optional<ListHolder_String> ParseStringList(const std::string& text,
                                                 std::string* error = nullptr);

}  // namespace bistro::economy

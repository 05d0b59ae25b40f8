#pragma once
// JSON of remote payloads: a payload record (a struct whose Describe lists its fields) to an
// ordered JSON object in declaration order and back, and the merge of a remote document
// over a payload. Documents are read and merged as platform::Json, whose members are found
// in logarithmic time: an ordered object searches its members one by one, and a document
// with many members would take the square of their number. Only bool, whole-number, floating,
// string, list and described-record members are supported: the payloads need no more.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Describe.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/JsonNames.h"

namespace bistro::services {

using OrderedJson = nlohmann::ordered_json;
using platform::Json;

// Merges `update` into `base`: a member the base lacks is added; two objects merge by these
// same rules; otherwise the update's value replaces the base's (arrays whole), except that
// null never replaces anything. Unlike a JSON merge patch, null deletes nothing. Works
// through the levels with a list of its own, so no depth of input reaches the stack.
void MergeRemoteJson(Json& base, const Json& update);

namespace remote_json {

// The shortest decimal that reads back as the same float, so that 0.1f is cached as 0.1
// and not as 0.10000000149011612.
inline double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

template <class M>
constexpr bool kIsVector = false;
template <class E, class A>
constexpr bool kIsVector<std::vector<E, A>> = true;

template <class T>
class Writer;
template <class T>
class Reader;

template <class M>
OrderedJson ToJson(const M& value);

template <class M>
bool FromJson(const Json& j, M& out, const std::string& path, std::string& error);

template <class T>
class Writer {
public:
    Writer(const T& object, OrderedJson& out) : object_(object), out_(out) {}
    template <class M, class C>
    Writer& Field(const char* name, M C::*member) {
        out_[name] = ToJson(object_.*member);
        return *this;
    }
    template <class M, class C>
    Writer& Field(const char* name, M C::*member, platform::FieldRange) {
        return Field(name, member);
    }
    template <class... A>
    Writer& Rule(A&&...) {
        return *this;
    }

private:
    const T& object_;
    OrderedJson& out_;
};

template <class T>
class Reader {
public:
    Reader(const Json& in, T& object, std::string prefix, std::string& error)
        : in_(in), object_(object), prefix_(std::move(prefix)), error_(error) {}
    template <class M, class C>
    Reader& Field(const char* name, M C::*member) {
        if (!error_.empty()) return *this;
        auto it = in_.find(name);
        if (it != in_.end()) FromJson(*it, object_.*member, prefix_ + name, error_);
        return *this;
    }
    template <class M, class C>
    Reader& Field(const char* name, M C::*member, platform::FieldRange range) {
        if (!error_.empty()) return *this;
        auto it = in_.find(name);
        if (it == in_.end()) return *this;
        M value = object_.*member;
        if (!FromJson(*it, value, prefix_ + name, error_)) return *this;
        if (!range.Holds(static_cast<double>(value))) {
            error_ = prefix_ + name + ": expected " + range.Text() + ", found " + it->dump();
        } else {
            object_.*member = value;
        }
        return *this;
    }
    template <class... A>
    Reader& Rule(A&&...) {
        return *this;
    }

private:
    const Json& in_;
    T& object_;
    std::string prefix_;
    std::string& error_;
};

inline bool Fail(std::string& error, const std::string& path, const std::string& expected,
                 const Json& found) {
    error = path + ": expected " + expected + ", found " + platform::JsonTypeName(found);
    return false;
}

template <class M>
OrderedJson ToJson(const M& value) {
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string>) {
        return OrderedJson(value);
    } else if constexpr (std::is_integral_v<M>) {
        return OrderedJson(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<M, float>) {
        return OrderedJson(ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<M>) {
        return OrderedJson(static_cast<double>(value));
    } else if constexpr (kIsVector<M>) {
        OrderedJson array = OrderedJson::array();
        for (const auto& v : value) array.push_back(ToJson(v));
        return array;
    } else {
        static_assert(platform::Described<M>, "a payload member must be a supported kind");
        OrderedJson object = OrderedJson::object();
        Writer<M> w(value, object);
        M::template Describe<Writer<M>>(w);
        return object;
    }
}

template <class M>
bool FromJson(const Json& j, M& out, const std::string& path, std::string& error) {
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) return Fail(error, path, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) return Fail(error, path, "a string", j);
        out = j.get<std::string>();
    } else if constexpr (std::is_integral_v<M>) {
        // A whole number written as 3.0 by some tool is still that number.
        if (!j.is_number()) return Fail(error, path, "a whole number", j);
        const double d = j.get<double>();
        if (j.is_number_float() && (d != std::floor(d) || !std::isfinite(d))) {
            return Fail(error, path, "a whole number", j);
        }
        if (j.is_number_unsigned()
                ? j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<M>::max())
                : (d < static_cast<double>(std::numeric_limits<M>::lowest()) ||
                   d > static_cast<double>(std::numeric_limits<M>::max()))) {
            error = path + ": " + j.dump() + " is out of range";
            return false;
        }
        out = j.is_number_float() ? static_cast<M>(d) : j.get<M>();
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!j.is_number()) return Fail(error, path, "a number", j);
        const double d = j.get<double>();
        if (std::abs(d) > static_cast<double>(std::numeric_limits<M>::max())) {
            error = path + ": " + j.dump() + " is out of range";
            return false;
        }
        out = static_cast<M>(d);
    } else if constexpr (kIsVector<M>) {
        if (!j.is_array()) return Fail(error, path, "a list", j);
        M list(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FromJson(j[i], list[i], path + "/" + std::to_string(i), error)) return false;
        }
        out = std::move(list);
    } else {
        static_assert(platform::Described<M>, "a payload member must be a supported kind");
        if (!j.is_object()) return Fail(error, path, "an object", j);
        M record = out;
        Reader<M> r(j, record, path + "/", error);
        M::template Describe<Reader<M>>(r);
        if (!error.empty()) return false;
        out = std::move(record);
    }
    return true;
}

}  // namespace remote_json

// The payload as a JSON object, members in declaration order.
template <class T>
OrderedJson PayloadToJson(const T& payload) {
    return remote_json::ToJson(payload);
}

// Reads the declared members present in `j` over a copy of `payload` (members `j` lacks keep
// their value, members the record does not declare are ignored) and replaces `payload` only
// when every one converts. Otherwise `error` says which member failed and why.
template <class T>
bool PayloadFromJson(const Json& j, T& payload, std::string& error) {
    error.clear();
    if (!j.is_object()) {
        error = "expected a JSON object, found " + platform::JsonTypeName(j);
        return false;
    }
    T record = payload;
    remote_json::Reader<T> r(j, record, "", error);
    T::template Describe<remote_json::Reader<T>>(r);
    if (!error.empty()) return false;
    payload = std::move(record);
    return true;
}

}  // namespace bistro::services

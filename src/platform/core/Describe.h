#pragma once
// What a class needs to describe itself. Component, asset and record headers include this;
// the registry, the builders and the JSON field codecs (platform/core/Reflection.h and the
// *Codec.h headers beside the value types) are included only where classes are registered
// and where data is read, so that JSON stays out of the headers everyone includes.
//
//   template <class B> static void Describe(B& b) {
//       b.Field("count", &Spawner::count);
//       b.Method("Spawn", &Spawner::Spawn);
//   }
//
// Describe is a template, so its body needs no builder here; see Reflection.h for the rest.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace bistro::platform {

class LoadContext;
class CloneContext;
struct ClassInfo;
struct MethodInfo;

// FieldCodec<T> reads a JSON value into T and copies T for Instantiate (Reflection.h).
// A value type with a codec of its own declares it in a <Type>Codec.h header; the primary
// template is never defined, so registering a class whose codec header is missing does not
// compile.
template <class T, class = void>
struct FieldCodec;

template <class T>
class ClassBuilder;

// A class or record that lists its fields with a Describe template.
template <class T>
concept Described = requires(ClassBuilder<T>& b) {
    T::template Describe<ClassBuilder<T>>(b);
};

// Enums read from an integer, or from a name when EnumNames<E> is specialised. Specialise it
// beside the enum, so that every reader of the enum sees the names.
template <class E>
struct EnumNames {
    static constexpr bool kHasNames = false;
};

// The values data may give a number field, both ends included:
//   b.Field("initialPoolSize", &Pool::initialPoolSize, FieldRange{0, 1000});
struct FieldRange {
    double min = 0;
    double max = 0;
    bool Holds(double v) const { return v >= min && v <= max; }
    // "a value from 0 to 1000"
    std::string Text() const;
};

// Argument of a designer-wired call.
// Object arguments are passed only at run time (a trigger passing the holder that entered);
// data can name fixed arguments of the plain kinds only.
using CallArg = std::variant<std::monostate, bool, int, float, std::string, Object*>;
enum class ArgType { None, Bool, Int, Float, String, Object };

namespace detail {
template <class A>
constexpr bool kIsObjectPointer =
    std::is_pointer_v<A>&& std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<A>>>;
}  // namespace detail

}  // namespace bistro::platform

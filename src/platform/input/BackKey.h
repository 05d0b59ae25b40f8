#pragma once
// Whether the device has a back key. Android's back key reaches the game as Escape; on the
// desktop Escape is the pause key, so nothing may treat it as "back" there.
namespace bistro::platform {

#if defined(__ANDROID__)
inline constexpr bool kHasBackKey = true;
#else
inline constexpr bool kHasBackKey = false;
#endif

}  // namespace bistro::platform

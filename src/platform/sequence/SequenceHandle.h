#pragma once
// Names one started sequence. Copyable and safe to keep after the sequence has ended:
// the generation changes whenever the scheduler slot is reused, so an old handle
// then reads as not running instead of naming a stranger.
#include <cstdint>

namespace bistro::platform {

struct SequenceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never live, so a default handle names nothing

    bool IsValid() const { return generation != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

}  // namespace bistro::platform

#pragma once
// The engine's random numbers: seeded, so runs with the same seed repeat exactly.
#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace bistro::platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Integer in [min, max].
    int RangeInclusive(int min, int max);
    // Float in [min, max].
    float Range(float min, float max);
    float Value01() { return Range(0.0f, 1.0f); }
    // Double in [0, 1).
    double NextDouble();
    glm::vec3 OnUnitSphere();
    glm::vec3 InsideUnitSphere();

    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace bistro::platform

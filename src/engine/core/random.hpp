#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

// A stream of random numbers. All streams and GUIDs follow from the game's one seed.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    // The stream of the game's rules.
    static Random& Shared();
    // For sound, particles and other show, which must never change a roll.
    static Random& Cosmetic();
    // A generator of its own, seeded from the shared stream.
    static Random Fork() { return Random(Shared()()); }

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    int Below(int bound) { return Range(0, bound); }
    // From 0 up to but not including 1.
    float Value();

    // Lets the standard algorithms draw from it.
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }
    result_type operator()() { return _generator(); }

private:
    std::mt19937_64 _generator;
};

// A random GUID as 36 lower-case characters. Any thread.
std::string NewGuid();

}  // namespace engine

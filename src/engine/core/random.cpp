/*
 * Derives the game's random streams from the runtime's seed, keeps them in one per-game object,
 * and draws ranges, fractions and GUIDs from them.
 */
#include "engine/core/random.hpp"

#include <mutex>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {

// Members are initialised in this order, each taking the next number from `Seeds`, so reordering
// them changes the rolls that a given seed produces.
struct Streams {
    Random Seeds{Runtime::Current().Seed()};
    Random Shared{Seeds()};
    Random Cosmetic{Seeds()};
    std::mt19937_64 Guids{Seeds()};
    std::mutex GuidsMutex;
};

}  // namespace

Random& Random::Shared() {
    return PerGame<Streams>().Shared;
}

Random& Random::Cosmetic() {
    return PerGame<Streams>().Cosmetic;
}

int Random::Range(int min, int max) {
    return min < max ? std::uniform_int_distribution(min, max - 1)(_generator) : min;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return static_cast<float>(_generator() >> 40) * 0x1p-24f;
}

std::string NewGuid() {
    Streams& streams = PerGame<Streams>();
    const std::lock_guard lock(streams.GuidsMutex);
    return to_string(boost::uuids::basic_random_generator<std::mt19937_64>(streams.Guids)());
}

}  // namespace engine

/*
 * Turns a 64-bit counter into mixed 32-bit draws, from which the ranges and fractions are derived.
 * SeedRandom and SeedRandomFor replace the shared generator, so references from Random() stay
 * valid.
 */
#include "engine/base/random.h"

#include <map>
#include <string>

namespace orvanta {

uint32_t RandomSource::Next() {
    // SplitMix64
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Widened first, as top - bottom can overflow int.
    const auto span = static_cast<uint64_t>(int64_t{top} - bottom);
    // Scales the draw to 0..span-1: for Range(-1, 3), a draw of 0x80000000 times 4, shifted by 32,
    // is 2, giving 1.
    return static_cast<int>(bottom + static_cast<int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }

// A float holds 24 bits exactly, so the result stays below 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

RandomSource& Random() {
    static RandomSource source;
    return source;
}

namespace {

struct SceneStreams {
    uint64_t seed = 1;
    std::map<std::string, uint64_t, std::less<>> opened;
};

SceneStreams& Streams() {
    static SceneStreams streams;
    return streams;
}

}  // namespace

void SeedRandom(uint64_t seed) {
    // This also forgets how often scenes have opened.
    Streams() = {.seed = seed};
    Random() = RandomSource(seed);
}

void SeedRandomFor(std::string_view scene) {
    SceneStreams& streams = Streams();
    auto opened = streams.opened.find(scene);
    if (opened == streams.opened.end()) opened = streams.opened.emplace(scene, 0).first;
    // FNV-1a of the name, with the seed and the count; the generator's own mixing spreads them.
    uint64_t name = 0xcbf29ce484222325;
    for (const char c : scene) name = (name ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    // The count rises after use, so reopening a scene gives it another stream.
    Random() = RandomSource(name ^ streams.seed * 0x9e3779b97f4a7c15 ^ opened->second++ * 0xd6e8feb86659fd93);
}

}  // namespace orvanta

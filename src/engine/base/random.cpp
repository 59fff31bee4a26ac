#include "engine/base/random.h"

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
    const auto span = static_cast<uint64_t>(int64_t{top} - bottom);
    return static_cast<int>(bottom + static_cast<int64_t>(Next() * span >> 32));
}

float RandomSource::Range(float bottom, float top) { return bottom + (top - bottom) * Value(); }

float RandomSource::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

RandomSource& Random() {
    static RandomSource source;
    return source;
}

}  // namespace orvanta

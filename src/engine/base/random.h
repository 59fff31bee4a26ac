#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace orvanta {

/// A seeded generator that gives the same numbers on every platform. Rules that stand without a screen take one.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : state_(seed) {}

    /// `top` is excluded; an empty range gives `bottom`.
    int Range(int bottom, int top);
    float Range(float bottom, float top);
    /// 0..1
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    /// An index into a list.
    int Index(const auto& items) { return Range(0, static_cast<int>(std::size(items))); }
    /// One item of a list that is not empty.
    auto Pick(const auto& items) { return *std::next(std::begin(items), Index(items)); }

    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint32_t Next();
    uint64_t state_;
};

/// The application's generator. Assign to it to seed it for what follows.
RandomSource& Random();

/// Seeds the application's generator, and the streams that scenes draw from as they open.
void SeedRandom(uint64_t seed);
/// Gives the application's generator a stream of the scene's own as it opens, from the seed, the scene's name and
/// how often it has opened since: what a game deals then hangs on nothing drawn before it, in the lobby or by the
/// other scenes that the application holds.
void SeedRandomFor(std::string_view scene);

}  // namespace orvanta

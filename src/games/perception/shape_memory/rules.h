#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::shape_memory {

/// Where the game stands, and what that asks of the next level: how many shapes to remember, for how long, among how
/// many candidates, and how small.
struct Progress {
    static constexpr int kPointsPerLevel = 2, kFirstCandidates = 8, kMoreCandidates = 4, kMostCandidates = 100;
    static constexpr int kSearchSeconds = 30;

    int level = 1;
    int scoreCount = 0;
    int instantiateCount = kFirstCandidates;

    /// One more shape to remember for every 10 points, up to four.
    int difficulty() const { return scoreCount < 10 ? 1 : scoreCount < 20 ? 2 : scoreCount < 30 ? 3 : 4; }
    /// Five seconds for levels 1 to 4, one less for every five levels after, and never less than one: from level 25
    /// the shapes would otherwise not show at all.
    int rememberSeconds() const { return std::max(1, 5 - level / 5); }
    /// Smaller by a fiftieth each level, and never below a fifth (its size at level 40), where it would vanish.
    float candidateScale() const { return std::max(0.2f, (50 - level) / 50.f); }

    void Passed() {
        scoreCount += kPointsPerLevel;
        ++level;
        instantiateCount = std::min(kMostCandidates, instantiateCount + kMoreCandidates);
    }
};

/// `count` different indices below `templates`, each drawn at random until it is new, in the order first drawn.
inline std::vector<int> ChooseShapes(int count, int templates, RandomSource& random) {
    std::vector<int> chosen;
    while (std::ssize(chosen) < std::min(count, templates)) {
        const int index = random.Range(0, templates);
        if (std::ranges::find(chosen, index) == chosen.end()) chosen.push_back(index);
    }
    return chosen;
}

/// One candidate on the field: which template, and where.
struct Candidate {
    int shape;
    Vec2 at;
};

/// Scatters the candidates: each shape to find once, then others of any template but those, up to `spawnCount` in
/// all. A place is free when no candidate lies nearer than `kRoom` on both axes; one that finds no free place in its
/// tries is left out.
struct Scatter {
    static constexpr float kHalfWidth = 850, kHalfHeight = 320, kRoom = 100;
    static constexpr int kTries = 100;

    static bool Taken(const std::vector<Candidate>& placed, Vec2 at) {
        return std::ranges::any_of(placed, [at](const Candidate& other) {
            return std::abs(other.at.x - at.x) < kRoom && std::abs(other.at.y - at.y) < kRoom;
        });
    }

    static std::optional<Vec2> FreePlace(const std::vector<Candidate>& placed, RandomSource& random) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Vec2 at{random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight)};
            if (!Taken(placed, at)) return at;
        }
        return std::nullopt;
    }

    static std::vector<Candidate> Of(const std::vector<int>& toFind, int templates, int spawnCount,
                                     RandomSource& random) {
        std::vector<Candidate> placed;
        for (const int shape : toFind)
            if (const auto at = FreePlace(placed, random)) placed.push_back({shape, *at});
        // Only templates that are none of the shapes to find can fill the rest.
        if (std::ssize(toFind) >= templates) return placed;
        for (int more = 0; more < spawnCount - std::ssize(toFind); ++more) {
            const auto at = FreePlace(placed, random);
            if (!at) continue;
            int shape;
            do shape = random.Range(0, templates);
            while (std::ranges::find(toFind, shape) != toFind.end());
            placed.push_back({shape, *at});
        }
        return placed;
    }
};

}  // namespace orvanta::shape_memory

#pragma once

#include <fmt/format.h>

#include "tests/support/app_test.h"

namespace orvanta {

/// A test that looks at a scene on a wide screen and on a 4:3 one, in Chinese and in English:
///
///     class FrogLooks : public LooksTest {};
///     TEST_P(FrogLooks, ...) { Enter("frog_crossing"); ...; SaveShot(ShotName("frog")); }
///     INSTANTIATE_TEST_SUITE_P(Shapes, FrogLooks, kShapesAndLanguages);
class LooksTest : public AppTest, public testing::WithParamInterface<std::tuple<Int2, bool>> {
protected:
    LooksTest() {
        options.size = std::get<0>(GetParam());
        if (english()) UseEnglish();
    }

    static bool english() { return std::get<1>(GetParam()); }
    /// Such as "frog_1440x1080_en".
    static std::string ShotName(std::string_view name) {
        const Int2 size = std::get<0>(GetParam());
        return fmt::format("{}_{}x{}_{}", name, size.x, size.y, english() ? "en" : "cn");
    }
};

inline const auto kShapesAndLanguages =
    testing::Combine(testing::Values(Int2{1920, 1080}, Int2{1440, 1080}), testing::Bool());

}  // namespace orvanta

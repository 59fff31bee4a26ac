#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace orvanta {

/// For tests of the bare engine: an empty world, in which any fault fails the test.
class WorldTest : public testing::Test {
protected:
    void TearDown() override {
        World::Clear();
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) World::RunFrame();
    }
    static void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * 60)); }
};

}  // namespace orvanta

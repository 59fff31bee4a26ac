/*
 * Checks the lenient number readers against the strict one, the texts that must parse to null, and
 * the exact output of Dump.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Json, ReadsNumbersInEitherFormAndRefusesThoseOutOfRange) {
    // Int(-1) makes a refusal visible as -1; fractions are cut, so 7.9 reads 7.
    const Json values = Json::Parse(R"([7, "7", 7.9, "7.5", 3e9, "3000000000", 18446744073709551615, "x", null, [7]])");
    std::vector<int> read;
    for (const Json& value : values.items()) read.push_back(value.Int(-1));
    EXPECT_EQ(read, (std::vector{7, 7, 7, 7, -1, -1, -1, -1, -1, -1}));
    const Json written = Json::Parse(R"([7, -7, "7", 7.0, 7.9, 7e0, 3e9, 3000000000])");
    std::vector<int> whole;
    for (const Json& value : written.items()) whole.push_back(value.TryWhole().value_or(-1));
    EXPECT_EQ(whole, (std::vector{7, -7, -1, -1, -1, -1, -1, -1}));
    // 1e300 fits a double but not a float, so the fallback returns.
    EXPECT_EQ(Json(1e300).Float(2), 2);
    EXPECT_EQ(Json(10000).Text(), "10000");
    EXPECT_FALSE(Json("False").Bool(true));
    EXPECT_TRUE(Json("maybe").Bool(true));
    EXPECT_EQ(values["no"][3]["such"].Text("fallback"), "fallback");
}

TEST(Json, WhatIsNotJsonIsNull) {
    // Far beyond the depth limit, so the parse must stop early instead of building nested values
    // whose destruction recurses.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "<html>", R"({"a":)", "1e999", "\"\xff\"", deep})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
}

TEST(Json, WritesMembersInOrderAndFloatsShortly) {
    // The lone \xff is invalid UTF-8 and must come out as the replacement character.
    Json object = Json::Object({{"z", 0.1f}, {"a", "视\xff"}, {"list", Json::Array({1, true})}});
    EXPECT_EQ(object.Set("z", 35.1f).Dump(), "{\"z\":35.1,\"a\":\"视\uFFFD\",\"list\":[1,true]}");
}

}  // namespace
}  // namespace orvanta

// SPDX-License-Identifier: MIT
#include "toolkit/save/json_helper.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {
// Checks that lists of a small struct turn into JSON text and back, the defaulted equality letting
// whole vectors be compared. ToJson and FromJson use an object with an "Items" member, while
// getJsonArray and getJsonList take a bare array.
struct Item {
    int id = 0;
    int count = 0;
    SQ_JSON_FIELDS(Item, id, count)
    bool operator==(const Item&) const = default;
};
using Helper = toolkit::JsonHelper<Item>;
}  // namespace

TEST(JsonHelper, WrapsListsInAnItemsObjectAndReadsThemBack) {
    std::vector<Item> items{{1, 2}, {3, 4}};
    EXPECT_EQ(Helper::ToJson(items), R"({"Items":[{"id":1,"count":2},{"id":3,"count":4}]})");
    EXPECT_NE(Helper::ToJson(items, true).find("\n    \"Items\""), std::string::npos);
    EXPECT_EQ(Helper::FromJson(Helper::ToJson(items)), items);
    EXPECT_EQ(Helper::FromJson(Helper::ToJson(items, true)), items);
    // A field absent from the text keeps its default, so count is 0 here.
    EXPECT_EQ(Helper::getJsonArray(R"([{"id":5}])"), (std::vector<Item>{{5, 0}}));
    EXPECT_EQ(Helper::getJsonList(R"([{"count":6},{"id":7}])"), (std::vector<Item>{{0, 6}, {7, 0}}));
}

TEST(JsonHelper, BadTextIsLoggedAndGivesAnEmptyList) {
    engine::Log::clearLines();
    EXPECT_TRUE(Helper::FromJson("[1,2]").empty());
    EXPECT_TRUE(Helper::FromJson(R"({"Items":3})").empty());
    EXPECT_TRUE(Helper::getJsonArray("[{").empty());
    // The brackets balance, so the trouble here is 100001 levels of nesting, not broken syntax.
    EXPECT_TRUE(Helper::getJsonList("[" + std::string(100000, '[') + std::string(100000, ']') + "]").empty());
    EXPECT_EQ(engine::Log::lines().size(), 4u);
}

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "adapters/json/record.h"

namespace {

// Checks how records are written to JSON by dump() and read back by parse(). A record lists its
// members through SQ_JSON_FIELDS or its own jsonFields(), and both directions work from that list.
// Reading is lenient inside an object: a value that does not fit leaves the member's default and
// can be collected as a misfit. Text that is not an object, is nested too deep or is too big gives
// no record but a reason.
enum class Kind : int { A = 0, B = 2 };

// The defaulted comparison lets the tests compare whole vectors of Inner.
struct Inner {
    int id = 0;
    int count = 0;
    SQ_JSON_FIELDS(Inner, id, count)
    bool operator==(const Inner&) const = default;
};

// The plain members start at values other than zero, so a default that was kept can be told from a
// member that was wrongly cleared.
struct Sample {
    bool flag = true;
    int level = 1;
    float speed = 1.5f;
    std::string name = "hero";
    Kind kind = Kind::B;
    std::vector<Inner> items;
    std::vector<int> ids;
    Inner single;
    SQ_JSON_FIELDS(Sample, flag, level, speed, name, kind, items, ids, single)
};

// The JSON name "class" is a C++ keyword and cannot name a member, so the field is paired with its
// name by hand.
struct Renamed {
    int kind = 0;
    static auto jsonFields() { return std::make_tuple(adapters::json::field("class", &Renamed::kind)); }
};

}  // namespace

TEST(JsonRecord, WritesMembersCompactlyInDeclarationOrder) {
    Sample s;
    s.items = {{1, 2}};
    // The enum is written as its number, 2 for Kind::B, and an empty vector as [] rather than left
    // out.
    EXPECT_EQ(
        adapters::json::dump(s),
        R"({"flag":true,"level":1,"speed":1.5,"name":"hero","kind":2,"items":[{"id":1,"count":2}],"ids":[],"single":{"id":0,"count":0}})");
    EXPECT_EQ(adapters::json::dump(Renamed{3}), R"({"class":3})");
}

TEST(JsonRecord, ReadsLeniently) {
    struct Case {
        const char* text;
        std::function<void(const Sample&)> check;
    };
    const Case cases[] = {
        {R"({"level":7})",
         [](const Sample& s) {
             EXPECT_EQ(s.level, 7);
             EXPECT_TRUE(s.flag);
             EXPECT_EQ(s.name, "hero");
         }},
        {R"({"level":"7","flag":1,"name":3,"speed":"x"})",
         [](const Sample& s) {
             // Nothing is converted between JSON types: "7" is no number, 1 is no boolean and 3 is
             // no string.
             EXPECT_EQ(s.level, 1);
             EXPECT_TRUE(s.flag);
             EXPECT_EQ(s.name, "hero");
             EXPECT_EQ(s.speed, 1.5f);
         }},
        {R"({"level":4294967296,"kind":0})",
         [](const Sample& s) {
             // 4294967296 is 2^32. Cut down to 32 bits it would become 0, so the default 1 shows
             // that the range is checked.
             EXPECT_EQ(s.level, 1);
             EXPECT_EQ(s.kind, Kind::A);
         }},
        {R"({"level":2.5,"speed":3})",
         [](const Sample& s) {
             // 2.5 has a fraction and does not fit an int, while the whole number 3 does fit a
             // float.
             EXPECT_EQ(s.level, 1);
             EXPECT_EQ(s.speed, 3.0f);
         }},
        {R"({"level":500.0,"kind":2.0})",
         [](const Sample& s) {
             // A number written with a decimal point still fits an int or enum when its value is
             // whole.
             EXPECT_EQ(s.level, 500);
             EXPECT_EQ(s.kind, Kind::B);
         }},
        {R"({"level":5e2})", [](const Sample& s) { EXPECT_EQ(s.level, 500); }},
        {R"({"level":-2147483648.0})", [](const Sample& s) { EXPECT_EQ(s.level, -2147483647 - 1); }},
        {R"({"level":2147483648.0})", [](const Sample& s) { EXPECT_EQ(s.level, 1); }},
        {R"({"level":1e300})", [](const Sample& s) { EXPECT_EQ(s.level, 1); }},
        {R"({"unknown":{"deep":[1]},"level":-3})", [](const Sample& s) { EXPECT_EQ(s.level, -3); }},
        {R"({"items":[{"id":1},"x",{"id":"bad","count":5},null],"ids":[1,"2",3]})",
         [](const Sample& s) {
             // List elements of the wrong type are dropped, here "x", null and "2". An object with
             // one bad member stays, with the default for that member: {"id":"bad","count":5}
             // becomes {0, 5}.
             EXPECT_EQ(s.items, (std::vector<Inner>{{1, 0}, {0, 5}}));
             EXPECT_EQ(s.ids, (std::vector<int>{1, 3}));
         }},
        {R"({"items":{},"single":{"count":9}})",
         [](const Sample& s) {
             EXPECT_TRUE(s.items.empty());
             EXPECT_EQ(s.single, (Inner{0, 9}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = adapters::json::parse<Sample>(c.text);
        ASSERT_TRUE(s);
        c.check(*s);
    }
}

TEST(JsonRecord, TextThatIsNotAnObjectGivesNothing) {
    for (const char* bad : {"", "[1]", "3", "{\"level\":", "nul"}) {
        std::string why;
        EXPECT_FALSE(adapters::json::parse<Sample>(bad, &why)) << bad;
        EXPECT_FALSE(why.empty());
    }
}

TEST(JsonRecord, TooDeepOrTooBigTextGivesNothingWithTheReason) {
    // The nesting sits in a member Sample does not have, so the depth limit covers ignored members
    // too. Recursion without a limit could exhaust the stack here.
    const std::string deep = R"({"level":3,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The record itself is valid and only spaces follow it, so size is the sole reason to refuse
    // it.
    const std::string big = R"({"level":3})" + std::string(adapters::json::kMaxRecordBytes, ' ');
    std::string why;
    EXPECT_FALSE(adapters::json::parse<Sample>(deep, &why));
    EXPECT_EQ(why, "the text is nested more than 64 levels deep");
    EXPECT_FALSE(adapters::json::parse<Sample>(big, &why));
    EXPECT_EQ(why, "the text is " + std::to_string(big.size()) + " bytes, more than the 4194304 allowed");
}

TEST(JsonRecord, RoundTripKeepsEveryField) {
    Sample s;
    // Each value differs from the default of its member, so a field lost on the way would show up
    // as a difference.
    s.flag = false, s.level = -40, s.speed = 0.25f, s.name = "ü \"q\"", s.kind = Kind::A;
    s.items = {{1, 2}, {3, 4}}, s.ids = {5}, s.single = {6, 7};
    auto back = adapters::json::parse<Sample>(adapters::json::dump(s));
    ASSERT_TRUE(back);
    // Sample has no comparison operator, so the two written texts are compared instead.
    EXPECT_EQ(adapters::json::dump(*back), adapters::json::dump(s));
}

TEST(JsonRecord, NamesEveryMemberThatDoesNotFitAndKeepsTheDefaultThere) {
    adapters::json::Misfits misfits;
    auto s = adapters::json::parse<Sample>(
        R"({"level":"400","flag":1,"speed":2,"items":[{"id":1.0},{"id":"x"}],"ids":[1,"2"],)"
        R"("single":{"count":true,"id":[1,2]},"unknown":5,"name":"ok"})",
        nullptr, &misfits);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->level, 1);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->speed, 2.0f);
    EXPECT_EQ(s->name, "ok");
    EXPECT_EQ(s->items, (std::vector<Inner>{{1, 0}, {0, 0}}));
    std::vector<std::string> got;
    for (const auto& m : misfits) got.push_back(m.path + "=" + m.value);
    // Misfits come in the order the members are declared, not in the order of the text: flag is
    // named before level, and single.id before single.count. Unknown members are not listed, 1.0
    // fits an int, and an array is described instead of quoted.
    EXPECT_EQ(got, (std::vector<std::string>{"flag=1", "level=\"400\"", "items[1].id=\"x\"", "ids[1]=\"2\"",
                                             "single.id=an array", "single.count=true"}));
}

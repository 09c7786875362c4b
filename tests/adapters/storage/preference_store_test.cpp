// SPDX-License-Identifier: MIT
#include "adapters/storage/preference_store.h"

#include <gtest/gtest.h>

#include "adapters/storage/data_folder.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

using adapters::DataFolder;
using adapters::PreferenceStore;

namespace {
// Tests PreferenceStore through its one shared instance, whose values would otherwise carry over
// from test to test. SetUp therefore works in a fixed order: it points DataFolder at the test's
// own folder, loads from there to drop what was in memory, and clears the log last so that later
// counts cover the test's own lines. Calling load() again inside a test shows what really reached
// the disk.
struct PreferenceStoreTest : testing::Test {
    testsupport::TempFolder tmp;
    PreferenceStore& prefs = PreferenceStore::instance();
    void SetUp() override {
        DataFolder::setPath(tmp.path());
        prefs.load();
        engine::Log::clearLines();
    }
};
}  // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveAReloadAndDeletionsToo) {
    EXPECT_FALSE(prefs.hasKey("IsMute"));
    EXPECT_EQ(prefs.getInt("IsMute", 7), 7);
    prefs.setInt("IsMute", 1);
    prefs.setInt("LS_3", -2);
    prefs.setInt("LC_3", 4);
    prefs.deleteKey("LC_3");
    // There is no save call before this: the reload finds the values because each change was
    // already written.
    prefs.load();
    EXPECT_EQ(prefs.getInt("IsMute"), 1);
    EXPECT_EQ(prefs.getInt("LS_3"), -2);
    EXPECT_FALSE(prefs.hasKey("LC_3"));
    EXPECT_EQ(prefs.toJson(), R"({"IsMute":1,"LS_3":-2})");
    prefs.deleteAll();
    prefs.load();
    EXPECT_TRUE(prefs.values().empty());
}

TEST_F(PreferenceStoreTest, ADamagedFileStartsEmptyWithOneErrorAndIsReplacedAtTheNextChange) {
    // The text stops in the middle of the object, so even the complete IsMute member is not used.
    tmp.write(PreferenceStore::kFileName, std::string("{\"IsMute\":1,"));
    prefs.load();
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_EQ(engine::Log::lines().size(), 1u);
    // Members that are not integers are skipped, the rest is kept.
    tmp.write(PreferenceStore::kFileName, std::string(R"({"IsMute":1,"name":"x","big":99999999999})"));
    prefs.load();
    // 99999999999 is a valid JSON integer but is above 2147483647, the largest 32-bit int, so it
    // is skipped like the text member.
    EXPECT_EQ(prefs.toJson(), R"({"IsMute":1})");
    prefs.setInt("LS_1", 2);
    prefs.load();
    EXPECT_EQ(prefs.toJson(), R"({"IsMute":1,"LS_1":2})");
}

TEST_F(PreferenceStoreTest, ATooBigOrTooDeepFileStartsEmptyWithAnErrorGivingTheReason) {
    const std::string big = R"({"IsMute":1})" + std::string(PreferenceStore::kMaxFileBytes, ' ');
    const std::string deep =
        R"({"IsMute":1,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const auto& [text, reason] : {std::pair{big, std::string(" bytes, more than the 1048576 allowed")},
                                       std::pair{deep, std::string("is nested more than 64 levels deep")}}) {
        tmp.write(PreferenceStore::kFileName, text);
        engine::Log::clearLines();
        prefs.load();
        // Both texts contain a valid IsMute, so an empty store shows that the file was refused as
        // a whole.
        EXPECT_TRUE(prefs.values().empty()) << reason;
        ASSERT_EQ(engine::Log::lines().size(), 1u) << reason;
        EXPECT_NE(engine::Log::lines()[0].text.find(reason), std::string::npos)
            << engine::Log::lines()[0].text;
    }
}

// SPDX-License-Identifier: MIT
#include "adapters/storage/device_id.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

using adapters::DeviceId;

// Checks how DeviceId finds an id: readFrom goes through its candidates in order, and get()
// returns an override for as long as one is set.
TEST(DeviceId, FirstReadableFileWinsWithTheLineEndTrimmed) {
    testsupport::TempFolder tmp;
    tmp.write("first", std::string("0123abcd\n"));
    tmp.write("second", std::string("ffff\n"));
    tmp.write("empty", std::string("\n"));
    // These strings own the characters that the c_str() pointers below refer to.
    std::string first = tmp.file("first"), second = tmp.file("second"), empty = tmp.file("empty"),
                none = tmp.file("none");
    EXPECT_EQ(DeviceId::readFrom({first.c_str(), second.c_str()}), "0123abcd");
    EXPECT_EQ(DeviceId::readFrom({none.c_str(), second.c_str()}), "ffff");
    // A file holding just a line end trims to nothing and is passed over like a missing one.
    EXPECT_EQ(DeviceId::readFrom({empty.c_str(), second.c_str()}), "ffff");
    EXPECT_EQ(DeviceId::readFrom({none.c_str()}), "");
}

TEST(DeviceId, OverrideStandsInUntilCleared) {
    // Read first because its value depends on the machine.
    const std::string machine = DeviceId::get();
    DeviceId::setOverride("test-device");
    EXPECT_EQ(DeviceId::get(), "test-device");
    DeviceId::setOverride(std::nullopt);
    EXPECT_EQ(DeviceId::get(), machine);
}

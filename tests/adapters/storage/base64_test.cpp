// SPDX-License-Identifier: MIT
#include "adapters/storage/base64.h"

#include <gtest/gtest.h>

using adapters::Base64;

// Checks Base64 both ways: known pairs and all 256 byte values must survive a round trip, and text
// that is not an exact encoding must be refused with a reason.
TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(Base64::encode(std::string_view(plain)), coded);
        auto back = Base64::decode(coded);
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
    // The bits split into 111110, 111111 and 1111 padded to 111100, that is 62, 63 and 60, which
    // reach both symbols of the alphabet.
    EXPECT_EQ(Base64::encode(std::vector<std::uint8_t>{0xfb, 0xff}), "+/8=");
}

TEST(Base64, StrictDecodeRefusesAnythingElse) {
    // "Zh==" and "Zm9=" have the right shape, but their unused low bits are not zero.
    const char* bad[] = {"Zg=", "Zg", "Zg==Zg==", "Z===", "Zh==", "Zm9=", "Zm9v\n", "Zm 9v", "Zm9*", "-_8="};
    for (const char* b : bad) {
        std::string why;
        EXPECT_FALSE(Base64::decode(b, &why)) << b;
        EXPECT_FALSE(why.empty()) << b;
    }
}

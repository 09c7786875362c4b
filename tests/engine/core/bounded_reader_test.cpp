// SPDX-License-Identifier: MIT
#include "engine/core/bounded_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

using engine::BoundedReader;

namespace {

// Pins the limits that BoundedReader sets on size and nesting depth, for plain text, for JSON and
// for files on disk. This helper wraps a core in a chosen number of brackets, so a case can sit
// exactly on the limit of 64 levels or one past it. Refusals are compared word for word, apart
// from the one for a missing file, so rewording a message breaks these tests.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

}  // namespace

TEST(BoundedReader, RefusesTooDeepOrTooBigTextsAndCountsOnlyBracketsOutsideStrings) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t maxBytes;
        const char* refusal;  // "" when the text is read
    };
    // The two arrays of 40 would reach 80 levels if closing brackets did not lower the count. In
    // the escape cases the long run of brackets tells whether the string was still open: 200
    // braces inside it count for nothing, while 70 brackets after it are too deep.
    const Case cases[] = {
        {"at the depth limit", nested(64), 1000, ""},
        {"one level too deep", nested(65), 1000, "is nested more than 64 levels deep"},
        {"objects count as levels", std::string(100, '{'), 1000, "is nested more than 64 levels deep"},
        {"deep once, then shallow again", nested(40) + "," + nested(40), 1000, ""},
        {"brackets in a string", "[\"" + std::string(200, '[') + "\"]", 1000, ""},
        {"an escaped quote keeps the string open", "[\"\\\"" + std::string(200, '{') + "\"]", 1000, ""},
        {"an escaped backslash ends before the quote", "[\"\\\\\"," + nested(70) + "]", 1000,
         "is nested more than 64 levels deep"},
        {"at the size limit", std::string(10, ' '), 10, ""},
        {"one byte over", std::string(11, ' '), 10, "is 11 bytes, more than the 10 allowed"},
    };
    // An empty result means accepted. check does not judge the syntax: ten spaces pass, and so do
    // two arrays joined by a comma.
    for (const Case& c : cases) {
        EXPECT_EQ(BoundedReader::check(c.text, c.maxBytes), c.refusal) << c.what;
    }
}

TEST(BoundedReader, ParsesWithinTheLimitsAndGivesTheReasonOtherwise) {
    std::string error;
    auto j = BoundedReader::parseJson(R"({"a":[1,2]})", 100, &error);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["a"][1], 2);

    // Deep enough to overflow the stack when the tree is copied or written out.
    EXPECT_TRUE(
        BoundedReader::parseJson<nlohmann::ordered_json>(nested(200000), 1 << 20, &error).is_discarded());
    // The text is 400001 bytes, well under the 1048576 allowed, so depth has to be the reason for
    // the refusal.
    EXPECT_EQ(error, "is nested more than 64 levels deep");
    EXPECT_TRUE(BoundedReader::parseJson("{\"a\":", 100, &error).is_discarded());
    EXPECT_EQ(error, "is not valid JSON");
}

TEST(BoundedReader, ReadsAFileOnlyUpToItsLimitAndRefusesABiggerOneFromItsSize) {
    testsupport::TempFolder tmp;
    tmp.write("small", std::string("hello"));
    std::string error;
    // The limit is inclusive: 5 bytes pass with a limit of 5 and fail with 4.
    EXPECT_EQ(BoundedReader::readFile(tmp.file("small"), 5, &error), "hello");
    EXPECT_EQ(BoundedReader::readFile(tmp.file("small"), 4, &error), std::nullopt);
    EXPECT_EQ(error, "is 5 bytes, more than the 4 allowed");

    // A sparse file of 3 GB takes no disk space; reading it whole would take 3 GB of memory.
    const std::string huge = tmp.file("huge");
    int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // 3000000000 does not fit a signed 32-bit integer, so the message below also shows that the
    // size is not cut short on the way.
    ASSERT_EQ(::ftruncate(fd, 3'000'000'000LL), 0);
    ::close(fd);
    EXPECT_EQ(BoundedReader::readFile(huge, 1 << 20, &error), std::nullopt);
    EXPECT_EQ(error, "is 3000000000 bytes, more than the 1048576 allowed");

    EXPECT_EQ(BoundedReader::readFile(tmp.file("missing"), 10, &error), std::nullopt);
    // Just the start is compared, since the rest of the reason is not fixed by this test.
    EXPECT_EQ(error.rfind("cannot be read: ", 0), 0u) << error;
    EXPECT_EQ(BoundedReader::readFile(tmp.path(), 10, &error), std::nullopt);
    EXPECT_EQ(error, "cannot be read: it is a folder");
}

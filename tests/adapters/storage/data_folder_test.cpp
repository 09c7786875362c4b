// SPDX-License-Identifier: MIT
#include "adapters/storage/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "adapters/storage/storage_error.h"
#include "tests/support/fsync_log.h"
#include "tests/support/temp_folder.h"

using adapters::DataFolder;
using adapters::StorageError;

namespace {

// Exercises DataFolder on real files: the default path, writes through a temporary name and a
// rename, the errors, the flushes and the size limit. The path is static state of DataFolder, so
// the fixture sets it anew before each of its tests, to a folder that does not exist until the
// first write creates it. EnvGuard remembers an environment variable when it is constructed and
// its destructor puts it back, so a test can change the environment without disturbing later ones.
struct EnvGuard {
    std::string name;
    // Empty means the variable was not set at all, which differs from set to an empty text; the
    // destructor then unsets it again.
    std::optional<std::string> old;
    explicit EnvGuard(std::string n) : name(std::move(n)) {
        // Copied into a string because the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (const char* v = std::getenv(name.c_str())) old = v;
    }
    ~EnvGuard() {
        if (old)
            ::setenv(name.c_str(), old->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

struct DataFolderTest : testing::Test {
    testsupport::TempFolder tmp;
    void SetUp() override { DataFolder::setPath(tmp.path() + "/data/"); }
};

}  // namespace

TEST(DataFolderDefault, FollowsXdgDataHomeElseHome) {
    // Both guards must exist before the first setenv below, or they would save the test's values
    // instead of the real ones.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/xdg/data/", 1);
    EXPECT_EQ(DataFolder::defaultPath(), "/xdg/data/spirit-quest");
    ::setenv("XDG_DATA_HOME", "relative/data", 1);  // relative values are not valid and are ignored
    EXPECT_EQ(DataFolder::defaultPath(), "/home/player/.local/share/spirit-quest");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::defaultPath(), "/home/player/.local/share/spirit-quest");
    // An empty path brings back the default, which is worked out from the environment as it stands
    // now.
    DataFolder::setPath("");
    EXPECT_EQ(DataFolder::path(), "/home/player/.local/share/spirit-quest");
}

TEST_F(DataFolderTest, WriteCreatesTheFolderAndReplacesTheWholeFileLeavingNoTemporary) {
    // The fixture set the path with a slash at its end; path() returns it without one.
    EXPECT_EQ(DataFolder::path(), tmp.path() + "/data");
    EXPECT_FALSE(DataFolder::exists("f"));
    // The longer text goes first on purpose: writing over it in place without truncating would
    // leave "shortger first content".
    DataFolder::writeAll("f", std::string_view("a longer first content"));
    DataFolder::writeAll("f", std::string_view("short"));
    EXPECT_TRUE(DataFolder::exists("f"));
    auto bytes = DataFolder::readAll("f");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "short");
    EXPECT_FALSE(DataFolder::exists(DataFolder::tempName("f")));
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldContent) {
    DataFolder::writeAll("f", std::string_view("old"));
    // A folder where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directory(DataFolder::file(DataFolder::tempName("f")));
    EXPECT_THROW(DataFolder::writeAll("f", std::string_view("new")), StorageError);
    auto bytes = DataFolder::readAll("f");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
}

TEST_F(DataFolderTest, ErrorsNameTheFileAndTheReason) {
    try {
        DataFolder::readAll("missing");
        FAIL() << "no error";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
    }
    // Removing what is not there counts as done, while renaming it is an error.
    EXPECT_NO_THROW(DataFolder::remove("missing"));
    EXPECT_THROW(DataFolder::rename("missing", "other"), StorageError);
    // A data folder that is a plain file cannot be created.
    tmp.write("plain", std::string("x"));
    DataFolder::setPath(tmp.file("plain"));
    EXPECT_THROW(DataFolder::writeAll("f", std::string_view("x")), StorageError);
}

TEST_F(DataFolderTest, RenameReplacesTheTargetAndRemoveDeletes) {
    DataFolder::writeAll("a", std::string_view("A"));
    DataFolder::writeAll("b", std::string_view("B"));
    DataFolder::rename("a", "b");
    EXPECT_FALSE(DataFolder::exists("a"));
    auto bytes = DataFolder::readAll("b");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "A");
    DataFolder::remove("b");
    EXPECT_FALSE(DataFolder::exists("b"));
}

TEST_F(DataFolderTest, ANewDataFolderIsMadeDurableInItsParentAndAReplacedFileInItsFolder) {
    // Folders made for the data folder are entries of their parents, which a power loss could
    // lose with all the flushed files inside them unless the parents are flushed as well.
    DataFolder::setPath(tmp.path() + "/new/deeper/data");
    testsupport::FsyncLog::clear();
    DataFolder::writeAll("f", std::string_view("x"));
    // The first entry is the temporary folder itself. It already existed, but it gained the entry
    // "new" and so needs a flush too.
    for (const char* dir : {"", "/new", "/new/deeper", "/new/deeper/data"})
        EXPECT_TRUE(testsupport::FsyncLog::has(tmp.path() + dir)) << "not flushed: " << tmp.path() + dir;
    EXPECT_TRUE(testsupport::FsyncLog::has(DataFolder::file(DataFolder::tempName("f"))))
        << "the content itself";

    testsupport::FsyncLog::clear();
    // No folder is created this time, so the parents have no new entry to flush; the rename still
    // changes the data folder itself.
    DataFolder::writeAll("f", std::string_view("y"));
    EXPECT_FALSE(testsupport::FsyncLog::has(tmp.path() + "/new")) << "an existing folder is left as it is";
    EXPECT_TRUE(testsupport::FsyncLog::has(DataFolder::path())) << "the rename";
}

TEST_F(DataFolderTest, AFileOverTheCallersLimitIsRefusedUnread) {
    DataFolder::writeAll("f", std::string_view("12345"));
    // The limit is inclusive: 5 bytes pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(DataFolder::readAll("f", 5).size(), 5u);
    try {
        DataFolder::readAll("f", 4);
        FAIL() << "no error";
    } catch (const StorageError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"" + DataFolder::file("f") + "\" is 5 bytes, more than the 4 allowed");
    }
}

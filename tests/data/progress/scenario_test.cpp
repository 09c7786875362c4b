// SPDX-License-Identifier: MIT
// Runs the real game with the scripts of tests/scenarios on an empty data folder and checks
// what it prints and what it leaves on disk.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "tests/support/temp_folder.h"
#include "toolkit/save/save_game_manager.h"

using nlohmann::json;
using toolkit::SaveGameManager;

namespace {

// Starts the built game as a headless child process on a given data folder and keeps what it
// prints, so a test can compare it with the files left on disk. The test runs three scripts one
// after the other on the same temporary folder, and each run depends on what the one before it
// saved. Between runs the test reads the save files itself through SaveGameManager, which must
// therefore point at that same folder. Printed records and stored ones are both compared as parsed
// JSON.
struct GameRun {
    // Stays -1 when the process can't be started, so a check for 0 fails. Otherwise it is the raw
    // value from pclose, which is 0 only after a normal exit with code 0.
    int status = -1;
    std::vector<std::string> lines;  // standard output, one entry a line
};

GameRun runGame(const std::string& dataDir, const std::string& script) {
    std::string cmd = std::string("'") + SQ_GAME_BINARY + "' --headless --seed 1 --data-dir '" + dataDir +
                      "' --script '" + SQ_SCENARIO_DIR + "/" + script + "' 2>/dev/null";
    GameRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    // The pipe is read to its end first: pclose waits for the child, which could otherwise stall
    // on a full pipe.
    r.status = ::pclose(p);
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) r.lines.push_back(line);
    return r;
}

// The table holds the record as JSON text, so it needs a parse of its own. A missing entry gives a
// null value, and a lookup of "coin" in it then fails the comparison instead of throwing.
json coinRecord(const SaveGameManager::FileState& f) {
    auto text = f.table.get("GameDataSave");
    return text ? json::parse(*text) : json();
}

}  // namespace

TEST(Scenario, TheProgressRecordIsCreatedSavedWithBackupAndReadBack) {
    testsupport::TempFolder tmp;
    adapters::DataFolder::setPath(tmp.path());
    adapters::DeviceId::setOverride(std::nullopt);  // the game scrambles with the machine's id
    const std::string main = SaveGameManager::MANDATORY_SAVE_NAME, backup = "_" + main;

    GameRun first = runGame(tmp.path(), "progress_first_start.txt");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(first.lines.size(), 3u);
    json rec = json::parse(first.lines[0]);
    EXPECT_EQ(rec["life"], 3);
    EXPECT_EQ(rec["currentLevel"], 1);
    EXPECT_EQ(rec["trySkin"], -1);
    EXPECT_EQ(rec["firstOpen"], true);
    for (const char* list : {"listSkinUnlock", "listIdCardGifts", "listSpiritUnlock", "listSpiritCount"})
        EXPECT_EQ(rec[list], json::array()) << list;
    EXPECT_EQ(first.lines[1], R"({"exists":false})");
    EXPECT_EQ(json::parse(first.lines[2])["record"]["coin"], 500);
    // On disk: the scrambled file, no backup.
    ASSERT_TRUE(tmp.has(main));
    // A backup needs an earlier save to copy, and this was the first.
    EXPECT_FALSE(tmp.has(backup));
    auto raw = tmp.read(main);
    if (!adapters::DeviceId::get().empty()) {  // a machine without an identifier stores plain text
        EXPECT_EQ(std::string(raw.begin(), raw.end()).find("_keys"), std::string::npos);
    }
    auto onDisk = SaveGameManager::ReadSaveFile(main);
    ASSERT_EQ(onDisk.status, SaveGameManager::FileState::Status::Good);
    EXPECT_EQ(coinRecord(onDisk)["coin"], 500);

    GameRun second = runGame(tmp.path(), "progress_second_change.txt");
    ASSERT_EQ(second.status, 0);
    ASSERT_EQ(second.lines.size(), 2u);
    EXPECT_EQ(json::parse(second.lines[0])["coin"], 500);
    json save = json::parse(second.lines[1]);
    EXPECT_EQ(save["record"]["coin"], 600);
    EXPECT_EQ(save["backup"]["coin"], 500);
    // The second save put 600 in the main file and moved the former 500 to the backup; both are
    // read from disk, not just from the printout.
    EXPECT_EQ(coinRecord(SaveGameManager::ReadSaveFile(main))["coin"], 600);
    EXPECT_EQ(coinRecord(SaveGameManager::ReadSaveFile(backup))["coin"], 500);

    GameRun third = runGame(tmp.path(), "progress_read_back.txt");
    EXPECT_NE(third.status, 0);  // the last line names no field
    ASSERT_EQ(third.lines.size(), 4u);
    EXPECT_EQ(json::parse(third.lines[0])["coin"], 600);
    json after = json::parse(third.lines[1]);
    EXPECT_EQ(after["currentLevel"], 61);
    EXPECT_EQ(after["music"], false);
    EXPECT_EQ(third.lines[2], "{}");
    // Searching backwards from position 0 can match only at the start, so 0 means the line begins
    // with "error:".
    EXPECT_EQ(third.lines[3].rfind("error:", 0), 0u);
}

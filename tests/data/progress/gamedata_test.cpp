// SPDX-License-Identifier: MIT
#include "data/progress/gamedata.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "adapters/json/record.h"
#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"
#include "toolkit/save/save_game_manager.h"

using data::Gamedata;
using data::GameDataSave;
using toolkit::SaveGameManager;

namespace {

// Follows the progress record from Gamedata's setters through the save manager to a file in a
// temporary folder and back. Each test gets its own folder, engine and Gamedata component, while
// the save manager, the folder path and the device id are shared by the whole program, so the
// fixture sets them up and clears up after each test. This text is compared as a whole with the
// dumped record, so the order of its members and its lack of spaces matter as much as the values.
const std::string kNewRecord =
    R"({"firstOpen":true,"doubleJump":false,"rated":false,"isInitNubis":false,"coin":0,"life":3,"spirit":0,)"
    R"("currentLevel":1,"vibrate":true,"sound":true,"music":true,"dateTimeDaily":0,"dayDaily":0,"dateTimeSpin":0,)"
    R"("adsGiftCount":0,"skinSellect":0,"weaponSellect":0,"trySkin":-1,"tryWeapon":-1,"listSkinUnlock":[],)"
    R"("listIdCardGifts":[],"listSpiritUnlock":[],"listSpiritCount":[]})";

// The folder is declared before the engine, so it is destroyed after it and outlives the Gamedata
// component in the engine's scene.
struct GamedataTest : testing::Test {
    testsupport::TempFolder tmp;
    engine::Engine engine;
    Gamedata* gd = nullptr;

    void SetUp() override {
        // The folder and the device id are set before anything is registered or loaded, so the
        // load looks in this test's folder and does not depend on the machine's own id.
        adapters::DataFolder::setPath(tmp.path());
        adapters::DeviceId::setOverride("device-A");
        engine.scenes().setBuildList({{"Loading", nullptr}});
        engine.scenes().loadNow(0);
        gd = &engine.scenes().active().createObject("Gamedata").addComponent<Gamedata>();
        // Registered before the load, so that the load has this record to fill.
        gd->RegisterSaveData();
        SaveGameManager::I().Load(true, true, true);
        // Drops what set-up logged: the tests below count log lines from zero.
        engine::Log::clearLines();
    }
    void TearDown() override {
        SaveGameManager::I().DeleteAll();
        adapters::DeviceId::setOverride(std::nullopt);
    }
    // The progress record as a fresh load from disk gives it.
    static GameDataSave onDisk() {
        // Pending writes must finish first, or the table read could be older than the last setter
        // call. When the record is missing the check fails, and the test goes on with a default
        // record instead of stopping.
        SaveGameManager::I().WaitForWrites();
        auto table = SaveGameManager::ReadGroupTable(SaveGameManager::MANDATORY_SAVE_NAME);
        auto text = table.get(Gamedata::kSaveKey);
        EXPECT_TRUE(text) << "no record on disk";
        return adapters::json::parse<GameDataSave>(text.value_or("{}")).value_or(GameDataSave{});
    }
    bool saved() const {
        // Waits first, so that false means nothing was saved and not that a write is still on its
        // way.
        SaveGameManager::I().WaitForWrites();
        return tmp.has(SaveGameManager::MANDATORY_SAVE_NAME);
    }
};

}  // namespace

TEST_F(GamedataTest, ANewRecordSavedAtOnceReadsBackWithTheNewPlayersValues) {
    EXPECT_EQ(Gamedata::I(), gd);
    EXPECT_FALSE(gd->DataChanged());
    EXPECT_EQ(adapters::json::dump(gd->Data()), kNewRecord);
    // Nothing has changed since the load, yet an explicit Save still writes the file.
    gd->Save();
    EXPECT_FALSE(gd->DataChanged());
    GameDataSave back = onDisk();
    EXPECT_EQ(back, GameDataSave{});
    // The comparison above would also hold if a default were changed in GameDataSave itself, so
    // the values that are not plain zeros are pinned by number.
    EXPECT_EQ(back.life, 3);
    EXPECT_EQ(back.trySkin, -1);
    EXPECT_EQ(back.tryWeapon, -1);
    EXPECT_TRUE(back.firstOpen && back.vibrate && back.sound && back.music);
    // The file holds the record text inside the table, byte for byte.
    auto raw = tmp.read(SaveGameManager::MANDATORY_SAVE_NAME);
    // Applying the same function to the stored bytes gives the plain text back.
    SaveGameManager::SimpleEncrypt(raw);
    // The record is stored as a JSON string inside the table's JSON, so its quotes are escaped
    // once more; dump() on a Json string does that.
    EXPECT_EQ(std::string(raw.begin(), raw.end()),
              R"({"_keys":["GameDataSave"],"_values":[)" + adapters::json::Json(kNewRecord).dump() + "]}");
}

TEST_F(GamedataTest, EverySetterStoresTheValueAndSavesTheWholeRecord) {
    struct Prop {
        const char* name;
        std::function<void()> set;
        std::function<bool(const GameDataSave&)> check;
    };
    // Each value differs from the new record's, so a setter that did nothing would fail its check:
    // life goes from 3 to 7, trySkin from -1 to 4.
    const Prop props[] = {
        {"IsInitNubis", [&] { gd->SetIsInitNubis(true); }, [](const auto& d) { return d.isInitNubis; }},
        {"FirstOpen", [&] { gd->SetFirstOpen(false); }, [](const auto& d) { return !d.firstOpen; }},
        {"DoubleJump", [&] { gd->SetDoubleJump(true); }, [](const auto& d) { return d.doubleJump; }},
        {"Sound", [&] { gd->SetSound(false); }, [](const auto& d) { return !d.sound; }},
        {"CurrentLevel", [&] { gd->SetCurrentLevel(12); },
         [](const auto& d) { return d.currentLevel == 12; }},
        {"Rated", [&] { gd->SetRated(true); }, [](const auto& d) { return d.rated; }},
        {"Vibrate", [&] { gd->SetVibrate(false); }, [](const auto& d) { return !d.vibrate; }},
        {"Music", [&] { gd->SetMusic(false); }, [](const auto& d) { return !d.music; }},
        {"DateTimeDaily", [&] { gd->SetDateTimeDaily(20261224); },
         [](const auto& d) { return d.dateTimeDaily == 20261224; }},
        {"SpiritSellect", [&] { gd->SetSpiritSellect(2); }, [](const auto& d) { return d.spirit == 2; }},
        {"DateTimeSpin", [&] { gd->SetDateTimeSpin(5); }, [](const auto& d) { return d.dateTimeSpin == 5; }},
        {"DayDaily", [&] { gd->SetDayDaily(6); }, [](const auto& d) { return d.dayDaily == 6; }},
        {"SkinSellect", [&] { gd->SetSkinSellect(9); }, [](const auto& d) { return d.skinSellect == 9; }},
        {"WeaponSellect", [&] { gd->SetWeaponSellect(1); },
         [](const auto& d) { return d.weaponSellect == 1; }},
        {"TrySkin", [&] { gd->SetTrySkin(4); }, [](const auto& d) { return d.trySkin == 4; }},
        {"TryWeapon", [&] { gd->SetTryWeapon(3); }, [](const auto& d) { return d.tryWeapon == 3; }},
        {"Coin", [&] { gd->SetCoin(-50); }, [](const auto& d) { return d.coin == -50; }},  // no range test
        {"Life", [&] { gd->SetLife(7); }, [](const auto& d) { return d.life == 7; }},
        {"AdsGiftCount", [&] { gd->SetAdsGiftCount(2); }, [](const auto& d) { return d.adsGiftCount == 2; }},
    };
    for (const auto& p : props) {
        SCOPED_TRACE(p.name);
        p.set();
        EXPECT_TRUE(p.check(gd->Data()));
        // Read from disk after every single setter, so each one must save by itself and not lean
        // on the next.
        EXPECT_TRUE(p.check(onDisk()));
        EXPECT_FALSE(gd->DataChanged());
    }
    EXPECT_TRUE(tmp.has("_" + std::string(SaveGameManager::MANDATORY_SAVE_NAME)));
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(GamedataTest, TheFrontierStaysAtSixtyOneOnceThere) {
    struct Step {
        int stored, given, expected;
    };
    // Below 61 the given level is taken as it is, even a lower one: 59 given 3 becomes 3. From 61
    // on the result is 61 whatever is given, so 61 given 5 stays, and a stored 70 given 1 comes
    // down to 61.
    for (Step s : {Step{60, 61, 61}, Step{61, 5, 61}, Step{61, 62, 61}, Step{5, 0, 0}, Step{59, 3, 3},
                   Step{70, 1, 61}}) {
        // Written straight into the record, because the setter would not let 70 in.
        gd->Data().currentLevel = s.stored;
        gd->SetCurrentLevel(s.given);
        EXPECT_EQ(gd->CurrentLevel(), s.expected) << s.stored << " <- " << s.given;
        EXPECT_EQ(onDisk().currentLevel, s.expected);
    }
}

TEST_F(GamedataTest, UnlocksAreSetsAndCountsAddUpWithoutSaving) {
    gd->SetSkinUnlock(3);
    gd->SetSkinUnlock(3);
    // Id 0 is a real entry, so it must be kept and found like the others.
    gd->SetSpiritUnlock(0);
    gd->SetSpiritUnlock(0);
    EXPECT_EQ(gd->Data().listSkinUnlock.size(), 1u);
    EXPECT_EQ(gd->Data().listSpiritUnlock.size(), 1u);
    EXPECT_TRUE(gd->GetSkinUnlock(3));
    EXPECT_FALSE(gd->GetSkinUnlock(0));
    EXPECT_TRUE(gd->GetSpiritUnlock(0));
    // Each call adds one to the count of spirit 2, giving the single entry {2, 3}; a spirit
    // without an entry counts as 0.
    for (int i = 0; i < 3; ++i) gd->SetSpiritCount(2);
    EXPECT_EQ(gd->Data().listSpiritCount, (std::vector<data::IDSpiritCount>{{2, 3}}));
    EXPECT_EQ(gd->GetSpiritCount(2), 3);
    EXPECT_EQ(gd->GetSpiritCount(5), 0);
    EXPECT_FALSE(saved());
    // These changes do not mark the record as changed either; they reach the disk only along with
    // a later save.
    EXPECT_FALSE(gd->DataChanged());
    gd->SetCoin(1);  // the next change writes them all
    GameDataSave back = onDisk();
    EXPECT_EQ(back.listSkinUnlock, (std::vector<data::SkinUnlock>{{3}}));
    EXPECT_EQ(back.listSpiritCount, (std::vector<data::IDSpiritCount>{{2, 3}}));
    EXPECT_NE(
        adapters::json::dump(back).find(
            R"("listSkinUnlock":[{"ID":3}],"listIdCardGifts":[],"listSpiritUnlock":[{"ID":0}],"listSpiritCount":[{"id":2,"count":3}]})"),
        std::string::npos);
}

TEST_F(GamedataTest, SetDataReplacesTheRecord) {
    gd->SetCoin(40);
    // The unknown member "someday" is ignored, and the coins become 12 in place of the earlier 40,
    // not added to it.
    gd->SetData(R"({"coin":12,"listSkinUnlock":[{"ID":4}],"someday":true})");
    EXPECT_EQ(gd->Coin(), 12);
    EXPECT_EQ(gd->Life(), 3);  // missing members keep the new record's values
    EXPECT_EQ(gd->CurrentLevel(), 1);
    EXPECT_TRUE(gd->GetSkinUnlock(4));
    gd->SetData("");
    EXPECT_EQ(gd->Data(), GameDataSave{});
    EXPECT_TRUE(engine::Log::lines().empty());
    // Text cut off in the middle gives a new record too, but leaves one line in the log.
    gd->SetData("{\"coin\":");
    EXPECT_EQ(gd->Data(), GameDataSave{});
    EXPECT_EQ(engine::Log::lines().size(), 1u);
}

TEST_F(GamedataTest, LoadNotifiesAndRestoresTheSavedRecord) {
    gd->SetCoin(77);
    gd->SetData("");
    SaveGameManager::I().Load(true, true, true);
    EXPECT_EQ(gd->Coin(), 77);
    // Set-up cleared the message of its own load, so the one counted here comes from the load
    // above.
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Info, "All Data Loaded!!!"), 1);
}

TEST_F(GamedataTest, AnUnwritableFolderFailsEachSaveOnceAndTheNextSaveCatchesUp) {
    // A plain file stands where the data folder should be, so nothing can be written beneath that
    // path.
    tmp.write("blocked", std::string("x"));
    adapters::DataFolder::setPath(tmp.file("blocked"));
    gd->SetCoin(10);
    // Lets the first save fail before the second begins, so that each leaves its own error line,
    // two in all.
    SaveGameManager::I().WaitForWrites();
    gd->SetLife(2);
    SaveGameManager::I().WaitForWrites();
    EXPECT_EQ(engine::Log::lines().size(), 2u);
    for (const auto& l : engine::Log::lines()) EXPECT_EQ(l.level, engine::Log::Level::Error);
    // A failed write leaves the record marked as changed.
    EXPECT_TRUE(gd->DataChanged());
    EXPECT_EQ(gd->Coin(), 10);  // the game goes on with the values in memory
    // With the file gone the path can become a folder, and the next save succeeds.
    std::filesystem::remove(tmp.file("blocked"));
    gd->SetMusic(false);
    GameDataSave back = onDisk();
    // Only the music was set after the path was freed; the coins and life arrive with it because a
    // save writes the whole record.
    EXPECT_EQ(back.coin, 10);
    EXPECT_EQ(back.life, 2);
    EXPECT_FALSE(back.music);
    EXPECT_FALSE(gd->DataChanged());
}

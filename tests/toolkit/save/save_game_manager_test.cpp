// SPDX-License-Identifier: MIT
#include "toolkit/save/save_game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

using adapters::DataFolder;
using adapters::DeviceId;
using toolkit::SaveGameManager;

namespace {

// A holder whose record is one number.
struct NumberHolder : toolkit::ISaveData {
    int n = 0;
    bool changed = false;
    std::vector<std::string> received;
    int notified = 0;
    // The nested braces make a JSON object, so n = 1 becomes {"n":1}, the text that record(1)
    // embeds.
    adapters::json::Json GetData() const override { return {{"n", n}}; }
    void SetData(const std::string& data) override {
        received.push_back(data);
        // With exceptions turned off, bad text gives a value that is not an object. The empty text
        // a holder gets when nothing was stored therefore sets n to 0.
        auto j = adapters::json::Json::parse(data, nullptr, false);
        n = j.is_object() && j.contains("n") ? j["n"].get<int>() : 0;
    }
    void OnAllDataLoaded() override { ++notified; }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void SetDataChanged(bool c) override { changed = c; }
};

const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
// The backup lies beside the main file under the same name with an underscore in front; the tests
// open it directly by this name.
const std::string kBackup = "_" + kMain;

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
std::vector<std::uint8_t> scrambled(const std::string& s) {
    auto b = bytes(s);
    // The key is the device identifier in force at this moment, so an override must be set before
    // the call.
    SaveGameManager::SimpleEncrypt(b);
    return b;
}
std::string text(std::vector<std::uint8_t> b) {
    return {b.begin(), b.end()};
}

// Gives a test its own folder, store and registered holder. The folder path and the device
// identifier are set through static calls, so SetUp must point them at this test's values before
// anything is saved.
struct SaveTest : testing::Test {
    testsupport::TempFolder tmp;
    SaveGameManager store;
    NumberHolder holder;

    void SetUp() override {
        DataFolder::setPath(tmp.path());
        DeviceId::setOverride("device-A");
        store.RegisterMandatoryData("Num", holder);
        engine::Log::clearLines();
    }
    void TearDown() override { DeviceId::setOverride(std::nullopt); }

    void saveNumber(int n) {
        holder.n = n;
        // Save skips a group in which nothing changed, so the flag has to be raised by hand here.
        holder.changed = true;
        store.Save(true, true, true);
        // Save hands the write over and may return before the file exists; waiting lets the caller
        // inspect the folder straight away.
        store.WaitForWrites();
    }
    // The file's content unscrambled with this test's device key.
    std::string plain(const std::string& name) const {
        auto b = tmp.read(name);
        // Scrambling is an XOR with the key, so the same call also unscrambles.
        SaveGameManager::SimpleEncrypt(b);
        return text(b);
    }
    static std::string record(int n) {
        // A holder's record is stored as JSON text inside a string, hence the escaped quotes.
        // record(1) is {"_keys":["Num"],"_values":["{\"n\":1}"]}.
        return R"({"_keys":["Num"],"_values":["{\"n\":)" + std::to_string(n) + R"(}"]})";
    }
    int loadNumber() {
        // -1 is neither a saved number nor the 0 that an empty text gives, so a load that never
        // reaches the holder stands out.
        holder.n = -1;
        store.Load(true, true, false);
        return holder.n;
    }
    static std::size_t errors() {
        std::size_t n = 0;
        for (const auto& l : engine::Log::lines()) n += l.level == engine::Log::Level::Error;
        return n;
    }
};

}  // namespace

TEST_F(SaveTest, TheFileIsTheCompactTableScrambledWithTheDeviceKey) {
    saveNumber(1);
    EXPECT_EQ(plain(kMain), record(1));
    auto raw = tmp.read(kMain);
    const std::string key = "device-A";
    // Checks the format without relying on SimpleEncrypt, which plain uses as well. The key has 8
    // characters, so byte 8 is combined with the first character again.
    for (std::size_t i = 0; i < raw.size(); ++i)
        ASSERT_EQ(raw[i] ^ static_cast<std::uint8_t>(key[i % key.size()]),
                  static_cast<std::uint8_t>(record(1)[i]));
    EXPECT_FALSE(holder.changed);
    // The first save finds no main file to turn into a backup.
    EXPECT_FALSE(tmp.has(kBackup));
    EXPECT_FALSE(tmp.has(SaveGameManager::OPTIONAL_SAVE_NAME));  // the empty optional group is never written
    EXPECT_FALSE(tmp.has(DataFolder::tempName(kMain)));
}

TEST_F(SaveTest, TwoSavesWithBackupKeepThePreviousFileAsTheBackup) {
    saveNumber(1);
    auto first = tmp.read(kMain);
    saveNumber(2);
    // The backup is the earlier file byte for byte.
    EXPECT_EQ(tmp.read(kBackup), first);
    EXPECT_EQ(plain(kMain), record(2));
    // Without backup the backup is left as it is.
    holder.n = 3, holder.changed = true;
    store.Save(true, false, false);
    store.WaitForWrites();
    EXPECT_EQ(tmp.read(kBackup), first);
    EXPECT_EQ(plain(kMain), record(3));
}

TEST_F(SaveTest, NothingChangedWritesNothing) {
    saveNumber(1);
    // With the file gone, a write that should not happen would show up as the file coming back.
    std::filesystem::remove(tmp.file(kMain));
    store.Save(true, true, true);
    store.WaitForWrites();
    EXPECT_FALSE(tmp.has(kMain));
    SaveGameManager empty;
    empty.Save(true, true, true);  // no holder at all
    empty.WaitForWrites();
    EXPECT_FALSE(tmp.has(kMain));
}

TEST_F(SaveTest, LoadGivesEachHolderItsTextAndNotifiesOnlyWhenAsked) {
    NumberHolder other, opt;
    store.RegisterMandatoryData("Other", other);
    store.RegisterOptionalData("Opt", opt);
    store.Load(true, true, false);  // no files: every holder gets the empty text
    EXPECT_EQ(holder.received, (std::vector<std::string>{""}));
    EXPECT_EQ(opt.received, (std::vector<std::string>{""}));
    EXPECT_EQ(holder.notified + other.notified + opt.notified, 0);
    EXPECT_EQ(errors(), 0u);

    // A holder the table does not name (one added since the file was written) gets the empty text.
    std::vector<std::uint8_t> b = bytes(R"({"_keys":["Num"],"_values":["{\"n\":5}"]})");
    SaveGameManager::SimpleEncrypt(b);
    tmp.write(kMain, b);
    store.Load(true, false, true);
    EXPECT_EQ(holder.n, 5);
    // The manager passes on an empty text instead of leaving the holder alone, so a holder must
    // accept it as "nothing stored yet".
    EXPECT_EQ(other.received.back(), "");
    EXPECT_EQ(holder.notified, 1);
    EXPECT_EQ(other.notified, 1);
    EXPECT_EQ(opt.notified, 0);
    EXPECT_EQ(opt.received.size(), 1u);  // the optional group was not loaded
}

TEST_F(SaveTest, AMissingMainFileLoadsTheBackupAndTheNextSaveKeepsIt) {
    saveNumber(1);
    saveNumber(2);
    std::filesystem::remove(tmp.file(kMain));
    // The backup holds the save before last, so the number is 1, not 2, and falling back because
    // of a missing file logs no error.
    EXPECT_EQ(loadNumber(), 1);
    EXPECT_EQ(errors(), 0u);
    saveNumber(3);
    EXPECT_EQ(plain(kMain), record(3));
    EXPECT_EQ(plain(kBackup), record(1));  // no main file to rotate: the older copy stays
}

TEST_F(SaveTest, AnUnusableMainFileFallsBackToTheBackupWhichTheNextSaveNeverOverwrites) {
    struct Bad {
        const char* what;
        // Turns the bytes of a good main file into a damaged one. It runs twice a round: once
        // before a load and once on a later file with no load in between.
        std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)> make;
    };
    const Bad cases[] = {
        {"truncated",
         [](const auto& good) {
             // The key is applied from the first byte on, so the kept half still unscrambles
             // properly and gives JSON that stops midway.
             return std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
         }},
        {"zero-filled", [](const auto& good) { return std::vector<std::uint8_t>(good.size(), 0); }},
        {"empty", [](const auto&) { return std::vector<std::uint8_t>(); }},
        {"not JSON",
         [](const auto&) {
             auto b = bytes("this is not a save");
             SaveGameManager::SimpleEncrypt(b);
             return b;
         }},
        {"JSON but no table",
         [](const auto&) {
             auto b = bytes(R"({"_keys":[1],"_values":[]})");
             SaveGameManager::SimpleEncrypt(b);
             return b;
         }},
        {"a record with no value",
         [](const auto&) { return scrambled(R"({"_keys":["Num"],"_values":[]})"); }},
        {"a record that is null",
         [](const auto&) { return scrambled(R"({"_keys":["Num"],"_values":[null]})"); }},
        {"a record that is not JSON",
         [](const auto&) { return scrambled(R"({"_keys":["Num"],"_values":["{\"n\":"]})"); }},
        {"a record that is not an object",
         [](const auto&) { return scrambled(R"({"_keys":["Num"],"_values":["7"]})"); }},
        {"a table with no record", [](const auto&) { return scrambled(R"({"_keys":[],"_values":[]})"); }},
        {"another device",
         [](const auto&) {
             // The two keys differ in their eighth character, so every eighth byte reads wrong:
             // the quote that closes "_keys" comes out as an exclamation mark. The identifier must
             // be put back before returning, since the saves that follow use it.
             DeviceId::setOverride("device-B");
             auto b = bytes(record(99));
             SaveGameManager::SimpleEncrypt(b);
             DeviceId::setOverride("device-A");
             return b;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool withBackup : {true, false}) {
            SCOPED_TRACE(withBackup ? "with backup" : "without backup");
            // Both files go first, so that a round without a backup does not find the one left by
            // the round before.
            std::filesystem::remove(tmp.file(kMain));
            std::filesystem::remove(tmp.file(kBackup));
            saveNumber(1);
            // The second save moves 1 into the backup and leaves 2 in the main file, the one about
            // to be damaged.
            if (withBackup) saveNumber(2);
            const auto good = tmp.read(kMain);
            const auto goodBackup = withBackup ? tmp.read(kBackup) : std::vector<std::uint8_t>();
            tmp.write(kMain, c.make(good));
            engine::Log::clearLines();

            // The backup gives 1; without one the holder gets the empty text and ends at 0.
            EXPECT_EQ(loadNumber(), withBackup ? 1 : 0);
            EXPECT_EQ(errors(), 1u);
            EXPECT_EQ(engine::Log::lines().size(), 1u);

            // This save replaces the damaged file without rotating it. Rotation would overwrite
            // the last good copy with bytes that cannot be loaded.
            saveNumber(7);
            EXPECT_EQ(plain(kMain), record(7));
            if (withBackup)
                EXPECT_EQ(tmp.read(kBackup), goodBackup);
            else
                EXPECT_FALSE(tmp.has(kBackup));
            saveNumber(8);  // from now on rotation is back to normal
            EXPECT_EQ(plain(kBackup), record(7));

            // Damaged while the game runs (no load in between): the good backup is kept too.
            tmp.write(kMain, c.make(tmp.read(kMain)));
            // No load has told the store about the damage, so Save itself must examine the main
            // file before rotating it. The lost file held 8, so the backup stays at 7.
            saveNumber(9);
            EXPECT_EQ(plain(kMain), record(9));
            EXPECT_EQ(plain(kBackup), record(7));
        }
    }
}

TEST_F(SaveTest, BothFilesUnusableStartsANewRecordWithOneErrorLine) {
    tmp.write(kMain, std::string("garbage"));
    tmp.write(kBackup, std::string("more garbage"));
    EXPECT_EQ(loadNumber(), 0);
    EXPECT_EQ(holder.received.back(), "");
    // Two unusable files still give one line, not one for each file.
    EXPECT_EQ(engine::Log::lines().size(), 1u);
}

TEST_F(SaveTest, AFailedSaveIsLoggedOnceKeepsTheChangeAndIsRetriedByTheNextSave) {
    saveNumber(1);
    saveNumber(2);
    const auto main = tmp.read(kMain), backup = tmp.read(kBackup);
    // The temporary file cannot be made: a folder stands in its way.
    std::filesystem::create_directory(tmp.file(DataFolder::tempName(kMain)));
    engine::Log::clearLines();
    saveNumber(3);
    saveNumber(4);
    // One line for each failed save: 3 and 4 both fail, and neither reaches the disk.
    EXPECT_EQ(errors(), 2u);
    EXPECT_EQ(engine::Log::lines().size(), 2u);
    EXPECT_NE(engine::Log::lines()[0].text.find(kMain), std::string::npos);
    // Save lowers the flag when it hands the data over, so a failed write has to raise it again or
    // the change would be forgotten.
    EXPECT_TRUE(holder.changed);
    EXPECT_EQ(tmp.read(kMain), main);  // both copies untouched
    EXPECT_EQ(tmp.read(kBackup), backup);

    std::filesystem::remove(tmp.file(DataFolder::tempName(kMain)));
    store.Save(true, true, true);  // nothing new changed, the earlier change is still due
    store.WaitForWrites();
    EXPECT_EQ(plain(kMain), record(4));
    // Rotation happens only with the save that succeeds, so the backup is now the file holding 2,
    // and 3 appears in neither file.
    EXPECT_EQ(tmp.read(kBackup), main);
    EXPECT_FALSE(holder.changed);
}

TEST_F(SaveTest, AnUnwritableDataFolderFailsEverySaveWithOneLineAndRecovers) {
    tmp.write("blocked", std::string("a file where the folder should be"));
    // The path leads through an ordinary file, so the folder cannot be created and every write
    // fails.
    DataFolder::setPath(tmp.file("blocked") + "/data");
    saveNumber(1);
    saveNumber(2);
    EXPECT_EQ(errors(), 2u);
    EXPECT_TRUE(holder.changed);
    std::filesystem::remove(tmp.file("blocked"));
    store.Save(true, true, true);
    store.WaitForWrites();
    // Once the obstacle is gone, the save creates the missing folder by itself.
    EXPECT_TRUE(std::filesystem::exists(tmp.file("blocked") + "/data/" + kMain));
    EXPECT_FALSE(holder.changed);
}

TEST_F(SaveTest, ALeftoverTemporaryFileFromAnInterruptedSaveIsHarmless) {
    saveNumber(1);
    tmp.write(DataFolder::tempName(kMain), std::string("half a save"));
    // Loading ignores the half-written temporary file; the next save then writes over it and
    // leaves none behind.
    EXPECT_EQ(loadNumber(), 1);
    saveNumber(2);
    EXPECT_EQ(plain(kMain), record(2));
    EXPECT_FALSE(tmp.has(DataFolder::tempName(kMain)));
}

TEST_F(SaveTest, ScramblingIsItsOwnInverseAndAnEmptyKeyLeavesBytesAsTheyAre) {
    // The last two bytes lie outside printable ASCII, so the round trip covers binary data too.
    auto b = bytes("some bytes \x01\xff");
    const auto orig = b;
    SaveGameManager::SimpleEncrypt(b);
    EXPECT_NE(b, orig);
    SaveGameManager::SimpleEncrypt(b);
    EXPECT_EQ(b, orig);
    DeviceId::setOverride("");
    SaveGameManager::SimpleEncrypt(b);
    EXPECT_EQ(b, orig);
    saveNumber(6);  // an empty identifier still saves and loads
    EXPECT_EQ(text(tmp.read(kMain)), record(6));
    EXPECT_EQ(loadNumber(), 6);
}

TEST_F(SaveTest, Base64FormsRoundTripAndRefuseBadText) {
    std::string coded = SaveGameManager::StringToEncryptBase64("héllo");
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString(coded), "héllo");
    // The asterisk is not in the Base64 alphabet, so decoding fails, which gives an empty string
    // and one error line.
    EXPECT_EQ(SaveGameManager::EncryptBase64ToString("not*base64"), "");
    EXPECT_EQ(errors(), 1u);
}

TEST_F(SaveTest, LoadFromFileReadsTheMainFileOrElseTheBackup) {
    std::vector<std::uint8_t> data;
    EXPECT_FALSE(store.LoadFromFile(kMain, data));
    saveNumber(1);
    saveNumber(2);
    ASSERT_TRUE(store.LoadFromFile(kMain, data));
    // The bytes come back already unscrambled.
    EXPECT_EQ(text(data), record(2));
    std::filesystem::remove(tmp.file(kMain));
    ASSERT_TRUE(store.LoadFromFile(kMain, data, true));
    EXPECT_EQ(text(data), record(1));
    // SaveToFile does the scrambling itself, so callers pass plain bytes; passing scrambled ones
    // would undo it.
    EXPECT_TRUE(store.SaveToFile("other", bytes("x"), true));
    EXPECT_EQ(plain("other"), "x");
}

TEST_F(SaveTest, DeleteSaveAndDeleteAll) {
    saveNumber(1);
    saveNumber(2);
    EXPECT_TRUE(store.DeleteSave(kMain));
    EXPECT_FALSE(tmp.has(kMain));
    EXPECT_FALSE(tmp.has(kBackup));
    EXPECT_TRUE(store.DeleteSave(kMain));  // nothing there is fine
    saveNumber(3);
    // DeleteAll also forgets the registered holders, so a manager that is to be used again needs
    // them registered anew.
    store.DeleteAll();
    EXPECT_FALSE(tmp.has(kMain));
    EXPECT_EQ(store.MandatoryCount(), 0);
    saveNumber(4);  // the holder is no longer registered
    EXPECT_FALSE(tmp.has(kMain));
}

TEST_F(SaveTest, RegisteringANameAgainReplacesTheHolderInPlaceAndDeadHoldersAreSkipped) {
    NumberHolder replacement;
    auto gone = std::make_unique<NumberHolder>();
    store.RegisterMandatoryData("Gone", *gone);
    store.RegisterMandatoryData("Num", replacement);
    // "Num" was registered twice but keeps one place, so the count is 2 with "Gone", not 3.
    EXPECT_EQ(store.MandatoryCount(), 2);
    // The holder dies without being unregistered. Both the save and the load below must notice
    // this and pass it over, so the table names "Num" alone.
    gone.reset();
    replacement.n = 9, replacement.changed = true;
    store.Save(true, true, true);
    store.WaitForWrites();
    EXPECT_EQ(plain(kMain), R"({"_keys":["Num"],"_values":["{\"n\":9}"]})");
    store.Load(true, true, true);
    EXPECT_EQ(replacement.notified, 1);
    EXPECT_TRUE(holder.received.empty());
}

TEST_F(SaveTest, ASaveOverTheSizeOrNestingLimitCountsAsUnreadableAndTheBackupLoads) {
    // Both are good tables otherwise: read whole, the first took seconds and gigabytes at its
    // real size, the second overflows the stack once its tree is copied.
    const std::string padded = record(99) + std::string(toolkit::SaveTable::kMaxBytes, ' ');
    // The keys and values are well formed and the deep part sits in an extra member, so nesting is
    // the sole reason to refuse this text.
    const std::string deep = R"({"_keys":["Num"],"_values":["{\"n\":99}"],"x":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    // Trailing spaces are legal JSON, so the padded text fails on size alone: record(99) takes 42
    // bytes, which puts it 42 over the limit.
    const std::pair<std::string, std::string> cases[] = {
        {padded, "is " + std::to_string(padded.size()) + " bytes, more than the 4194304 allowed"},
        {deep, "the table is nested more than 64 levels deep"},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(reason);
        saveNumber(1);
        // Two saves in a row leave 1 in the backup whatever files the previous round left behind.
        saveNumber(2);
        auto b = bytes(content);
        SaveGameManager::SimpleEncrypt(b);
        tmp.write(kMain, b);
        engine::Log::clearLines();
        EXPECT_EQ(loadNumber(), 1) << "the backup";
        ASSERT_EQ(engine::Log::lines().size(), 1u);
        const std::string line = engine::Log::lines()[0].text;
        EXPECT_NE(line.find(reason), std::string::npos) << line;
        EXPECT_NE(line.find("loaded its backup"), std::string::npos) << line;
        saveNumber(3);
        EXPECT_EQ(plain(kBackup), record(1)) << "the file over the limit never becomes the backup";
    }
}

TEST_F(SaveTest, LoadsAndDeletionsComeAfterTheSavesHandedOverAndTheStorageWritesItsLastSaveWhenItGoes) {
    for (int n = 1; n <= 5; ++n) {
        holder.n = n, holder.changed = true;
        store.Save(true, true, true);  // handed over, not waited for
        EXPECT_FALSE(holder.changed);
    }
    // Load has to wait for the writes still due; reading at once could find an older number than
    // 5.
    EXPECT_EQ(loadNumber(), 5);
    holder.n = 6, holder.changed = true;
    store.Save(true, true, true);
    // The deletion must also come after the pending write of 6, which would otherwise bring the
    // file back.
    EXPECT_TRUE(store.DeleteSave(kMain));
    EXPECT_FALSE(tmp.has(kMain));
    EXPECT_FALSE(tmp.has(kBackup));

    {
        SaveGameManager leaving;
        // h is declared after leaving and so is destroyed before it. Writes finished while the
        // manager goes away must therefore use the data taken when Save was called, not ask the
        // holder again.
        NumberHolder h;
        leaving.RegisterMandatoryData("Num", h);
        for (int n = 10; n <= 40; ++n) {
            h.n = n, h.changed = true;
            leaving.Save(true, true, true);
        }
    }  // the game quits right after its saves
    // The main file was deleted above, so 40 can come only from the manager that has just gone.
    // The check covers the last of the 31 saves, not whether the earlier ones reached the disk.
    EXPECT_EQ(plain(kMain), record(40));
}

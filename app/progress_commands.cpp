// SPDX-License-Identifier: MIT
#include "app/progress_commands.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "adapters/json/record.h"
#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "adapters/storage/preference_store.h"
#include "app/runner.h"
#include "data/progress/gamedata.h"
#include "engine/core/bounded_reader.h"
#include "engine/core/engine.h"
#include "toolkit/save/save_game_manager.h"

namespace app {
namespace {

using data::Gamedata;

// Registers the script commands that show or change the progress record and the stored files. The
// record commands work on the live Gamedata object, whereas print-save decodes the main and backup
// files again, so the two can be compared. Setting a field goes through kSettable, which maps a
// saved field name to the setter to call. Each handler writes its result to the output stream and
// returns an empty string, or returns a message that counts as the command's failure.
struct Settable {
    const char* field;  ///< the record's JSON name
    bool isBool;
    // In each row exactly one of the two setters is non-null, and isBool tells which. The record
    // command calls it without a null test, so a new row must keep the three in agreement.
    void (Gamedata::*setInt)(int);
    void (Gamedata::*setBool)(bool);
};

// Every scalar field of the record, by its saved name, with the property setter that changes it.
const Settable kSettable[] = {
    {"firstOpen", true, nullptr, &Gamedata::SetFirstOpen},
    {"doubleJump", true, nullptr, &Gamedata::SetDoubleJump},
    {"rated", true, nullptr, &Gamedata::SetRated},
    {"isInitNubis", true, nullptr, &Gamedata::SetIsInitNubis},
    {"coin", false, &Gamedata::SetCoin, nullptr},
    {"life", false, &Gamedata::SetLife, nullptr},
    {"spirit", false, &Gamedata::SetSpiritSellect, nullptr},
    {"currentLevel", false, &Gamedata::SetCurrentLevel, nullptr},
    {"vibrate", true, nullptr, &Gamedata::SetVibrate},
    {"sound", true, nullptr, &Gamedata::SetSound},
    {"music", true, nullptr, &Gamedata::SetMusic},
    {"dateTimeDaily", false, &Gamedata::SetDateTimeDaily, nullptr},
    {"dayDaily", false, &Gamedata::SetDayDaily, nullptr},
    {"dateTimeSpin", false, &Gamedata::SetDateTimeSpin, nullptr},
    {"adsGiftCount", false, &Gamedata::SetAdsGiftCount, nullptr},
    {"skinSellect", false, &Gamedata::SetSkinSellect, nullptr},
    {"weaponSellect", false, &Gamedata::SetWeaponSellect, nullptr},
    {"trySkin", false, &Gamedata::SetTrySkin, nullptr},
    {"tryWeapon", false, &Gamedata::SetTryWeapon, nullptr},
};

// Accepts only text that is entirely a number within 32 bits; on failure `out` is left as it was.
bool parseInt(const std::string& s, int& out) {
    try {
        // stoll stops at the first character it cannot use: "12x" gives 12 with used = 2, and the
        // length 3 then refuses it.
        std::size_t used = 0;
        // Parsed wider than int so that 2147483648 reaches the range check and is refused instead
        // of being narrowed.
        long long v = std::stoll(s, &used);
        if (used != s.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (const std::exception&) {
        // stoll throws both for text without a number and for one too large for long long.
        return false;
    }
}

// The stored record text as JSON (or as a plain string when it is not JSON).
nlohmann::ordered_json recordOf(const toolkit::SaveTable& table) {
    auto text = table.get(Gamedata::kSaveKey);
    if (!text) return nullptr;
    auto j = engine::BoundedReader::parseJson<nlohmann::ordered_json>(*text, adapters::json::kMaxRecordBytes);
    if (j.is_discarded()) return nlohmann::ordered_json(*text);
    return j;
}

// Whether the save file lies on disk unreadable without the device identifier: false when its
// bytes read as a save as they are, null on a device without an identifier (whose saves are plain).
nlohmann::ordered_json scrambledOnDisk(const std::string& name) {
    if (adapters::DeviceId::get().empty()) return nullptr;
    std::vector<std::uint8_t> bytes = adapters::DataFolder::readAll(name);
    toolkit::SaveGameManager::SimpleEncrypt(bytes);  // undone by the decoder: it reads the bytes as they lie
    // Every status but Good gives true, so true says only that the raw bytes did not decode as a
    // save.
    return toolkit::SaveGameManager::DecodeSaveBytes(std::move(bytes)).status !=
           toolkit::SaveGameManager::FileState::Status::Good;
}

}  // namespace

void addProgressCommands(Runner& runner) {
    runner.add("print-record", [](const Runner::Args& a, std::ostream& out) {
        if (!a.empty()) return std::string("usage: print-record");
        Gamedata* gd = Gamedata::I();
        if (!gd) return std::string("no Gamedata holds a progress record");
        out << gd->GetData().dump() << "\n";
        return std::string();
    });
    // The handler is stored inside the runner it refers to, so the reference holds as long as that
    // Runner is neither copied nor moved.
    runner.add("record", [&runner](const Runner::Args& a, std::ostream&) {
        if (a.size() != 2) return std::string("usage: record FIELD VALUE");
        // The record is read from the save on the first frame; a change before it would be lost.
        if (runner.engine().time().frameCount() == 0) runner.advance(engine::Time::kDeterministicFrame);
        // Looked up after the possible first frame, so that a Gamedata which appears during that
        // frame is found.
        Gamedata* gd = Gamedata::I();
        if (!gd) return std::string("no Gamedata holds a progress record");
        for (const Settable& s : kSettable) {
            if (a[0] != s.field) continue;
            if (s.isBool) {
                // Only these two spellings pass; "1" or "True" is an error, not a silent false.
                if (a[1] != "true" && a[1] != "false")
                    return "record " + a[0] + ": not true or false: " + a[1];
                (gd->*s.setBool)(a[1] == "true");
            } else {
                int v = 0;
                if (!parseInt(a[1], v)) return "record " + a[0] + ": not a 32-bit integer: " + a[1];
                (gd->*s.setInt)(v);
            }
            return std::string();
        }
        // Reached only when no row matched, since a matching row returns from inside the loop.
        return "record: no settable field \"" + a[0] + "\"";
    });
    runner.add("print-save", [](const Runner::Args& a, std::ostream& out) {
        if (!a.empty()) return std::string("usage: print-save");
        using toolkit::SaveGameManager;
        using Status = SaveGameManager::FileState::Status;
        const std::string name = SaveGameManager::MANDATORY_SAVE_NAME;
        SaveGameManager::I().WaitForWrites();  // the file as the saves so far leave it
        auto main = SaveGameManager::ReadSaveFile(name);
        // The backup lies under the same name with an underscore in front.
        auto backup = SaveGameManager::ReadSaveFile("_" + name);
        nlohmann::ordered_json j;
        // A damaged file still counts as existing. With both files missing the output is just
        // {"exists":false}.
        j["exists"] = main.status != Status::Missing || backup.status != Status::Missing;
        if (j["exists"]) {
            // The main file wins when it decodes, and the backup stands in otherwise. With a
            // damaged main file and a good backup, "record" and "backup" show the same content and
            // "mainError" says why.
            j["record"] = main.status == Status::Good     ? recordOf(main.table)
                          : backup.status == Status::Good ? recordOf(backup.table)
                                                          : nlohmann::ordered_json(nullptr);
            // Null here means a backup that is missing or damaged; "backupError" appears only in
            // the second case.
            j["backup"] =
                backup.status == Status::Good ? recordOf(backup.table) : nlohmann::ordered_json(nullptr);
            if (main.status == Status::Damaged) j["mainError"] = main.error;
            if (backup.status == Status::Damaged) j["backupError"] = backup.error;
            if (main.status != Status::Missing) j["scrambled"] = scrambledOnDisk(name);
        }
        out << j.dump() << "\n";
        return std::string();
    });
    runner.add("print-prefs", [](const Runner::Args& a, std::ostream& out) {
        if (!a.empty()) return std::string("usage: print-prefs");
        out << adapters::PreferenceStore::instance().toJson() << "\n";
        return std::string();
    });
}

}  // namespace app

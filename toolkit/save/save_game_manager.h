// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/life_token.h"
#include "toolkit/save/i_save_data.h"
#include "toolkit/save/save_table.h"
#include "toolkit/save/save_writer.h"
#include "toolkit/singletons/singleton.h"

namespace toolkit {

/// The save storage. Holders register by name in two groups, mandatory and optional; each group
/// is one file in the data folder: the holders' JSON texts in a SaveTable, as UTF-8, scrambled
/// with the device identifier (so a file only reads back on the device that wrote it). A save
/// can keep the previous file as a backup named with a leading "_".
///
/// Saving never loses the last good copy: the new bytes are written and flushed beside the old
/// file first, only then does the old file become the backup and the new one take its place.
/// A main file that cannot be read, is not a save table, or whose table holds a missing or
/// unreadable record (or none at all) falls back to the backup before a new record is started,
/// and a main file that is not a good save never becomes the backup.
/// A failed write is logged once and gives the holders their changed flags back, so the next
/// save tries again.
///
/// The disk work runs off the frame: Save turns the changed groups into bytes and hands them to
/// a SaveWriter, whose thread writes them in order, the latest state of a file winning over one
/// still waiting. Whatever reads the files (Load, the file helpers below) first waits for the
/// writes handed over; so does destroying the storage. Called from the main thread only.
class SaveGameManager : public Singleton<SaveGameManager> {
  public:
    static constexpr std::string_view kTypeName = "SaveGameManager";
    static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
    static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";

    SaveGameManager();
    ~SaveGameManager();

    /// Puts `data` under `name`, replacing any holder there (the name keeps its place).
    void RegisterMandatoryData(const std::string& name, ISaveData& data);
    void RegisterOptionalData(const std::string& name, ISaveData& data);

    /// Saves the mandatory group when `mandatory`, then the optional group when `optional`. A
    /// group is handed to the writer only when one of its holders has DataChanged set; the
    /// flags are cleared at once and set again should that write fail.
    void Save(bool mandatory, bool optional, bool hasBackup);
    /// Loads the groups asked for, then, when `notification`, calls OnAllDataLoaded on the
    /// holders of the loaded groups (mandatory first).
    void Load(bool mandatory, bool optional, bool notification);
    /// Blocks until every save handed over is on the disk (or has failed), then applies the
    /// outcomes to the holders.
    void WaitForWrites();
    /// Applies the outcomes of the writes finished so far: a failed one sets the changed flags
    /// of its group again, unless a newer save of that group is already under way.
    void ApplyWriteResults();
    /// Saves handed to the writer so far (a save joined with a waiting one counts too).
    std::uint64_t SavesHandedOver() const { return writer_->submitted(); }

    /// Writes `data` scrambled as the file `fileName` of the data folder at once, after the
    /// saves already handed over (see the class comment for the order of steps). False, with
    /// one error line, when any step fails.
    bool SaveToFile(const std::string& fileName, std::vector<std::uint8_t> data, bool hasBackup);
    /// The steps of a save of bytes already scrambled with `key` (the key reads the old file
    /// back, to tell whether it is a good save that may become the backup). Runs on the
    /// writer's thread; touches nothing but the data folder and the log.
    static bool WriteSaveFile(const std::string& fileName, const std::vector<std::uint8_t>& scrambled,
                              bool hasBackup, const std::string& key);
    /// Reads the file, or its backup when the file is missing, and unscrambles it into `data`.
    /// False when neither exists, or (with an error line) when reading fails. `hasBackup` has
    /// no effect.
    bool LoadFromFile(const std::string& fileName, std::vector<std::uint8_t>& data, bool hasBackup = false);

    /// XOR of byte i with byte (i mod k) of the device identifier; its own inverse. An empty
    /// identifier (k = 0) leaves the bytes as they are.
    static void SimpleEncrypt(std::vector<std::uint8_t>& data);
    static void SimpleEncrypt(std::vector<std::uint8_t>& data, std::string_view key);
    static std::string StringToEncryptBase64(std::string_view text);
    /// The reverse; text that is not strict Base64 is logged and gives the empty text.
    static std::string EncryptBase64ToString(std::string_view text);

    /// Deletes the main file and the backup of that name where they exist, once the saves
    /// handed over are written. False (logged) when a deletion fails.
    bool DeleteSave(const std::string& fileName);
    /// DeleteSave for both group files, then empties both registries.
    void DeleteAll();

    /// What one file of the folder holds, without touching any holder.
    struct FileState {
        enum class Status { Missing, Good, Damaged };
        Status status = Status::Missing;
        SaveTable table;
        std::string error;  ///< why a Damaged file cannot be used
    };
    /// Reads the disk as it is: a caller that may have saves under way waits for them first.
    static FileState ReadSaveFile(const std::string& fileName);
    static FileState ReadSaveFile(const std::string& fileName, std::string_view key);
    /// The bytes of a save file (still scrambled) read as a table; the reader behind ReadSaveFile.
    static FileState DecodeSaveBytes(std::vector<std::uint8_t> bytes);
    static FileState DecodeSaveBytes(std::vector<std::uint8_t> bytes, std::string_view key);
    /// True when `text` is a holder's record the storage can hand over: a JSON object.
    static bool IsRecordText(std::string_view text);
    /// The table a load of the group file would use: the main file when good, else the backup
    /// when good, else an empty table.
    static SaveTable ReadGroupTable(const std::string& fileName);

    int MandatoryCount() const { return static_cast<int>(mandatory_.holders.size()); }
    int OptionalCount() const { return static_cast<int>(optional_.holders.size()); }

  private:
    struct Holder {
        std::string name;
        ISaveData* data = nullptr;  ///< reached only while `token` is alive
        engine::LifeToken token;
        ISaveData* get() const { return token.alive() ? data : nullptr; }
    };
    struct Group {
        std::vector<Holder> holders;
        std::uint64_t handedOver = 0;  ///< generation of the group's latest save handed over
    };
    static void add(Group& g, const std::string& name, ISaveData& data);
    void saveGroup(Group& g, const std::string& fileName, bool hasBackup);
    void loadGroup(Group& g, const std::string& fileName);

    Group mandatory_, optional_;
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace toolkit

// SPDX-License-Identifier: MIT
#include "toolkit/save/save_game_manager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "adapters/storage/base64.h"
#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "engine/core/log.h"

namespace toolkit {

using adapters::DataFolder;
using adapters::DeviceId;

namespace {
// Saves two groups of named data holders, each as one scrambled table file, and keeps the previous
// good file under the same name with "_" in front. Save builds the bytes on the calling thread and
// hands them to the writer; ApplyWriteResults later marks holders as changed again if the write
// failed. Loading, direct writing and deleting first wait for the writer, so they do not meet a
// file that a queued job is still replacing. A load tries the main file, then the backup, and
// otherwise gives the holders empty text.
std::string backupOf(const std::string& fileName) {
    return "_" + fileName;
}
}  // namespace

// The lambda captures nothing: the job carries the name, bytes and key, so a write uses no state
// of the manager.
SaveGameManager::SaveGameManager()
    : writer_(std::make_unique<SaveWriter>([](const SaveWriter::Job& job) {
          return WriteSaveFile(job.fileName, job.bytes, job.hasBackup, job.key);
      })) {}

SaveGameManager::~SaveGameManager() {
    writer_.reset();  // writes what is still waiting before the thread ends
}

void SaveGameManager::add(Group& g, const std::string& name, ISaveData& data) {
    // A known name gets the new holder in place, so two holders never compete for one record. The
    // token must change together with the pointer, since it tells whether that very holder still
    // lives.
    for (Holder& h : g.holders)
        if (h.name == name) {
            h.data = &data;
            h.token = data.saveDataToken();
            return;
        }
    g.holders.push_back({name, &data, data.saveDataToken()});
}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData& data) {
    add(mandatory_, name, data);
}
void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData& data) {
    add(optional_, name, data);
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
    // Earlier failures are applied first, so their holders count as changed and are saved again
    // now. After saveGroup raises `handedOver`, an older result would no longer match and would be
    // ignored.
    ApplyWriteResults();
    if (mandatory) saveGroup(mandatory_, MANDATORY_SAVE_NAME, hasBackup);
    if (optional) saveGroup(optional_, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::saveGroup(Group& g, const std::string& fileName, bool hasBackup) {
    bool changed = false;
    for (const Holder& h : g.holders)
        if (ISaveData* d = h.get(); d && d->DataChanged()) changed = true;
    // One changed holder is enough to write the whole group, because the file is replaced as a
    // whole and must contain the unchanged records too.
    if (!changed) return;
    SaveTable table;
    // The `replace` handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw and stop the save.
    for (const Holder& h : g.holders)
        if (ISaveData* d = h.get())
            table.put(h.name,
                      d->GetData().dump(-1, ' ', false, adapters::json::Json::error_handler_t::replace));
    if (table.empty()) return;
    const std::string text = table.serialize();
    SaveWriter::Job job;
    job.fileName = fileName;
    job.bytes.assign(text.begin(), text.end());
    job.hasBackup = hasBackup;
    job.key = DeviceId::get();
    SimpleEncrypt(job.bytes, job.key);
    // Numbers the saves of the group: if save 4 fails after save 5 was handed over, 4 no longer
    // equals `handedOver` and its failure is dropped.
    job.generation = ++g.handedOver;
    writer_->submit(std::move(job));
    // The flags are cleared at hand-over and not on success, so a change made while the writer is
    // busy sets its flag again and stays marked for the next save.
    for (const Holder& h : g.holders)
        if (ISaveData* d = h.get()) d->SetDataChanged(false);
}

void SaveGameManager::ApplyWriteResults() {
    for (const SaveWriter::Result& r : writer_->takeResults()) {
        Group* g = r.fileName == MANDATORY_SAVE_NAME  ? &mandatory_
                   : r.fileName == OPTIONAL_SAVE_NAME ? &optional_
                                                      : nullptr;
        // A newer save of the group holds everything the failed one held and reports itself.
        if (r.ok || !g || r.generation != g->handedOver) continue;
        // A result names only the file, not the records that had changed, so all living holders of
        // the group are marked.
        for (const Holder& h : g->holders)
            if (ISaveData* d = h.get()) d->SetDataChanged(true);
    }
}

void SaveGameManager::WaitForWrites() {
    writer_->waitIdle();
    ApplyWriteResults();
}

// Writes on the calling thread, after the queued jobs, so that two writes do not work on the same
// file and backup at once. `data` is a copy, so scrambling it leaves the caller's bytes alone.
bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<std::uint8_t> data,
                                 bool hasBackup) {
    WaitForWrites();
    const std::string key = DeviceId::get();
    SimpleEncrypt(data, key);
    return WriteSaveFile(fileName, data, hasBackup, key);
}

// Expects bytes that are already scrambled; the key serves only to check whether the old main file
// is good enough to become the backup.
bool SaveGameManager::WriteSaveFile(const std::string& fileName, const std::vector<std::uint8_t>& scrambled,
                                    bool hasBackup, const std::string& key) {
    const std::string backup = backupOf(fileName);
    std::string temp;
    try {
        // 1. The new bytes are on the disk beside the old file; a crash now keeps the old state.
        temp = DataFolder::writeBeside(fileName, scrambled);
        // 2. The old file becomes the backup in one step (replacing the older backup); a crash
        //    now leaves no main file and the backup holding the previous save, which loads. A
        //    main file that is not a good save is replaced without becoming the backup, so the
        //    good backup is kept.
        if (hasBackup && DataFolder::exists(fileName) &&
            ReadSaveFile(fileName, key).status == FileState::Status::Good)
            DataFolder::rename(fileName, backup);
        // 3. The new file takes its place, and the renames are made durable.
        DataFolder::rename(temp, fileName);
        // The temporary name is gone after the rename; clearing it keeps the handler from trying
        // to remove it if syncFolder throws.
        temp.clear();
        DataFolder::syncFolder();
        return true;
    } catch (const std::exception& e) {
        if (!temp.empty()) {
            try {
                DataFolder::remove(temp);
            } catch (const std::exception&) {
                // The stale temporary file is replaced by the next save; the error is logged below.
            }
        }
        engine::Log::error("cannot save \"" + fileName + "\": " + e.what());
        return false;
    }
}

SaveGameManager::FileState SaveGameManager::ReadSaveFile(const std::string& fileName) {
    return ReadSaveFile(fileName, DeviceId::get());
}

SaveGameManager::FileState SaveGameManager::ReadSaveFile(const std::string& fileName, std::string_view key) {
    if (!DataFolder::exists(fileName)) return {};
    try {
        return DecodeSaveBytes(DataFolder::readAll(fileName, SaveTable::kMaxBytes), key);
    } catch (const std::exception& e) {
        FileState s;
        s.status = FileState::Status::Damaged;
        s.error = e.what();
        return s;
    }
}

SaveGameManager::FileState SaveGameManager::DecodeSaveBytes(std::vector<std::uint8_t> bytes) {
    return DecodeSaveBytes(std::move(bytes), DeviceId::get());
}

SaveGameManager::FileState SaveGameManager::DecodeSaveBytes(std::vector<std::uint8_t> bytes,
                                                            std::string_view key) {
    FileState s;
    // Scrambling is an XOR, so the same call with the same key restores the text.
    SimpleEncrypt(bytes, key);
    std::string why;
    auto table =
        SaveTable::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why);
    if (!table) {
        s.status = FileState::Status::Damaged;
        s.error = bytes.empty() ? "the file is empty" : "not a save record (" + why + ")";
        return s;
    }
    // A table that parses is still no save when a record in it is missing or unreadable: loading
    // it would start the holder anew and the next save would rotate it over the good backup.
    auto damaged = [&s](std::string why) {
        s.status = FileState::Status::Damaged;
        s.error = std::move(why);
        return s;
    };
    if (table->empty()) return damaged("the table holds no record");
    for (const auto& [name, text] : table->entries()) {
        if (!text) return damaged("the record \"" + name + "\" has no value");
        if (!IsRecordText(*text)) return damaged("the record \"" + name + "\" cannot be read");
    }
    s.status = FileState::Status::Good;
    s.table = std::move(*table);
    return s;
}

// Accepts only a complete JSON object: "[1]" is valid JSON but fails the brace test, and an
// unclosed "{" passes that test but is refused by the parser. The npos test must come first, as
// blank text has no character to look at.
bool SaveGameManager::IsRecordText(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && text[first] == '{' && nlohmann::json::accept(text);
}

// Chooses between main file and backup as loadGroup does, but logs nothing and touches no holder;
// with neither usable the table is empty.
SaveTable SaveGameManager::ReadGroupTable(const std::string& fileName) {
    FileState main = ReadSaveFile(fileName);
    if (main.status == FileState::Status::Good) return std::move(main.table);
    FileState backup = ReadSaveFile(backupOf(fileName));
    if (backup.status == FileState::Status::Good) return std::move(backup.table);
    return {};
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
    // A save still queued must reach the disk first, or the load would bring back the state before
    // it.
    WaitForWrites();
    if (mandatory) loadGroup(mandatory_, MANDATORY_SAVE_NAME);
    if (optional) loadGroup(optional_, OPTIONAL_SAVE_NAME);
    // Notification waits until both groups are loaded, so a mandatory holder may already rely on
    // optional data in OnAllDataLoaded.
    if (!notification) return;
    if (mandatory)
        for (const Holder& h : mandatory_.holders)
            if (ISaveData* d = h.get()) d->OnAllDataLoaded();
    if (optional)
        for (const Holder& h : optional_.holders)
            if (ISaveData* d = h.get()) d->OnAllDataLoaded();
}

void SaveGameManager::loadGroup(Group& g, const std::string& fileName) {
    using Status = FileState::Status;
    FileState main = ReadSaveFile(fileName);
    SaveTable table;
    if (main.status == Status::Good) {
        table = std::move(main.table);
    } else {
        FileState backup = ReadSaveFile(backupOf(fileName));
        if (backup.status == Status::Good) table = std::move(backup.table);
        // One line tells what was wrong and what the holders got instead.
        std::string line;
        // Two cases stay silent: both files missing, when there is nothing to load, and a missing
        // main file with a good backup, the state WriteSaveFile leaves when it stops between its
        // two renames.
        if (main.status == Status::Damaged) {
            line = "the save file \"" + fileName + "\" cannot be used: " + main.error + "; ";
            if (backup.status == Status::Good)
                line += "loaded its backup";
            else if (backup.status == Status::Missing)
                line += "there is no backup, starting anew";
            else
                line += "its backup cannot be used either (" + backup.error + "), starting anew";
        } else if (backup.status == Status::Damaged) {
            line = "the save file \"" + fileName +
                   "\" is missing and its backup cannot be used: " + backup.error + "; starting anew";
        }
        if (!line.empty()) engine::Log::error(line);
    }
    // Holders without a record get the empty text too, which tells them that nothing was saved.
    for (const Holder& h : g.holders)
        if (ISaveData* d = h.get()) d->SetData(table.get(h.name).value_or(std::string()));
}

// The backup is read only when the main file is missing; the content is not checked here, so a
// damaged main file is returned as it is. The last parameter is ignored.
bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<std::uint8_t>& data, bool) {
    WaitForWrites();
    try {
        if (DataFolder::exists(fileName))
            data = DataFolder::readAll(fileName, SaveTable::kMaxBytes);
        else if (DataFolder::exists(backupOf(fileName)))
            data = DataFolder::readAll(backupOf(fileName), SaveTable::kMaxBytes);
        else
            return false;
        SimpleEncrypt(data);
        return true;
    } catch (const std::exception& e) {
        engine::Log::error("cannot load \"" + fileName + "\": " + e.what());
        return false;
    }
}

void SaveGameManager::SimpleEncrypt(std::vector<std::uint8_t>& data) {
    SimpleEncrypt(data, DeviceId::get());
}

// XORs the data with the repeated key, so a second pass undoes the first: with key "AB" (0x41,
// 0x42) the bytes 01 02 03 become 40 40 42, and back again. An empty key leaves the data as it is,
// and returning early keeps key[0] from being read.
void SaveGameManager::SimpleEncrypt(std::vector<std::uint8_t>& data, std::string_view key) {
    const std::size_t k = key.size();
    if (k == 0) return;
    for (std::size_t i = 0, j = 0; i < data.size(); ++i) {
        data[i] ^= static_cast<std::uint8_t>(key[j]);
        if (++j == k) j = 0;
    }
}

// Base64 is needed because the XORed bytes need not be printable text.
std::string SaveGameManager::StringToEncryptBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    SimpleEncrypt(bytes);
    return adapters::Base64::encode(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(std::string_view text) {
    std::string why;
    auto bytes = adapters::Base64::decode(text, &why);
    if (!bytes) {
        engine::Log::error("EncryptBase64ToString: not Base64: " + why);
        return {};
    }
    SimpleEncrypt(*bytes);
    return std::string(bytes->begin(), bytes->end());
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    // Without the wait, a queued job could write the file again after it was deleted. Files that
    // do not exist count as deleted.
    WaitForWrites();
    try {
        if (DataFolder::exists(fileName)) DataFolder::remove(fileName);
        if (DataFolder::exists(backupOf(fileName))) DataFolder::remove(backupOf(fileName));
        return true;
    } catch (const std::exception& e) {
        engine::Log::error("cannot delete \"" + fileName + "\": " + e.what());
        return false;
    }
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    // This also forgets the registered holders, so they must register again before Save or Load
    // reaches them. Restarting the save numbers is possible because DeleteSave has already taken
    // in the results of earlier jobs.
    mandatory_ = Group{};
    optional_ = Group{};
}

}  // namespace toolkit

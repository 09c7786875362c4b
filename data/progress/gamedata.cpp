// SPDX-License-Identifier: MIT
#include "data/progress/gamedata.h"

#include <algorithm>
#include <limits>

#include "adapters/json/record.h"
#include "engine/core/log.h"
#include "toolkit/save/save_game_manager.h"
#include "toolkit/singletons/provided.h"

namespace data {

// Keeps the progress record in memory and passes it to and from the save manager as JSON. Loading
// goes through SetData, which replaces the whole record; the setters change one field and end in
// Save. The unlock and count methods search short lists by id and leave saving to the caller, so
// several changes can share one save.
adapters::json::Json Gamedata::GetData() const {
    return adapters::json::toJson(data_);
}

void Gamedata::SetData(const std::string& data) {
    if (data.empty()) {
        data_ = GameDataSave{};
        return;
    }
    std::string why;
    // Parsed into a separate value first, so data_ is replaced as a whole or not at all.
    auto parsed = adapters::json::parse<GameDataSave>(data, &why);
    if (!parsed) {
        engine::Log::error("the saved progress record cannot be read (" + why + "), starting a new record");
        data_ = GameDataSave{};
        return;
    }
    data_ = std::move(*parsed);
}

void Gamedata::OnAllDataLoaded() {
    engine::Log::info("All Data Loaded!!!");
}

void Gamedata::onCreate() {
    ManualSingletonMono::onCreate();
    // Only the holder that became the singleton offers itself as the record view; a second one
    // must not take its place.
    if (I() == this) toolkit::Provided<toolkit::RecordView>::provide(*this, *this);
}

void Gamedata::onDestroy() {
    toolkit::Provided<toolkit::RecordView>::withdraw(*this);
    ManualSingletonMono::onDestroy();
}

void Gamedata::RegisterSaveData() {
    toolkit::SaveGameManager::I().RegisterMandatoryData(kSaveKey, *this);
}

void Gamedata::Save() {
    // Marked before the manager is called, so that DataChanged() already answers true during the
    // save.
    SetDataChanged(true);
    toolkit::SaveGameManager::I().Save(true, true, true);
}

int Gamedata::AddSaturated(int a, int b) {
    // The sum is formed in long long, where two ints cannot overflow: 2147483647 + 1 is then
    // clamped back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Gamedata::SetCurrentLevel(int v) {
    // The test looks at the stored level, not at v: from 60, a v of 61 is stored, and after that a
    // v of 5 still leaves 61.
    data_.currentLevel = data_.currentLevel > kLastLevel ? kLastLevel + 1 : v;
    Save();
}

bool Gamedata::GetSkinUnlock(int id) const {
    return std::any_of(data_.listSkinUnlock.begin(), data_.listSkinUnlock.end(),
                       [id](const auto& e) { return e.ID == id; });
}

void Gamedata::SetSkinUnlock(int id) {
    if (!GetSkinUnlock(id)) data_.listSkinUnlock.push_back(SkinUnlock{id});
}

bool Gamedata::GetSpiritUnlock(int id) const {
    return std::any_of(data_.listSpiritUnlock.begin(), data_.listSpiritUnlock.end(),
                       [id](const auto& e) { return e.ID == id; });
}

void Gamedata::SetSpiritUnlock(int id) {
    if (!GetSpiritUnlock(id)) data_.listSpiritUnlock.push_back(SpiritUnlock{id});
}

int Gamedata::GetSpiritCount(int id) const {
    for (const auto& e : data_.listSpiritCount)
        if (e.id == id) return e.count;
    // A spirit without an element reads as zero, so elements are needed only once counting has
    // begun.
    return 0;
}

void Gamedata::SetSpiritCount(int idSpirit) {
    for (auto& e : data_.listSpiritCount)
        if (e.id == idSpirit) {
            ++e.count;
            return;
        }
    data_.listSpiritCount.push_back(IDSpiritCount{idSpirit, 1});
}

}  // namespace data

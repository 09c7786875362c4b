// SPDX-License-Identifier: MIT
// The save reader and the progress-record parser on arbitrary file bytes. The corpus holds real
// save files scrambled with kDevice (regenerate with make_corpus.py).
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "adapters/storage/device_id.h"
#include "data/progress/gamedata.h"
#include "engine/core/log.h"
#include "toolkit/save/save_game_manager.h"

namespace {
constexpr const char* kDevice = "5f0c9e2a71b84d3e9a6c0b1d2e3f4a5b";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setConsole(false);
    adapters::DeviceId::setOverride(kDevice);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::clearLines();
    auto state = toolkit::SaveGameManager::DecodeSaveBytes(std::vector<std::uint8_t>(data, data + size));
    if (state.status != toolkit::SaveGameManager::FileState::Status::Good) return 0;
    // A good table serializes and reads back to the same table.
    auto again = toolkit::SaveTable::parse(state.table.serialize());
    if (!again || again->entries() != state.table.entries()) std::abort();
    data::Gamedata holder;
    holder.SetData(state.table.get(data::Gamedata::kSaveKey).value_or(std::string()));
    // A table the reader calls good holds only records the holder can read.
    for (const auto& line : engine::Log::lines())
        if (line.level == engine::Log::Level::Error) std::abort();
    // Whatever was read, the record's own text reads back to the same record.
    const std::string text = holder.GetData().dump();
    data::Gamedata other;
    other.SetData(text);
    if (!(other.Data() == holder.Data())) std::abort();
    return 0;
}

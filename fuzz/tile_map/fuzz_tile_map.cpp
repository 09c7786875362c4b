// SPDX-License-Identifier: MIT
// Feeds mutated level maps to the map reader: it must refuse bad input with an error, never
// crash, and never hand out a non-finite or huge number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/tiled/tile_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (engine::Log::setConsole(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto reader = [](const std::string&) -> std::optional<std::string> {
        return std::string(R"({"name":"t","tilecount":4,"tiles":[{"id":0,"type":"solid"}]})");
    };
    auto map = engine::TileMapParser::parse(text, "fuzz.tmj", error, reader);
    if (!map) return 0;
    for (const auto& layer : map->objectLayers)
        for (const auto& o : layer.objects)
            if (!std::isfinite(o.x) || !std::isfinite(o.y) || std::abs(o.x) > 1e7 || o.width < 0)
                std::abort();
    for (const auto& t : map->tileLayers)
        if (t.gids.size() != static_cast<std::size_t>(t.width) * t.height) std::abort();
    return 0;
}

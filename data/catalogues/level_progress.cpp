// SPDX-License-Identifier: MIT
#include "data/catalogues/level_progress.h"

#include "data/catalogues/catalogue_reader.h"

namespace data {

// Builds the level list in file order, so an entry's position alone decides which level it
// describes. Any bad entry throws, and no partial catalogue is returned.
LevelProgress LevelProgress::parse(const std::string& file, const std::string& text) {
    nlohmann::json doc = CatalogueReader::parse(file, text);
    const auto& list = CatalogueReader::array(file, doc, "levelinform");
    LevelProgress out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CatalogueReader r(file, list[i], i);
        LevelInform l;
        // The name may be empty, but the field itself must be there.
        l.levelName = r.text("levelName", true);
        l.levelType =
            static_cast<LevelTypeP>(r.enumeration("levelType", {"level", "coin", "rescue", "boss"}));
        out.levelinform.push_back(std::move(l));
    }
    // Only a shortfall is refused: 59 entries throw, while 61 pass and are all kept.
    if (out.levelinform.size() < static_cast<std::size_t>(kLevels))
        throw CatalogueError(file + ": needs " + std::to_string(kLevels) + " levels, has " +
                             std::to_string(out.levelinform.size()));
    return out;
}

}  // namespace data

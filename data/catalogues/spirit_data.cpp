// SPDX-License-Identifier: MIT
#include "data/catalogues/spirit_data.h"

#include "data/catalogues/catalogue_reader.h"

namespace data {

// Reads the spirits in file order into a list and throws at the first entry that breaks a rule, so
// callers never receive a partly read catalogue.
SpiritData SpiritData::parse(const std::string& file, const std::string& text) {
    nlohmann::json doc = CatalogueReader::parse(file, text);
    const auto& list = CatalogueReader::array(file, doc, "spiritInform");
    SpiritData out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CatalogueReader r(file, list[i], i);
        SpiritInform s;
        s.id = r.integer("id", 0, 9999);
        // With ids equal to positions, spiritInform[id] finds a spirit directly, and a repeated or
        // skipped id is refused.
        if (s.id != static_cast<int>(i)) r.fail("id", "must equal the entry's position " + std::to_string(i));
        s.name = r.text("name");
        s.avatar = r.text("avatar");
        s.adsCount = r.integer("adsCount", 0, 100);
        s.spiritObj = r.text("spiritObj");
        out.spiritInform.push_back(std::move(s));
    }
    if (out.spiritInform.empty()) throw CatalogueError(file + ": has no spirits");
    return out;
}

}  // namespace data

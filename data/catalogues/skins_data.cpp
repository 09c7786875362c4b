// SPDX-License-Identifier: MIT
#include "data/catalogues/skins_data.h"

#include "data/catalogues/catalogue_reader.h"

namespace data {

// Reads the skins in file order, checking each entry as it goes, then applies the rules that
// concern the list as a whole. The first problem throws, so a returned catalogue has passed every
// check.
SkinsData SkinsData::parse(const std::string& file, const std::string& text) {
    nlohmann::json doc = CatalogueReader::parse(file, text);
    const auto& list = CatalogueReader::array(file, doc, "skinInform");
    SkinsData out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        CatalogueReader r(file, list[i], i);
        SkinInform s;
        s.skintype =
            static_cast<SkinType>(r.enumeration("skintype", {"rescue", "coin", "gift", "spin", "dailly"}));
        s.id = r.integer("id", 0, 9999);
        // This makes the id usable as an index and rules out gaps and duplicates.
        if (s.id != static_cast<int>(i)) r.fail("id", "must equal the entry's position " + std::to_string(i));
        s.name = r.text("name");
        s.avatar = r.text("avatar");
        s.coin = r.integer("coin", 0, 10'000'000);
        s.levelUnlock = r.integer("levelUnlock", 1, 61);
        const auto& m = r.raw("material");
        // The field must be written out even for a skin without colours, as null.
        if (!m.is_null()) {
            // The nested reader keeps the same position but extends the file name, so an error in
            // a colour still leads to its skin.
            CatalogueReader mr(file + " material", m, i);
            s.material = SkinMaterial{mr.text("body"), mr.text("skin"), mr.text("accent")};
        }
        s.playerObj = r.text("playerObj");
        out.skinInform.push_back(std::move(s));
    }
    if (out.skinInform.empty()) throw CatalogueError(file + ": has no skins");
    // The size bound lets a catalogue of fewer than eight skins through, provided each has a
    // material.
    for (std::size_t i = 0; i < out.skinInform.size() && i < 8; ++i)
        if (!out.skinInform[i].material)
            throw CatalogueError(file + ": entry " + std::to_string(i) +
                                 ": skins 0 to 7 dress the base model and need a \"material\"");
    return out;
}

}  // namespace data

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "data/catalogues/catalogue_reader.h"
#include "data/catalogues/level_progress.h"
#include "data/catalogues/skins_data.h"
#include "data/catalogues/spirit_data.h"

using namespace data;

namespace {

// Checks the shipped skin, spirit and level catalogues against the ids and level numbers the game
// relies on, then feeds the parsers broken texts and compares the error messages. This helper
// hands a catalogue's text to the parse functions; a file that cannot be opened gives an empty
// text, so the failure shows up in the parser rather than here.
std::string read(const std::string& name) {
    std::string path = SQ_ASSETS;
    path.append("/catalogues/").append(name);
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Catalogues, ShippedCataloguesHoldWhatTheGameNames) {
    SkinsData skins = SkinsData::parse("skins.json", read("skins.json"));
    ASSERT_GE(skins.skinInform.size(), 24u);
    EXPECT_EQ(skins.skinInform[0].coin, 0);  // the worn skin of a new player is free
    EXPECT_EQ(skins.skinInform[22].skintype, SkinType::dailly);
    for (int i = 8; i < static_cast<int>(skins.skinInform.size()); ++i)
        EXPECT_NE(skins.skinInform[i].playerObj, "Skins/Hero") << "skin " << i << " has its own model";
    SpiritData spirits = SpiritData::parse("spirits.json", read("spirits.json"));
    EXPECT_GE(spirits.spiritInform.size(), 6u);
    LevelProgress levels = LevelProgress::parse("levels.json", read("levels.json"));
    // Stops the test on a wrong size, because the loops below index entries 0 to 59.
    ASSERT_EQ(levels.levelinform.size(), 60u);
    std::set<int> bosses;
    for (int i = 0; i < 60; ++i)
        if (levels.levelinform[i].levelType == LevelTypeP::boss) bosses.insert(i + 1);
    // Levels count from 1 and entries from 0, so entry 9 goes in as level 10. Level 30 is not
    // among the bosses.
    EXPECT_EQ(bosses, (std::set<int>{10, 20, 40, 50, 60}));
    // Every rescue level has a rescue skin unlocked by it.
    for (int i = 0; i < 60; ++i) {
        if (levels.levelinform[i].levelType != LevelTypeP::rescue) continue;
        bool found = false;
        // levelUnlock also counts from 1: a rescue level at entry 4 needs a rescue skin whose
        // levelUnlock is 5.
        for (const auto& s : skins.skinInform)
            found |= s.skintype == SkinType::rescue && s.levelUnlock == i + 1;
        EXPECT_TRUE(found) << "level " << i + 1;
    }
}

TEST(Catalogues, ABrokenEntryNamesFileEntryAndField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Trailing spaces leave the JSON valid, so only the size limit can refuse this text.
    const std::string padded = read("levels.json") + std::string(CatalogueReader::kMaxFileBytes, ' ');
    const Case cases[] = {
        {"{", "levels.json: not valid JSON"},
        {R"({"levelinform":[{"levelName":"a","levelType":"bos"}]})",
         "levels.json: entry 0: \"levelType\" is \"bos\", not one of level, coin, rescue, boss"},
        {R"({"levelinform":[{"levelName":"a","levelType":"boss"}]})", "levels.json: needs 60 levels, has 1"},
        {R"({"levels":[]})", "levels.json: needs an array \"levelinform\""},
        {R"({"levelinform":)" + std::string(100000, '[') + "}",
         "levels.json is nested more than 64 levels deep"},
        {padded, "levels.json is " + std::to_string(padded.size()) + " bytes, more than the 1048576 allowed"},
    };
    for (const Case& c : cases) {
        try {
            LevelProgress::parse("levels.json", c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const CatalogueError& e) {
            // rfind from position 0 matches only at the start, so a message may go on after the
            // expected words, for example with the JSON parser's own detail.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
    try {
        // The only entry sits at position 0 but says id 1.
        SpiritData::parse(
            "spirits.json",
            R"({"spiritInform":[{"id":1,"name":"a","avatar":"b","adsCount":1,"spiritObj":"c"}]})");
        ADD_FAILURE();
    } catch (const CatalogueError& e) {
        EXPECT_STREQ(e.what(), "spirits.json: entry 0: \"id\" must equal the entry's position 0");
    }
}

}  // namespace

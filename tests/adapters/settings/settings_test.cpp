// SPDX-License-Identifier: MIT
#include "adapters/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "engine/core/log.h"
#include "tests/support/fsync_log.h"

using namespace engine;
using namespace adapters;
namespace fs = std::filesystem;

namespace {

// Runs Settings against a real folder under the system's temporary directory, named with the
// process id so that two test processes at once do not share it. A test puts text into the file
// with write(), or leaves it absent, then calls Settings::load and compares the getters, the
// warnings, the log and the bytes on disk. SetUp removes the folder without making it again, so a
// load with no write() before it meets a folder that does not exist. The log outlives a single
// test, so SetUp clears it too. Tests of pure parsing call Settings::apply on a string and touch
// no file.
struct SettingsFixture : testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sq-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Log::clearLines();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path file() const { return dir / Settings::kFileName; }
    // A file that cannot be opened gives an empty string, which the JSON parser refuses by
    // throwing, so a missing file still fails the test that reads it.
    std::string read() const {
        std::ifstream in(file());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The folder is made first because SetUp leaves none, and the stream would otherwise fail
    // without a word. The unnamed stream closes at the end of its statement, so the whole text is
    // in the file before the next load.
    void write(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(file()) << text;
    }
};

TEST_F(SettingsFixture, FirstStartWritesEveryKeyWithPlaceholdersOfTheExpectedForms) {
    auto s = Settings::load(dir);
    ASSERT_TRUE(fs::exists(file()));
    // The content goes to this temporary name and is then renamed into place; finding it here
    // would mean the rename did not happen.
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    // The mask 077 keeps the group and other bits: mode 0600 gives 0 and passes, while 0644 would
    // leave 044 and fail.
    EXPECT_EQ(st.st_mode & 077, 0u) << "the file holds keys: only its owner may read it";
    auto j = nlohmann::json::parse(read());
    for (const char* k : {"remoteConfigUrl",
                          "analyticsUrl",
                          "adSdkKey",
                          "rewardedAdUnitId",
                          "bannerAdUnitId",
                          "interstitialAdUnitId",
                          "attributionAppToken",
                          "attributionEventTokens",
                          "adFillRate",
                          "adLoadSeconds",
                          "adVideoSeconds",
                          "privacyUrl",
                          "termsUrl",
                          "reviewUrl",
                          "fullscreen",
                          "vsync",
                          "targetFps",
                          "musicVolume",
                          "effectsVolume",
                          "pauseOnFocusLoss"})
        EXPECT_TRUE(j.contains(k)) << k;
    EXPECT_EQ(s->remoteConfigUrl(), "");
    // regex_match has to match the whole string, so each of these patterns checks the length as
    // well as the alphabet.
    EXPECT_TRUE(std::regex_match(s->adSdkKey(), std::regex("[A-Za-z0-9-]{86}")));
    EXPECT_TRUE(std::regex_match(s->rewardedAdUnitId(), std::regex("[0-9a-f]{16}")));
    EXPECT_TRUE(std::regex_match(s->attributionAppToken(), std::regex("[a-z0-9]{12}")));
    ASSERT_EQ(s->attributionEventTokens().size(), 3u);
    for (const auto& [name, token] : s->attributionEventTokens())
        EXPECT_TRUE(std::regex_match(token, std::regex("[a-z0-9]{6}"))) << name;
    // The next start reads the same installation keys back.
    auto again = Settings::load(dir);
    EXPECT_EQ(again->adSdkKey(), s->adSdkKey());
    EXPECT_EQ(again->attributionEventTokens(), s->attributionEventTokens());
    // What the first start writes must pass the same checks as a file the user edited, or an
    // untouched installation would warn at its second start.
    EXPECT_TRUE(again->warnings().empty());
}

TEST_F(SettingsFixture, BadValuesFallBackToDefaultsWithAWarningAndTheFileKeepsThem) {
    // Seven keys here have a wrong type or a value out of range. Beside them stand one good value,
    // musicVolume, and one key that Settings does not know, myTool.
    write(R"({"adFillRate": 1.5, "adLoadSeconds": "soon", "remoteConfigUrl": "file:///etc/passwd",
              "vsync": 0, "targetFps": 7, "attributionEventTokens": ["x"], "adSdkKey": 42,
              "musicVolume": 0.25, "myTool": {"keep": true}})");
    auto s = Settings::load(dir);
    EXPECT_DOUBLE_EQ(s->adFillRate(), 0.9);
    EXPECT_DOUBLE_EQ(s->adLoadSeconds(), 2.0);
    EXPECT_EQ(s->remoteConfigUrl(), "");
    EXPECT_TRUE(s->vsync());
    EXPECT_EQ(s->targetFps(), 60);
    EXPECT_EQ(s->attributionEventTokens().size(), 3u);
    EXPECT_FALSE(s->adSdkKey().empty());
    EXPECT_DOUBLE_EQ(s->musicVolume(), 0.25) << "good values next to bad ones are used";
    // One warning for each bad key, also where the type is wrong as in "vsync": 0; the unknown
    // myTool adds none.
    EXPECT_EQ(s->warnings().size(), 7u);
    for (const auto& w : s->warnings())
        EXPECT_EQ(w.find("passwd"), std::string::npos) << "values are never echoed";
    // Missing keys were added; the user's bad values and unknown keys are as they wrote them.
    auto j = nlohmann::json::parse(read());
    // The getter returns 0.9 while the file still says 1.5: a fallback lives in memory only and is
    // not written over what the user typed.
    EXPECT_EQ(j["adFillRate"], 1.5);
    EXPECT_EQ(j["myTool"]["keep"], true);
    EXPECT_TRUE(j.contains("pauseOnFocusLoss"));
    // Saving a changed setting must update that key and carry the unknown ones along, so the file
    // cannot be rebuilt from the known settings alone.
    s->setMusicVolume(0.5);
    ASSERT_TRUE(s->save());
    j = nlohmann::json::parse(read());
    EXPECT_EQ(j["musicVolume"], 0.5);
    EXPECT_EQ(j["myTool"]["keep"], true);
}

TEST_F(SettingsFixture, AFileThatIsNotJsonIsLeftAloneAndTheDefaultsAreUsed) {
    write("{ this is not json");
    auto s = Settings::load(dir);
    EXPECT_EQ(s->warnings().size(), 1u);
    // A save would replace text that may be one typo away from valid with plain defaults, so it
    // reports false and the bytes stay as they were.
    EXPECT_FALSE(s->save());
    EXPECT_EQ(read(), "{ this is not json");
    EXPECT_DOUBLE_EQ(s->adFillRate(), 0.9);
}

TEST_F(SettingsFixture, TooBigOrTooDeepFilesAreLeftAloneAndTheDefaultsAreUsed) {
    struct Case {
        const char* what;
        std::string text;
        std::string warning;
    };
    // Copying a file nested this deep overflowed the stack at every start.
    const std::string deep =
        R"({"musicVolume":0.25,"x":)" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // Valid JSON padded with spaces, so that nothing but its size can get it refused: 20 + 1048576
    // = 1048596 bytes, the figure the expected warning carries.
    const std::string big = R"({"musicVolume":0.25})" + std::string(Settings::kMaxFileBytes, ' ');
    const Case cases[] = {
        {"deep", deep, "settings: settings.json is nested more than 64 levels deep; the defaults are used"},
        {"big", big,
         "settings: " + file().string() + " is " + std::to_string(big.size()) +
             " bytes, more than the 1048576 allowed; the defaults are used"},
    };
    for (const Case& c : cases) {
        write(c.text);
        // The count below has to cover this load alone, not the lines of the case before.
        Log::clearLines();
        auto s = Settings::load(dir);
        // Both files set musicVolume to 0.25, so reading the default 1.0 proves that nothing was
        // taken from them.
        EXPECT_DOUBLE_EQ(s->musicVolume(), 1.0) << c.what;
        EXPECT_EQ(Log::count(Log::Level::Warning, c.warning), 1) << c.what;
        EXPECT_FALSE(s->save()) << c.what;
        EXPECT_EQ(read(), c.text) << c.what;
    }
}

TEST_F(SettingsFixture, TargetFpsPastThirtyTwoBitsIsRefusedInsteadOfWrapping) {
    // 4294967356 is 2^32 + 60 and 18446744073709551615 is -1 in 64 bits: both used to pass.
    for (const char* v : {"4294967356", "18446744073709551615", "-4294967297", "1e12"}) {
        // The third value is -(2^32 + 1), whose low 32 bits read as -1 and so would also land on
        // an accepted value. The last is parsed as a floating-point number far beyond 32 bits.
        write(std::string(R"({"targetFps":)") + v + "}");
        auto s = Settings::load(dir);
        // The default is 60 too, so this check cannot tell a refused 4294967356 from one wrapped
        // to 60. The single warning required below is what separates them.
        EXPECT_EQ(s->targetFps(), 60) << v;
        ASSERT_EQ(s->warnings().size(), 1u) << v;
        EXPECT_NE(s->warnings()[0].find("\"targetFps\" must be"), std::string::npos) << s->warnings()[0];
    }
    write(R"({"targetFps":144})");
    EXPECT_EQ(Settings::load(dir)->targetFps(), 144);
    // A plain -1 is accepted, which is why a large value that wraps to -1 has to be caught before
    // it is narrowed.
    write(R"({"targetFps":-1})");
    EXPECT_EQ(Settings::load(dir)->targetFps(), -1);
}

TEST_F(SettingsFixture, TheFileAndANewDataFolderAreMadeDurable) {
    // None of the three levels exists yet, dir included, so the load has to create them all.
    const fs::path nested = dir / "made" / "here";
    testsupport::FsyncLog::clear();
    auto s = Settings::load(nested);
    ASSERT_TRUE(fs::exists(nested / Settings::kFileName));
    // The record carries the temporary name because the flush comes before the rename. In the
    // other order a power loss could leave the final name on a file whose content never reached
    // the disk.
    EXPECT_TRUE(testsupport::FsyncLog::has((nested / Settings::kFileName).string() + ".tmp"))
        << "the content";
    EXPECT_TRUE(testsupport::FsyncLog::has(nested.string())) << "the rename into place";
    EXPECT_TRUE(testsupport::FsyncLog::has((dir / "made").string())) << "the new folder in its parent";
    EXPECT_TRUE(testsupport::FsyncLog::has(dir.string()));
    // The load also created dir itself, and that entry lives in the temporary directory above it,
    // so the chain of flushes has to reach one level above the topmost new folder.
    EXPECT_TRUE(testsupport::FsyncLog::has(dir.parent_path().string()));
}

TEST_F(SettingsFixture, MaskedPrintingAndTheLogNeverShowASecret) {
    auto s = Settings::load(dir);
    std::string shown = s->masked();
    // Masking replaces values inside the JSON, so the text still parses and keeps its keys.
    auto j = nlohmann::json::parse(shown);
    EXPECT_EQ(j["adSdkKey"], "********");
    EXPECT_EQ(j["attributionAppToken"], "********");
    EXPECT_EQ(j["rewardedAdUnitId"], "********");
    for (const auto& [name, token] : j["attributionEventTokens"].items())
        EXPECT_EQ(token, "********") << name;
    EXPECT_EQ(j["adFillRate"], 0.9) << "what is not secret is shown";
    // These are the values the first start generated. Searching for each one in the full text also
    // catches a secret that leaks under some other key, which the checks by name above would miss.
    std::vector<std::string> secrets{s->adSdkKey(), s->attributionAppToken(), s->rewardedAdUnitId(),
                                     s->bannerAdUnitId(), s->interstitialAdUnitId()};
    for (const auto& [name, token] : s->attributionEventTokens()) secrets.push_back(token);
    for (const auto& secret : secrets) {
        EXPECT_EQ(shown.find(secret), std::string::npos);
        // The log was cleared in SetUp, before the load, so this covers what was logged while the
        // secrets were created as well as while they were printed.
        for (const auto& line : Log::lines())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

}  // namespace

namespace {

TEST(SettingsControls, ActionsNamedInTheFileTakeTheirKeysAndTheOthersKeepTheDefaults) {
    adapters::Settings s;
    ASSERT_TRUE(s.apply(R"({"controls":{"jump":["W","PadB"],"shoot":["L"]}})"));
    EXPECT_EQ(s.controls().at("jump"), (std::vector<std::string>{"W", "PadB"}));
    EXPECT_EQ(s.controls().at("shoot"), (std::vector<std::string>{"L"}));
    // "left" is not in the object, so naming some actions replaces those alone and does not empty
    // the rest.
    EXPECT_EQ(s.controls().at("left"), (std::vector<std::string>{"Left", "A", "PadDPadLeft"}));
    adapters::Settings bad;
    // A bare string is not a list of keys. The action keeps its default keys and a warning is
    // added, rather than "Space" being taken as a list of one.
    bad.apply(R"({"controls":{"jump":"Space"}})");
    EXPECT_EQ(bad.controls().at("jump"), (std::vector<std::string>{"Space", "Up", "PadA"}));
    EXPECT_FALSE(bad.warnings().empty());
}

}  // namespace

TEST_F(SettingsFixture, GraphicsTakesAQualityARenderScaleAndTheDynamicSwitchAndRefusesOthersWhole) {
    using Q = Settings::GraphicsQuality;
    struct Case {
        const char* json;
        Q quality;
        double scale;
        bool dynamic, warned;
    };
    // 0.25 is taken while 0.1 and 1.5 are refused. Each refused row also expects Auto, 0.0 and
    // true, so a valid "low" beside a bad member must not get through.
    const Case cases[] = {
        {R"({})", Q::Auto, 0.0, true, false},
        {R"({"graphics": {"quality": "low"}})", Q::Low, 0.0, true, false},
        {R"({"graphics": {"quality": "high", "renderScale": 0.6, "dynamic": false}})", Q::High, 0.6, false,
         false},
        {R"({"graphics": {"quality": "medium", "renderScale": 0.25}})", Q::Medium, 0.25, true, false},
        // One bad member refuses the whole object: a half-read quality would mix two players' choices.
        {R"({"graphics": {"quality": "ultra", "renderScale": 0.5}})", Q::Auto, 0.0, true, true},
        {R"({"graphics": {"quality": "low", "renderScale": 0.1}})", Q::Auto, 0.0, true, true},
        {R"({"graphics": {"quality": "low", "renderScale": 1.5}})", Q::Auto, 0.0, true, true},
        {R"({"graphics": {"quality": "low", "dynamic": "yes"}})", Q::Auto, 0.0, true, true},
        {R"({"graphics": "low"})", Q::Auto, 0.0, true, true},
    };
    for (const Case& c : cases) {
        // A new object for each row, so that no row sees values or warnings left by the one
        // before.
        Settings s;
        // apply succeeds even for the refused rows: a bad value is reported through warnings(),
        // not through the result.
        ASSERT_TRUE(s.apply(c.json)) << c.json;
        EXPECT_EQ(s.graphicsQuality(), c.quality) << c.json;
        EXPECT_DOUBLE_EQ(s.renderScale(), c.scale) << c.json;
        EXPECT_EQ(s.dynamicResolution(), c.dynamic) << c.json;
        EXPECT_EQ(s.warnings().size(), c.warned ? 1u : 0u) << c.json;
    }
    // The first start writes "auto"; what the game then picks is stored for the next start.
    auto s = Settings::load(dir);
    EXPECT_EQ(nlohmann::json::parse(read())["graphics"]["quality"], "auto");
    s->setGraphicsQuality(Q::Medium);
    s->setRenderScale(2.0);  // refused, kept
    // Still the value from the load: a refused setter changes nothing, and the valid 0.8 that
    // follows is the one that gets saved.
    EXPECT_DOUBLE_EQ(s->renderScale(), 0.0);
    s->setRenderScale(0.8);
    ASSERT_TRUE(s->save());
    auto again = Settings::load(dir);
    EXPECT_EQ(again->graphicsQuality(), Q::Medium);
    EXPECT_DOUBLE_EQ(again->renderScale(), 0.8);
    // Never set in this test, so the save and reload must bring back the default.
    EXPECT_TRUE(again->dynamicResolution());
}

// SPDX-License-Identifier: MIT
// Start-up and scene changes: the loading screen's timing, the first and second start, going
// home ending a skin trial, the loading panel, the back key and the catalogues.
#include <fstream>

#include "adapters/json/record.h"
#include "data/catalogues/catalogue_reader.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "services/boot/android_back_button.h"
#include "services/boot/data_manager.h"
#include "services/boot/loading_panel.h"
#include "services/sdk/show_inter_waifor_secon.h"
#include "tests/services/shell_fixture.h"
#include "toolkit/content/toast_mgr.h"

using namespace shelltest;
using services::LoadSceneManager;

namespace {

// Drives the game's start and its scene changes frame by frame, then compares the active scene,
// the live game data and the record on disk. Each boot() ends the previous engine but keeps the
// test's data folder, so a second boot sees what the first one saved. The helper here waits for
// pending writes before it reads the file, so a check made right after a change doesn't meet an
// older record. A missing or unparsable record becomes a default one, and a missing one also fails
// the test.
data::GameDataSave savedRecord() {
    toolkit::SaveGameManager::I().WaitForWrites();
    auto table = toolkit::SaveGameManager::ReadGroupTable(toolkit::SaveGameManager::MANDATORY_SAVE_NAME);
    auto text = table.get(data::Gamedata::kSaveKey);
    EXPECT_TRUE(text) << "no record on disk";
    return adapters::json::parse<data::GameDataSave>(text.value_or("{}")).value_or(data::GameDataSave{});
}

}  // namespace

TEST_F(ShellFixture, ThePlayersFrameRateHoldsThroughTheBoot) {
    for (int fps : {144, 30, -1}) {
        boot();
        // Applied before the first frame, so a start-up step that puts kFrameRate over the
        // player's choice would show in the check below.
        ASSERT_TRUE(settings->apply("{\"targetFps\":" + std::to_string(fps) + "}"));
        frames(2);
        EXPECT_EQ(e->time().targetFrameRate(), fps);
    }
}

TEST_F(ShellFixture, TheFirstStartGoesIntoLevelOneAfterLogoAndBarAndTheSecondGoesHome) {
    boot();
    frames(1);
    engine::Object* logo = e->find("UILogo");
    auto* bar = e->find("slider")->getComponent<engine::Slider>();
    ASSERT_TRUE(logo && bar);
    EXPECT_TRUE(logo->activeInHierarchy());
    EXPECT_EQ(e->time().targetFrameRate(), services::DataManager::kFrameRate);
    seconds(2.1);
    EXPECT_FALSE(logo->activeInHierarchy()) << "the logo goes at 2 s";
    seconds(2.5);
    // About 4.6 s have run. A bar that fills evenly from 2 s to 7 s stands at (4.6 - 2) / 5, or
    // 52, which the tolerance of 3 allows.
    EXPECT_NEAR(bar->value(), 50.0f, 3.0f);
    seconds(2.3);  // 6.9 s
    EXPECT_EQ(scene(), "Loading");
    EXPECT_TRUE(gd().FirstOpen());
    seconds(0.3);
    EXPECT_EQ(bar->value(), 100.0f);
    EXPECT_EQ(scene(), "Level_1");
    EXPECT_FALSE(gd().FirstOpen());
    EXPECT_FALSE(savedRecord().firstOpen);

    // A new engine on the same data folder: firstOpen is now false on disk, so this start goes to
    // Home.
    boot();
    ASSERT_TRUE(runUntil([&] { return scene() != "Loading"; }));
    EXPECT_EQ(scene(), "Home");
    EXPECT_NEAR(e->time().time(), 7.0, 0.2);
}

TEST_F(ShellFixture, TheFirstStartEntersTheCurrentLevelOfTheRecord) {
    boot();
    frames(1);
    // Set while the loading screen is already up, so a level number read at boot would be too old.
    gd().SetCurrentLevel(4);
    seconds(7.5);
    EXPECT_EQ(scene(), "Level_4");
}

TEST_F(ShellFixture, GoingHomeEndsASkinTrialInTheSavedRecordBeforeHomeShows) {
    boot();
    frames(1);
    gd().SetTrySkin(7);
    LoadSceneManager::Instance()->LoadHome();
    // No frame has run since LoadHome, so the trial must end and be handed to the save inside that
    // call; ending it once Home is up would be too late.
    EXPECT_EQ(savedRecord().trySkin, -1);
    frames(1);
    EXPECT_EQ(scene(), "Home");
    EXPECT_EQ(gd().TrySkin(), -1);

    gd().SetTrySkin(3);
    LoadSceneManager::Instance()->LoadHomeNoFade();
    EXPECT_EQ(savedRecord().trySkin, -1);
    frames(1);
    EXPECT_EQ(scene(), "Home");
}

TEST_F(ShellFixture, ScenesChangeOnlyWhenTheFadeReportsACoveredScreen) {
    boot();
    frames(1);
    auto* toast = toolkit::ToastMgr::Instance();
    LoadSceneManager::Instance()->LoadScene("Level_9");
    frames(1);
    EXPECT_EQ(scene(), "Level_9");

    // A fade that reports an uncovered screen loads nothing.
    LoadSceneManager::Instance()->LoadLevel();
    toast->fadeTrue(false);
    // The level changes between the request and the covered screen, so a name built when LoadLevel
    // was called would not give Level_12.
    gd().SetCurrentLevel(12);
    toast->fadeTrue(true);  // the name is taken when the screen is covered
    frames(1);
    EXPECT_EQ(scene(), "Level_12");
}

TEST_F(ShellFixture, ALoadingPanelHidesItselfAfterTwentySecondsAndBlocksTheReturnInterstitial) {
    boot();
    goHome();
    auto* watch = services::ShowInterWaiforSecon::Instance();
    watch->isCanShow = true;
    engine::Object& panel = e->scenes().active().createObject("loadingPanel");
    panel.addComponent<services::LoadingPanel>();
    frames(1);
    EXPECT_FALSE(watch->isCanShow);
    seconds(10);
    panel.setActive(false);  // hidden early and shown again: a full 20 s again
    panel.setActive(true);
    // The panel was first shown 10 s ago. A timer that carried on through the hiding would close
    // it halfway through this wait.
    seconds(19.5);
    EXPECT_TRUE(panel.activeSelf());
    seconds(0.6);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(ShellFixture, TheBackKeyTapsTheButtonThatCarriesTheBackComponentOnly) {
    boot();
    goHome();
    int closes = 0, others = 0;
    engine::Object& close = e->scenes().active().createObject("closeButton");
    close.addComponent<engine::Button>().addClick([&] { ++closes; });
    close.addComponent<services::AndroidBackButton>();
    engine::Object& other = e->scenes().active().createObject("otherButton");
    other.addComponent<engine::Button>().addClick([&] { ++others; });
    frames(1);
    input->keyDown("Escape");
    frames(3);  // held: one press only
    // Without this release the second keyDown would not be a new press, and its unchanged count
    // would prove nothing.
    input->keyUp("Escape");
    frames(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(others, 0);
    close.getComponent<engine::Button>()->interactable = false;
    input->keyDown("Escape");
    frames(1);
    EXPECT_EQ(closes, 1) << "a disabled button ignores taps and the back key alike";
}

TEST(DataManagerTest, ReadsTheGamesCataloguesAndNamesTheFileOfABadOne) {
    services::DataManager dm;
    dm.Load(services::DataManager::CatalogueFolder());
    EXPECT_GE(dm.levelData.levelinform.size(), 60u);
    ASSERT_FALSE(dm.skinsData.skinInform.empty());
    EXPECT_EQ(dm.skinsData.skinInform[0].id, 0);
    EXPECT_FALSE(dm.spiritData.spiritInform.empty());

    testsupport::TempFolder tmp;
    for (const char* f : {"skins.json", "levels.json", "spirits.json"})
        std::filesystem::copy_file(services::DataManager::CatalogueFolder() / f, tmp.file(f));
    // The temporary stream is flushed and closed at the end of this statement, so Load reads the
    // whole text. The JSON is well formed, so the refusal has to come from its contents.
    std::ofstream(tmp.file("levels.json")) << R"({"levelinform":[{"levelName":"one","levelType":"dragon"}]})";
    try {
        dm.Load(tmp.path());
        FAIL() << "a bad catalogue must not load";
    } catch (const data::CatalogueError& err) {
        EXPECT_NE(std::string(err.what()).find("levels.json"), std::string::npos) << err.what();
    }
    std::filesystem::remove(tmp.file("spirits.json"));
    // Opening for writing cuts the file to zero length. As spirits.json is gone too, only the
    // error type is checked here.
    std::ofstream(tmp.file("levels.json")).close();
    EXPECT_THROW(dm.Load(tmp.path()), data::CatalogueError);
}

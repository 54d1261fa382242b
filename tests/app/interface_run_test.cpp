// The interface from outside: a fresh game's HUD, a coin gain's label, buying the first tile,
// the level-up with its reward, the double-coin window, the sound and shake choices across a
// restart, the pause card and the way back to the menu, the menu start and the script commands
// tap, back and wait-until.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/game_dir_test.h"
#include "app/game_run.h"
#include "support/log_watch.h"

namespace {

// Plays short scripts in the built game, headless and with a fixed seed, and checks the dumped
// state and the log. Scripts press buttons by their path in the scene and wait for panels to open
// or close, so the order of their lines matters. A second run on the same save folder stands for a
// restart, while another folder gives a fresh game. Exit code 0 means the run ended well, 2 that
// the script was malformed and 3 that a command failed while running.
class InterfaceRunTest : public GameDirTest {
protected:
    // Enough coin gains of 30 to reach the 21st experience point of level 1, once the bat's
    // showing at the start no longer holds the pause.
    static std::string LevelUpLines() {
        std::string lines = "wait 5.8\n";
        // Each gain brings one experience point whatever its size, so it takes 21 separate gains,
        // with a little game time between them, and not one of 630 coins.
        for (int i = 0; i < 21; ++i)
            lines += "coins 30\nwait 0.02\n";
        // Leaves the panel open for the caller's next lines. If it does not open within 2 seconds
        // the command fails and the run exits with 3, so later taps never act on a missing panel.
        return lines + "wait-until HUD/PlayerLvUpPanel active 2\n";
    }
};

TEST_F(InterfaceRunTest, AFreshGameShowsItsCountersAndAGainFloats) {
    const GameRun fresh = RunGameScript(dir / "save", "wait 0.6\ncoins 30\nwait 0.1\n");
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    const auto& ui = fresh.state["ui"];
    EXPECT_EQ(fresh.state["scene"], "GameScenceMain01");
    EXPECT_EQ(ui["texts"]["coins"], "130");
    EXPECT_EQ(ui["lvOld"], "1");
    EXPECT_EQ(ui["lvNew"], "2");
    EXPECT_EQ(ui["labels"], nlohmann::json::parse(R"(["+30"])"));
    EXPECT_EQ(ui["scale"], nlohmann::json::parse("[1, 1]"));
    EXPECT_EQ(fresh.state["audio"]["on"], true);

    const GameRun bought =
        RunGameScript(dir / "buy", "wait 0.3\nwalkto-sign 0 0 Down 20\nwait 1\n");
    ASSERT_EQ(bought.code, 0) << bought.err;
    EXPECT_EQ(bought.state["ui"]["texts"]["coins"], "0");
    EXPECT_EQ(bought.state["hudEvents"]["downTips"], "Stand here: your coins buy the next island")
        << "the first sign says what signs are for";
    const GameRun broke =
        RunGameScript(dir / "broke", "wait 0.3\ncoins -100\nwalkto-sign 0 0 Down 20\nwait 0.5\n");
    ASSERT_EQ(broke.code, 0) << broke.err;
    EXPECT_EQ(broke.state["hudEvents"]["downTips"], "Not enough coins");
}

TEST_F(InterfaceRunTest, TheTwentyFirstPointLevelsUpAndOkPaysSixPickups) {
    const GameRun run = RunGameScript(
        dir / "save", LevelUpLines() + "tap HUD/PlayerLvUpPanel/Card/GetCoinBtn\nwait 0.2\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["lv"], 2);
    EXPECT_EQ(run.state["ui"]["lvOld"], "2");
    EXPECT_EQ(run.state["paused"], false);
    EXPECT_EQ(run.state["ui"]["open"], nlohmann::json::array());
    EXPECT_EQ(run.state["coinsLying"], 6) << "the shower's pickups, lying still";
    EXPECT_EQ(run.state["doubleCoin"], 1);
}

TEST_F(InterfaceRunTest, PanelsSwallowTapsAndBackClosesTheTopOne) {
    const GameRun run =
        RunGameScript(dir / "save", LevelUpLines() +
                                        "tap HUD/SetButton\n"
                                        "wait 0.1\n"
                                        "back\n"
                                        "wait-until HUD/PlayerLvUpPanel inactive 1\n"
                                        "tap HUD/DoubleButton\n"
                                        "wait-until HUD/DoubleCoinPanel active 1\n"
                                        "tap HUD/DoubleCoinPanel/Card/DoubleCoinBtn\n"
                                        "wait-until AdStandIn active 1\n"
                                        "tap HUD/DoubleCoinPanel/Card/DoubleCoinBtn\n"
                                        "wait 16.2\n");
    ASSERT_EQ(run.code, 0) << run.err;
    // The tap on the settings button hit the level-up panel's dim layer instead; the second
    // one on Get x2 hit the advert break's card, so one video was asked for.
    EXPECT_NE(run.err.find("tap HUD/SetButton: covered by Blocker"), std::string::npos);
    const std::string asked = "ShowVideoAD(7)";
    const std::size_t first = run.err.find(asked);
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(run.err.find(asked, first + 1), std::string::npos);
    EXPECT_EQ(run.state["doubleCoin"], 2);
    EXPECT_EQ(run.state["ui"]["texts"]["doubleTime"], "4:59");
    EXPECT_EQ(run.state["paused"], false);
}

TEST_F(InterfaceRunTest, TheSoundChoiceHoldsAcrossARestart) {
    const GameRun muted =
        RunGameScript(dir / "save",
                      "wait 0.3\ntap HUD/SetButton\n"
                      "wait-until HUD/SetPanel active 1\n"
                      "tap HUD/SetPanel/Card/AudioBtn\nwait 0.1\nback\nwait 0.1\n");
    ASSERT_EQ(muted.code, 0) << muted.err;
    EXPECT_EQ(muted.state["audio"]["on"], false);
    // This script touches no sound setting, and a fresh game starts with sound on, so "off" can
    // only come from the save.
    const GameRun restarted = RunGameScript(dir / "save", "wait 0.2\n");
    ASSERT_EQ(restarted.code, 0) << restarted.err;
    EXPECT_EQ(restarted.state["audio"]["on"], false);
}

// The shake choice is written when the player changes it, and only then.
TEST_F(InterfaceRunTest, TheShakeChoiceIsSavedOnlyWhenChanged) {
    auto saved = [this](const char* save) {
        std::ifstream file(dir / save / "prefs.json");
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const GameRun fresh = RunGameScript(dir / "fresh", "wait 0.3\n");
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    EXPECT_EQ(saved("fresh").find("shakeOn"), std::string::npos);
    const GameRun off =
        RunGameScript(dir / "off",
                      "wait 0.3\ntap HUD/SetButton\nwait-until HUD/SetPanel active 1\n"
                      "tap HUD/SetPanel/Card/ShakeBtn\nwait 0.1\n"
                      "wait-until HUD/SetPanel/Card/ShakeBtn/icon_shake_off active 1\n"
                      "back\nwait 0.1\n");
    ASSERT_EQ(off.code, 0) << off.err;
    EXPECT_NE(saved("off").find(R"("shakeOn": "0")"), std::string::npos) << saved("off");
}

// Esc with nothing open holds the game under the pause card; its menu button leaves for the
// start menu, whose PLAY comes back to the same save.
TEST_F(InterfaceRunTest, ThePauseCardResumesOrGoesBackToTheMenuAndPlayResumesTheSave) {
    const GameRun paused = RunGameScript(dir / "save", "wait 6\nback\nwait 0.2\n");
    ASSERT_EQ(paused.code, 0) << paused.err;
    EXPECT_EQ(paused.state["ui"]["open"], nlohmann::json::array({"PauseCard"}));
    EXPECT_EQ(paused.state["paused"], true);
    const GameRun resumed = RunGameScript(dir / "save", "wait 6\nback\nwait 0.2\nback\nwait 0.2\n");
    ASSERT_EQ(resumed.code, 0) << resumed.err;
    EXPECT_EQ(resumed.state["ui"]["open"], nlohmann::json::array());
    EXPECT_EQ(resumed.state["paused"], false);
    const GameRun menu = RunGameScript(
        dir / "save",
        "wait 6\ncoins 250\nback\nwait-until HUD/PauseCard active 1\n"
        "tap HUD/PauseCard/Card/MenuBtn\nwait-until Canvas/MainPanel/StartBtn active 2\n"
        "wait 0.2\ntap Canvas/MainPanel/StartBtn\nwait-until HUD active 2\nwait 0.2\n");
    ASSERT_EQ(menu.code, 0) << menu.err;
    EXPECT_EQ(menu.state["scene"], "GameScenceMain01");
    EXPECT_EQ(menu.state["paused"], false);
    EXPECT_EQ(menu.state["ui"]["texts"]["coins"], "350");
}

TEST_F(InterfaceRunTest, TheMenuStartsTheGame) {
    // "--start menu" opens the menu instead of the game scene. The wait for the HUD gives the
    // scene change up to 2 seconds before the state is dumped.
    const GameRun run = RunGameScript(dir / "save",
                                      "wait 0.2\ntap Canvas/MainPanel/StartBtn\n"
                                      "wait-until HUD active 2\nwait 0.2\n",
                                      "--start menu");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.state["scene"], "GameScenceMain01");
    EXPECT_EQ(run.state["ui"]["texts"]["coins"], "100");
}

TEST_F(InterfaceRunTest, TheMenusQuitEndsTheRun) {
    const GameRun run = RunGameScript(
        dir / "save", "wait 0.2\ntap Canvas/MainPanel/QuitBtn\nwait 5\n", "--start menu");
    ASSERT_EQ(run.code, 0) << run.err;
    // The script still had a wait of 5 seconds to go, so a time under 1 shows that the button
    // ended the run early, and with exit code 0.
    EXPECT_LT(run.state["time"].get<double>(), 1);
    EXPECT_EQ(run.state["scene"], "MenuScene");
}

TEST_F(InterfaceRunTest, ScriptCommandsReportTheirMistakes) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    // The first script is well formed and fails only when its 0.2 seconds run out, which gives 3;
    // the others have wrong arguments and give 2.
    const Case cases[] = {
        {"wait-until HUD/SetPanel active 0.2\n", 3,
         "HUD/SetPanel did not become active within 0.2 s"},
        {"wait-until HUD sideways\n", 2, "needs PATH active|inactive [TIMEOUT]"},
        {"back now\n", 2, "takes no arguments"},
        {"tap\n", 2, "needs PATH"},
    };
    for (const Case& c : cases) {
        // RunGame reports each "[error] " line of the game as an error of this test, so the
        // expected one must be announced before the run.
        if (c.code == 3)
            test_log::ExpectError(c.message);  // a failed command is logged as an error
        const GameRun run = RunGameScript(dir / "save", c.script);
        EXPECT_EQ(run.code, c.code) << c.script << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << run.err;
    }
}

}  // namespace

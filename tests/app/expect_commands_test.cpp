// SPDX-License-Identifier: MIT
// The runner's expect commands read what the print commands write, and a failing one ends the
// script with one error line and a non-zero result.
#include "app/expect_commands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/runner.h"
#include "engine/core/engine.h"

namespace {

struct ExpectCommands : testing::Test {
    engine::Engine engine;
    // Refers to the engine, so the engine has to stay declared above it: members are constructed
    // in order of declaration and destroyed in reverse.
    app::Runner runner{engine, [this] { engine.frame(); }};
    int frames = 0;

    void SetUp() override {
        engine.time().setDeterministic(true);
        engine.scenes().setBuildList({{"Start", [](engine::Scene&) {}}});
        engine.scenes().loadNow(0);
        // A command writes its JSON to out and returns an error text; an empty one means success.
        runner.add("print", [this](const app::Runner::Args& a, std::ostream& out) -> std::string {
            if (a.at(0) != "Hero" && a.at(0) != "two words") return "no active object \"" + a[0] + "\"";
            out << R"({"name":")" << a[0] << R"(","position":[)" << frames << ",4,0]}\n";
            return {};
        });
        runner.add("print-record", [](const app::Runner::Args&, std::ostream& out) -> std::string {
            out << R"({"coin":120,"listSkinUnlock":[]})"
                << "\n";
            return {};
        });
        runner.add("step", [this](const app::Runner::Args&, std::ostream&) -> std::string {
            ++frames;
            return {};
        });
        app::addExpectCommands(runner);
    }
    /// The script's result; `out` gets what it printed.
    int run(const std::string& script, std::string& out) {
        std::istringstream in(script);
        std::ostringstream o;
        // Output and errors share one stream, so a test sees both, in the order they were written.
        const int rc = runner.run(in, o, o);
        out = o.str();
        return rc;
    }
};

TEST_F(ExpectCommands, ChecksWhatPrintWritesNowAndPrintsNothingWhenTheyHold) {
    std::string out;
    // The same expectation sees 0 and, after two steps, 2, so print runs again for each check
    // instead of being remembered.
    EXPECT_EQ(run("expect Hero position.0 == 0\nstep\nstep\nexpect Hero position.0 == 2\n"
                  "expect \"two words\" name == \"two words\"\n"
                  "expect-record coin >= 100\nexpect-record listSkinUnlock == []\n"
                  "expect-scene Start\nexpect-scene scene == Start\nexpect-scene buildIndex == 0\n",
                  out),
              0)
        << out;
    EXPECT_EQ(out, "");
}

TEST_F(ExpectCommands, AFailingExpectationStopsTheScriptWithOneErrorLine) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"step\nexpect Hero position.0 > 5\nstep\n", "error: line 2: Hero position.0 is 1, expected > 5\n"},
        {"expect-record coin == 100\n", "error: line 1: record coin is 120, expected == 100\n"},
        {"expect-scene buildIndex == 1\n", "error: line 1: scene buildIndex is 0, expected == 1\n"},
        {"expect-scene Home\n", "error: line 1: expected scene \"Home\", the scene is \"Start\"\n"},
        {"expect Hreo position.0 == 0\n", "error: line 1: no active object \"Hreo\"\n"},
        {"expect Hero position.0 ==\n", "error: line 1: usage: expect OBJECT FIELD OP VALUE\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(run(c.script, out), 1) << c.script;
        EXPECT_EQ(out, c.error) << c.script;
    }
    EXPECT_EQ(frames, 1) << "nothing runs after the failing line";
}

TEST_F(ExpectCommands, ExpectErrorWantsTheCommandToFailWithTheText) {
    std::string out;
    // The escapes are undone twice, by C++ and then by the runner, so the expected text arrives as
    // one word with plain quotes around Hreo.
    EXPECT_EQ(run("expect-error \"no active object \\\"Hreo\\\"\" expect Hreo name == Hreo\n"
                  "expect-error \"expected > 5\" expect Hero position.0 > 5\n",
                  out),
              0)
        << out;
    EXPECT_EQ(run("expect-error nothing step\n", out), 1);
    EXPECT_EQ(out, "error: line 1: expected \"step\" to fail with \"nothing\", it succeeded\n");
    // The inner command does fail, but with another text, which must not pass; the message then
    // gives both texts.
    EXPECT_EQ(run("expect-error \"no object\" expect-record coin == 1\n", out), 1);
    EXPECT_EQ(
        out,
        "error: line 1: expected \"expect-record coin == 1\" to fail with \"no object\", it failed with "
        "\"record coin is 120, expected == 1\"\n");
}

TEST(RunnerSplit, KeepsAJsonObjectOrArrayAsOneWord) {
    using Args = app::Runner::Args;
    // Spaces and quotes inside the braces are kept as written, so the object can be parsed as JSON
    // afterwards.
    EXPECT_EQ(app::Runner::split(R"(expect-events events contains {"name":"a b","params":{"level":1}} x)"),
              (Args{"expect-events", "events", "contains", R"({"name":"a b","params":{"level":1}})", "x"}));
    // The "]" inside quotes does not close the array, and a brace in the middle of a word, as in
    // b{c}, does not start an object.
    EXPECT_EQ(app::Runner::split(R"(a [1, "]", [2]] "quoted \"word\"" b{c})"),
              (Args{"a", R"([1, "]", [2]])", R"(quoted "word")", "b{c}"}));
}

}  // namespace

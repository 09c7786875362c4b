// SPDX-License-Identifier: MIT
#include "app/expect_commands.h"

#include <ostream>
#include <sstream>
#include <string>

#include "app/expectation.h"
#include "app/runner.h"

namespace app {

namespace {

// One word of a command line, quoted so that Runner::split gives it back unchanged.
std::string word(const std::string& s) {
    // An empty word needs quotes too, or it would vanish from the line and shift the arguments
    // after it.
    if (!s.empty() && s.find_first_of(" \t\"\\#") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        // Quotes and backslashes inside the word get a backslash, so a"b becomes "a\"b".
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

// Runs a print command and checks FIELD OP VALUE (the last three arguments) on its JSON line.
std::string expectOn(Runner& runner, const std::string& printLine, const std::string& subject,
                     const Runner::Args& a, std::size_t first) {
    Expectation e;
    // The expectation is parsed before the command runs, so a malformed one fails without printing
    // anything.
    if (auto bad = Expectation::parse(a[first], a[first + 1], a[first + 2], e); !bad.empty()) return bad;
    // The output is captured here instead of reaching the script's output.
    std::ostringstream printed;
    if (auto err = runner.execute(printLine, printed); !err.empty()) return err;
    const auto doc = nlohmann::ordered_json::parse(printed.str(), nullptr, false);
    if (doc.is_discarded()) return printLine + " wrote no JSON line: " + printed.str();
    return e.check(doc, subject);
}

}  // namespace

void addExpectCommands(Runner& runner) {
    runner.add("expect", [&runner](const Runner::Args& a, std::ostream&) -> std::string {
        if (a.size() != 4) return "usage: expect OBJECT FIELD OP VALUE";
        return expectOn(runner, "print " + word(a[0]), a[0], a, 1);
    });
    for (const char* name :
         {"record", "save", "prefs", "config", "events", "replay", "audio", "render", "log"}) {
        const std::string print = std::string("print-") + name, expect = std::string("expect-") + name;
        // Skips a name whose print command the runner does not have, and leaves an already
        // registered expect command in place.
        if (!runner.has(print) || runner.has(expect)) continue;
        // The print line and the name are captured by value, since they are locals of the loop and
        // the handler runs later.
        runner.add(expect, [&runner, print, name = std::string(name)](const Runner::Args& a, std::ostream&) {
            if (a.size() != 3) return "usage: expect-" + name + " FIELD OP VALUE";
            return expectOn(runner, print, name, a, 0);
        });
    }
    if (const Runner::Command* byName = runner.find("expect-scene")) {
        // The earlier command is copied into the handler, because adding another under the same
        // name may replace the one the pointer refers to. One argument still goes to that copy;
        // three make a field check.
        runner.add("expect-scene", [&runner, byName = *byName](const Runner::Args& a, std::ostream& out) {
            if (a.size() == 1) return byName(a, out);
            if (a.size() != 3) return std::string("usage: expect-scene NAME | expect-scene FIELD OP VALUE");
            return expectOn(runner, "print-scene", "scene", a, 0);
        });
    }
    runner.add("expect-error", [&runner](const Runner::Args& a, std::ostream& out) -> std::string {
        if (a.size() < 2) return "usage: expect-error TEXT COMMAND [ARGS…]";
        std::string line;
        // Joins the command again from the split arguments, quoting where needed. For example,
        // expect-error "no ad" ads fill runs "ads fill" and passes if the error is "no ad
        // network".
        for (std::size_t i = 1; i < a.size(); ++i) line += (i > 1 ? " " : "") + word(a[i]);
        const std::string err = runner.execute(line, out);
        if (err.empty()) return "expected \"" + line + "\" to fail with \"" + a[0] + "\", it succeeded";
        // TEXT only has to occur somewhere in the error.
        if (err.find(a[0]) == std::string::npos)
            return "expected \"" + line + "\" to fail with \"" + a[0] + "\", it failed with \"" + err + "\"";
        return std::string();
    });
}

}  // namespace app

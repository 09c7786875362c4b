// SPDX-License-Identifier: MIT
#include "app/runner.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/engine.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace app {

using engine::Engine;

// Executes a script line by line: a line loses its comment, is split into words, and the first
// word selects a handler from the command map. Handlers report failure by a non-empty string or an
// exception, and either one ends the script. Game time moves only when a command calls the frame
// callback, so commands such as print-scene take no time. The constructor registers the built-in
// commands, which modules can then extend or replace.
Runner::Runner(Engine& engine, std::function<void()> frame) : engine_(engine), frame_(std::move(frame)) {
    addBuiltins();
}

// Adding a name again replaces the earlier command.
void Runner::add(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

// The pointer leads into the map and survives the adding of other names. Re-adding the same name
// overwrites what it points to, so a wrapper must copy the command first.
const Runner::Command* Runner::find(std::string_view name) const {
    auto it = commands_.find(std::string(name));
    return it == commands_.end() ? nullptr : &it->second;
}

Runner::Args Runner::split(std::string_view line) {
    Args out;
    std::string cur;
    // `any` marks that a word has begun even if it is still empty, so `a "" b` gives three words.
    bool inQuotes = false, any = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (inQuotes) {
            // A backslash takes the next character literally: \" gives a quote, and \n gives the
            // letter n.
            if (c == '\\' && i + 1 < line.size())
                cur += line[++i];
            else if (c == '"')
                inQuotes = false;
            else
                cur += c;
        } else if (c == '"') {
            // Quotes may also open inside a word: ab"c d" becomes the single word abc d.
            inQuotes = any = true;
        } else if (c == ' ' || c == '\t') {
            if (any) out.push_back(cur), cur.clear(), any = false;
        } else if (!any && (c == '{' || c == '[')) {
            // A JSON object or array is one word, quotes and blanks kept, up to its closing bracket.
            int depth = 0;
            // Brackets inside a JSON string must not change the depth.
            bool inString = false;
            // Starts on the opening bracket itself, so {"a":[1, 2]} takes the depth through 1, 2,
            // 1, 0. Without a closing bracket the word runs to the end of the line.
            for (; i < line.size(); ++i) {
                const char d = line[i];
                cur += d;
                if (inString) {
                    if (d == '\\' && i + 1 < line.size())
                        cur += line[++i];
                    else if (d == '"')
                        inString = false;
                } else if (d == '"') {
                    inString = true;
                } else if (d == '{' || d == '[') {
                    ++depth;
                } else if ((d == '}' || d == ']') && --depth == 0) {
                    break;
                }
            }
            any = true;
        } else {
            cur += c, any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}

std::string Runner::quote(std::string_view s) {
    return nlohmann::json(std::string(s)).dump();
}

void Runner::advance(double seconds) {
    // Rounded to the nearest frame: 0.5 s gives 30 frames, while 0.008 s gives none.
    long frames = std::lround(seconds / engine::Time::kDeterministicFrame);
    for (long i = 0; i < frames && !stopped(); ++i) frame_();
}

std::string Runner::execute(std::string_view line, std::ostream& out) {
    auto hash = line.find('#');
    if (hash != std::string_view::npos) {
        // A '#' inside quotes is text, not a comment.
        bool q = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') q = !q;
            if (line[i] == '#' && !q) {
                line = line.substr(0, i);
                break;
            }
        }
    }
    Args args = split(line);
    // Blank lines and lines holding only a comment succeed.
    if (args.empty()) return {};
    std::string name = args.front();
    args.erase(args.begin());
    auto it = commands_.find(name);
    if (it == commands_.end()) return "unknown command \"" + name + "\"";
    // Lets handlers throw, as parseSeconds does; the script gets an ordinary error with the
    // command's name in front.
    try {
        return it->second(args, out);
    } catch (const std::exception& e) {
        return name + ": " + e.what();
    }
}

int Runner::run(std::istream& script, std::ostream& out, std::ostream& err) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string error = execute(line, out);
        out.flush();
        if (!error.empty()) {
            err << "error: line " << number << ": " << error << std::endl;
            return 1;
        }
        // Checked after the error test, so a line that fails during a stop still ends with 1, not
        // 130.
        if (stopped()) {
            err << "error: line " << number << ": stopped: the run was asked to quit" << std::endl;
            return 130;
        }
    }
    return 0;
}

namespace {

double parseSeconds(const std::string& s) {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    // stod accepts "inf" and "nan" and stops quietly at trailing text, so all of these are refused
    // here.
    if (used != s.size() || !std::isfinite(v) || v < 0)
        throw std::invalid_argument("not a number of seconds: " + s);
    return v;
}

std::string need(const Runner::Args& a, std::size_t n, const char* usage) {
    return a.size() == n ? std::string() : std::string("usage: ") + usage;
}

}  // namespace

void Runner::addBuiltins() {
    add("run", [this](const Args& a, std::ostream&) {
        if (auto u = need(a, 1, "run SECONDS"); !u.empty()) return u;
        advance(parseSeconds(a[0]));
        return std::string();
    });
    add("until-scene", [this](const Args& a, std::ostream&) {
        if (auto u = need(a, 2, "until-scene NAME SECONDS"); !u.empty()) return u;
        double limit = parseSeconds(a[1]);
        // The scene is tested before each frame, so one already active costs no time. The small
        // margin keeps rounding in the summed time from losing the last step.
        for (double t = 0; t <= limit + 1e-9; t += engine::Time::kDeterministicFrame) {
            if (engine_.scenes().active().name() == a[0]) return std::string();
            frame_();
        }
        // Catches a scene that became active in the very last frame of the loop.
        if (engine_.scenes().active().name() == a[0]) return std::string();
        return "scene is \"" + engine_.scenes().active().name() + "\" after " + a[1] + " s, not \"" + a[0] +
               "\"";
    });
    add("load", [this](const Args& a, std::ostream&) {
        if (auto u = need(a, 1, "load NAME|INDEX"); !u.empty()) return u;
        bool ok;
        // A name made only of digits is taken as a build index.
        if (!a[0].empty() && std::all_of(a[0].begin(), a[0].end(), ::isdigit))
            ok = engine_.scenes().load(std::stoi(a[0]));
        else
            ok = engine_.scenes().load(a[0]);
        if (!ok) return "no scene " + a[0];
        frame_();  // the load is carried out at the end of this frame
        return std::string();
    });
    add("print-scene", [this](const Args&, std::ostream& out) {
        nlohmann::ordered_json j;
        j["scene"] = engine_.scenes().active().name();
        j["buildIndex"] = engine_.scenes().active().buildIndex();
        out << j.dump() << "\n";
        return std::string();
    });
    add("expect-scene", [this](const Args& a, std::ostream&) {
        if (auto u = need(a, 1, "expect-scene NAME"); !u.empty()) return u;
        const std::string& now = engine_.scenes().active().name();
        return now == a[0] ? std::string() : "expected scene \"" + a[0] + "\", the scene is \"" + now + "\"";
    });
    add("print-log", [](const Args&, std::ostream& out) {
        nlohmann::ordered_json lines = nlohmann::ordered_json::array();
        for (const auto& l : engine::Log::lines())
            lines.push_back({{"level", engine::Log::levelName(l.level)}, {"text", l.text}});
        out << nlohmann::ordered_json{{"log", lines}}.dump() << "\n";
        return std::string();
    });
    add("clock", [](const Args& a, std::ostream&) {
        if (auto u = need(a, 1, "clock ISO-DATE-TIME"); !u.empty()) return u;
        auto t = engine::DateTime::parseIso(a[0]);
        if (!t) return "not a date and time: " + a[0];
        engine::LocalClock::set(*t);
        return std::string();
    });
    // Builds the three key commands from two flags. Only with both set does a frame run between
    // press and release; keydown alone leaves the key down until a later keyup.
    auto keyCommand = [this](bool down, bool up) {
        return [this, down, up](const Args& a, std::ostream&) {
            if (auto u = need(a, 1, "key NAME"); !u.empty()) return u;
            auto* in = engine_.system<engine::Input>();
            if (!in) return std::string("no input service");
            if (down) in->keyDown(a[0]);
            if (up) {
                if (down) frame_();  // a press lasts one frame, as a real tap does
                in->keyUp(a[0]);
            }
            return std::string();
        };
    };
    add("key", keyCommand(true, true));
    add("keydown", keyCommand(true, false));
    add("keyup", keyCommand(false, true));
}

}  // namespace app

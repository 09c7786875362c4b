// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

/// The automation runner: executes a script of one command a line against the running game,
/// in deterministic 1/60 s frames. A failing command prints one line starting with "error:"
/// and stops the script with a non-zero result. Modules add their own commands with add().
class Runner {
  public:
    /// Arguments after the command word, split on blanks ("double quotes" keep blanks; a JSON object or
    /// array, {…} or […], is one word with its quotes).
    using Args = std::vector<std::string>;
    /// A command writes its output to `out` and returns an empty string, or an error message.
    using Command = std::function<std::string(const Args& args, std::ostream& out)>;

    Runner(engine::Engine& engine, std::function<void()> frame);

    void add(std::string name, Command command);
    bool has(std::string_view name) const { return commands_.count(std::string(name)) > 0; }
    /// The command of that name, or null; a module that extends a command wraps the one it finds.
    const Command* find(std::string_view name) const;

    /// Runs the whole script; returns 0 when every line succeeded.
    int run(std::istream& script, std::ostream& out, std::ostream& err);
    /// Runs one line; returns an empty string or the error message.
    std::string execute(std::string_view line, std::ostream& out);

    /// Runs frames covering `seconds` of real time (fewer when a stop is asked for meanwhile).
    void advance(double seconds);
    /// Asked once per frame: true ends the script (the window was closed, or the process was
    /// told to terminate) with exit code 130 after the current frame.
    void setStopCheck(std::function<bool()> check) { stopCheck_ = std::move(check); }
    engine::Engine& engine() { return engine_; }

    static Args split(std::string_view line);
    /// JSON string literal of `s`, for commands that print JSON by hand.
    static std::string quote(std::string_view s);

  private:
    void addBuiltins();
    engine::Engine& engine_;
    std::function<void()> frame_;
    std::function<bool()> stopCheck_;
    bool stopped() const { return stopCheck_ && stopCheck_(); }
    std::map<std::string, Command> commands_;
};

}  // namespace app

// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The debug log: three levels, a switch for the info lines, a console sink (spdlog) and an
/// in-memory record of recent lines that tests and the automation runner read. Safe to call from
/// any thread.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void info(std::string_view text) { write(Level::Info, text); }
    static void warning(std::string_view text) { write(Level::Warning, text); }
    static void error(std::string_view text) { write(Level::Error, text); }
    static void write(Level level, std::string_view text);

    /// Switches the info lines on or off (off: they are neither written nor recorded). Warnings
    /// and errors are always written: a failed save must be seen whatever the switch says.
    static void setInfoEnabled(bool on);
    static bool infoEnabled();
    /// Console output on or off (the in-memory record stays); tests keep the console quiet.
    static void setConsole(bool on);

    /// The recorded lines, oldest first (at most the last kMaxLines).
    static std::vector<Line> lines();
    static void clearLines();
    /// Number of recorded lines at `level` whose text equals `text`.
    static int count(Level level, std::string_view text);
    static const char* levelName(Level level);

    static constexpr std::size_t kMaxLines = 2000;
};

}  // namespace engine

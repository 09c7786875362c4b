// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace adapters {

/// An append-only file of JSON lines that stays bounded: when the next line would take it past
/// `maxBytes`, it becomes `<name>.1` (replacing the older one) and a new file starts.
class EventFile {
  public:
    static constexpr std::size_t kDefaultMaxBytes = 1024 * 1024;

    EventFile(std::filesystem::path folder, std::string name = "events.jsonl",
              std::size_t maxBytes = kDefaultMaxBytes);

    /// Appends one line (a newline is added). False when the folder cannot be written; the
    /// first such failure is logged, later ones are silent until a write works again.
    bool append(const std::string& line);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path previousPath() const;
    std::size_t size() const { return size_; }

  private:
    bool open();
    void rotate();

    std::filesystem::path path_;
    std::size_t maxBytes_;
    std::size_t size_ = 0;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace adapters

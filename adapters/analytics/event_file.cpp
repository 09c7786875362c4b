// SPDX-License-Identifier: MIT
#include "adapters/analytics/event_file.h"

#include "engine/core/log.h"

namespace adapters {

// Appends lines to a log file and bounds the disk space by keeping one older file. append opens
// the file on first use, rotates when the next line would not fit, then writes and flushes. size_
// tracks the current file so that no disk query is needed per line.
EventFile::EventFile(std::filesystem::path folder, std::string name, std::size_t maxBytes)
    : path_(std::move(folder) / std::move(name)), maxBytes_(maxBytes) {}

std::filesystem::path EventFile::previousPath() const {
    std::filesystem::path p = path_;
    p += ".1";
    return p;
}

bool EventFile::open() {
    if (out_.is_open()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    out_.open(path_, std::ios::binary | std::ios::app);
    if (!out_) return false;
    // Append mode continues a file from an earlier run, so its existing bytes must count towards
    // the bound.
    auto s = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : static_cast<std::size_t>(s);
    return true;
}

void EventFile::rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(path_, previousPath(), ec);
    if (ec) std::filesystem::remove(path_, ec);  // never let the file grow past its bound
    size_ = 0;
}

bool EventFile::append(const std::string& line) {
    if (!open()) {
        if (!failed_) engine::Log::error("events: cannot write " + path_.string());
        failed_ = true;
        return false;
    }
    // The 1 is the newline: with a bound of 100 and 90 bytes used, a 9-character line fits and a
    // 10-character line rotates. An empty file takes even an oversized line.
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        rotate();
        if (!open()) return failed_ = true, false;
    }
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        if (!failed_) engine::Log::error("events: cannot write " + path_.string());
        failed_ = true;
        out_.close();
        return false;
    }
    failed_ = false;
    size_ += line.size() + 1;
    return true;
}

}  // namespace adapters

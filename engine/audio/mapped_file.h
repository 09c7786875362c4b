// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// A file mapped read-only into memory. Long music tracks play straight from the mapping, so
/// only the pages around the play position are resident: the owner drops the pages it has
/// played (they come back from the page cache when a loop reaches them again) and asks the
/// system to read ahead, so the audio thread seldom waits for the disk.
class MappedFile {
  public:
    /// nullptr (and `error`) when the file cannot be opened or mapped, or is empty.
    static std::shared_ptr<const MappedFile> open(const std::string& path, std::string* error = nullptr);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

    /// Gives back the resident pages wholly inside [offset, offset + length) (clean file pages:
    /// nothing is lost, a later read faults them in again).
    void drop(std::size_t offset, std::size_t length) const;
    /// Starts reading [offset, offset + length) into the page cache in the background.
    void prefetch(std::size_t offset, std::size_t length) const;

  private:
    MappedFile(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace data {

/// A catalogue file that cannot be used: the message names the file, the entry and the field.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Strict reading of one catalogue entry: every field must be there with its type. Catalogues
/// are authored data the game cannot run without, so a problem stops the game with a clear
/// message rather than being papered over.
class CatalogueReader {
  public:
    CatalogueReader(std::string file, const nlohmann::json& entry, std::size_t index)
        : file_(std::move(file)), entry_(entry), index_(index) {}

    int integer(const char* field, int lo, int hi) const;
    std::string text(const char* field, bool allowEmpty = false) const;
    /// An enumeration written by name; `names[i]` is the name of value i.
    int enumeration(const char* field, std::initializer_list<const char*> names) const;
    const nlohmann::json& raw(const char* field) const;
    [[noreturn]] void fail(const char* field, const std::string& problem) const;

    /// Bytes of a catalogue file; the shipped ones are a few kilobytes.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    /// Parses a catalogue file's text and returns its array member `arrayName`.
    static const nlohmann::json& array(const std::string& file, const nlohmann::json& doc,
                                       const char* arrayName);
    static nlohmann::json parse(const std::string& file, const std::string& text);

  private:
    std::string file_;
    const nlohmann::json& entry_;
    std::size_t index_;
};

}  // namespace data

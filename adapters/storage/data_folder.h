// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace adapters {

/// The app's persistent data folder: $XDG_DATA_HOME/spirit-quest/ (by default
/// ~/.local/share/spirit-quest/), or the folder given with --data-dir. Process-wide.
///
/// File names are relative to the folder. Operations that can fail throw StorageError with a
/// message that names the file and the system's reason; exists() never throws.
class DataFolder {
  public:
    /// The folder in use, without a trailing slash.
    static const std::string& path();
    /// Replaces the folder (command line, tests). An empty text goes back to the default.
    static void setPath(std::string folder);
    /// The default folder from the environment.
    static std::string defaultPath();
    /// path() + "/" + name.
    static std::string file(std::string_view name);

    static bool exists(std::string_view name);
    /// The whole file; a file bigger than `maxBytes` is refused from its size, unread.
    static std::vector<std::uint8_t> readAll(std::string_view name, std::size_t maxBytes = SIZE_MAX);
    /// Replaces the file's whole content so that a crash at any moment leaves either the old or
    /// the new content: the bytes go to a temporary file beside it, which is flushed to the disk
    /// and then renamed over the file. Creates the folder when it is missing.
    static void writeAll(std::string_view name, const std::vector<std::uint8_t>& bytes);
    static void writeAll(std::string_view name, std::string_view text);
    /// The first half of writeAll: the bytes go to the temporary file of `name` and are flushed
    /// to the disk; returns the temporary file's name, for the caller to rename into place.
    static std::string writeBeside(std::string_view name, const std::vector<std::uint8_t>& bytes);
    /// Deletes the file; a missing file is not an error.
    static void remove(std::string_view name);
    /// Renames `from` to `to` in one step, replacing `to` if it exists.
    static void rename(std::string_view from, std::string_view to);
    /// Makes the latest renames and deletions in the folder durable.
    static void syncFolder();
    /// The same for any folder (a path, not a name in the data folder).
    static void syncFolder(const std::string& dir);
    /// Creates the folder (and its parents) when missing.
    static void ensureExists();
    /// Creates `dir` and its missing parents, each made durable in its own parent, so that a
    /// power loss cannot take away a folder whose files were flushed.
    static void createFolders(const std::string& dir);

    /// Name of the temporary file writeAll uses for `name`.
    static std::string tempName(std::string_view name);
};

}  // namespace adapters

// SPDX-License-Identifier: MIT
#include "adapters/storage/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "adapters/storage/storage_error.h"
#include "engine/core/bounded_reader.h"

namespace adapters {
namespace {

// Reads, replaces, renames and deletes files in one process-wide folder, whose path is fixed on
// first use or by setPath. Replacing a file follows a strict order: create the folder, write and
// flush a temporary file, rename it over the target, then flush the folder so that the rename
// itself lasts. Failures surface as StorageError carrying the system's reason. The mutex covers
// the path, not the file operations.
struct FolderState {
    std::mutex mutex;
    std::string path;
    bool set = false;
};

FolderState& state() {
    static FolderState s;
    return s;
}

// "/data//" becomes "/data", but a lone "/" stays, since an empty text would no longer name the
// root.
std::string stripSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// The error number is a parameter because callers that clean up first must save errno before
// unlink can overwrite it.
[[noreturn]] void fail(const std::string& what, const std::string& file, int err) {
    throw StorageError(what + " \"" + file + "\": " + std::strerror(err));
}

// Closes the descriptor on every path out of writeAll.
struct Fd {
    // A negative value means there is nothing to close.
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

void syncPath(const std::string& dir) {
    Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (d.fd < 0) fail("cannot open the folder", dir, errno);
    // EINVAL is let through because fsync reports it for descriptors that do not support flushing.
    if (::fsync(d.fd) != 0 && errno != EINVAL) fail("cannot flush the folder", dir, errno);
}

}  // namespace

std::string DataFolder::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. With HOME unset or empty as well, the folder ends up
    // under the current directory.
    if (xdg && *xdg == '/') return stripSlash(std::string(xdg)) + "/spirit-quest";
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? stripSlash(home) : std::string(".");
    return base + "/.local/share/spirit-quest";
}

const std::string& DataFolder::path() {
    FolderState& s = state();
    std::lock_guard lock(s.mutex);
    // Later changes to the environment have no effect until setPath is called with an empty text,
    // which works out the default again.
    if (!s.set) {
        s.path = defaultPath();
        s.set = true;
    }
    return s.path;
}

void DataFolder::setPath(std::string folder) {
    FolderState& s = state();
    std::lock_guard lock(s.mutex);
    s.path = folder.empty() ? defaultPath() : stripSlash(std::move(folder));
    s.set = true;
}

std::string DataFolder::file(std::string_view name) {
    return path() + "/" + std::string(name);
}

std::string DataFolder::tempName(std::string_view name) {
    return std::string(name) + ".tmp";
}

bool DataFolder::exists(std::string_view name) {
    struct stat st {};
    // A folder of that name counts as not existing, and so does a file that stat cannot reach.
    return ::stat(file(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::uint8_t> DataFolder::readAll(std::string_view name, std::size_t maxBytes) {
    const std::string f = file(name);
    Fd in{::open(f.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) fail("cannot open", f, errno);
    std::vector<std::uint8_t> out;
    struct stat st {};
    // If fstat fails or reports 0, only the early refusal and the reserve are skipped; the loop
    // below still enforces the limit.
    if (::fstat(in.fd, &st) == 0 && st.st_size > 0) {
        if (static_cast<unsigned long long>(st.st_size) > maxBytes)
            throw StorageError("\"" + f + "\" " + engine::BoundedReader::tooBig(st.st_size, maxBytes));
        out.reserve(static_cast<std::size_t>(st.st_size));
    }
    std::uint8_t buf[8192];
    while (true) {
        ssize_t n = ::read(in.fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            fail("cannot read", f, errno);
        }
        if (n == 0) break;
        if (out.size() + static_cast<std::size_t>(n) > maxBytes)  // it grew while being read
            throw StorageError("\"" + f + "\" " + engine::BoundedReader::tooBig(out.size() + n, maxBytes));
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

void DataFolder::ensureExists() {
    createFolders(path());
}

void DataFolder::createFolders(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return;
    // From the outermost missing folder inwards: each new folder is an entry of its parent.
    std::vector<fs::path> missing;
    // For /a/b/c with only /a present this collects c, then b; the reversed loop below creates b
    // before c. The root is its own parent, which is what the break tests for.
    for (fs::path p = fs::absolute(dir, ec); !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    if (missing.empty())
        throw StorageError("cannot create the folder \"" + dir + "\": a file of that name is there");
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have created the folder since the check
        // above.
        if (::mkdir(it->c_str(), 0755) != 0 && errno != EEXIST)
            fail("cannot create the folder", it->string(), errno);
        syncPath(it->parent_path().string());
    }
}

void DataFolder::writeAll(std::string_view name, std::string_view text) {
    writeAll(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void DataFolder::writeAll(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    const std::string tempFile = writeBeside(name, bytes);
    const std::string target = file(name), temp = file(tempFile);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Saved first, since unlink may change errno and the message would then give the wrong
        // reason.
        int err = errno;
        ::unlink(temp.c_str());
        fail("cannot replace", target, err);
    }
    syncPath(path());
}

std::string DataFolder::writeBeside(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    ensureExists();
    const std::string tempFile = tempName(name);
    // The temporary file sits in the same folder as the target, because rename cannot move a file
    // across file systems.
    const std::string temp = file(tempFile);
    {
        // O_TRUNC empties a temporary file left over from an interrupted write.
        Fd out{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (out.fd < 0) fail("cannot create", temp, errno);
        std::size_t done = 0;
        while (done < bytes.size()) {
            // One write may take fewer bytes than asked: if 4096 of 10000 are taken, the next
            // round starts at 4096 with 5904 left.
            ssize_t n = ::write(out.fd, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                int err = errno;
                ::unlink(temp.c_str());
                fail("cannot write", temp, err);
            }
            done += static_cast<std::size_t>(n);
        }
        // The content must be on the disk before the rename makes it the file: otherwise a power
        // loss could leave a renamed but empty file.
        if (::fsync(out.fd) != 0) {
            int err = errno;
            ::unlink(temp.c_str());
            fail("cannot flush", temp, err);
        }
        // Closed by hand because close can still report an error, which the destructor would
        // ignore. Setting -1 first keeps the destructor from closing the same number twice.
        int fd = out.fd;
        out.fd = -1;
        if (::close(fd) != 0) {
            int err = errno;
            ::unlink(temp.c_str());
            fail("cannot close", temp, err);
        }
    }
    return tempFile;
}

// The folder is not flushed here or in rename; a caller that needs the change to survive a power
// loss calls syncFolder afterwards, once for several changes.
void DataFolder::remove(std::string_view name) {
    const std::string f = file(name);
    if (::unlink(f.c_str()) != 0 && errno != ENOENT) fail("cannot delete", f, errno);
}

void DataFolder::rename(std::string_view from, std::string_view to) {
    const std::string a = file(from), b = file(to);
    if (::rename(a.c_str(), b.c_str()) != 0) fail("cannot rename \"" + a + "\" to", b, errno);
}

void DataFolder::syncFolder() {
    syncPath(path());
}

void DataFolder::syncFolder(const std::string& dir) {
    syncPath(dir);
}

}  // namespace adapters

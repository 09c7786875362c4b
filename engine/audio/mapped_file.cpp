// SPDX-License-Identifier: MIT
#include "engine/audio/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {

// Maps a whole file for reading and lets its owner steer which pages stay in memory. open() makes
// the mapping and the destructor removes it; drop() and prefetch() turn byte ranges into page
// ranges for madvise. They round the start in opposite directions: drop() up, so a page shared
// with earlier bytes is kept, and prefetch() down, so the first byte is covered.
std::size_t pageSize() {
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path, std::string* error) {
    auto failed = [&](const char* why) {
        if (error) *error = why;
        return std::shared_ptr<const MappedFile>();
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failed("cannot open the file");
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed("cannot read the file");
    }
    // mmap refuses a length of 0, so an empty file is turned away here with its own message.
    if (st.st_size <= 0) {
        ::close(fd);
        return failed("the file is empty");
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping keeps the file
    if (p == MAP_FAILED) return failed("cannot map the file");
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const std::uint8_t*>(p), size));
}

MappedFile::~MappedFile() {
    munmap(const_cast<std::uint8_t*>(data_), size_);
}

void MappedFile::drop(std::size_t offset, std::size_t length) const {
    const std::size_t page = pageSize();
    const std::size_t end = std::min(size_, offset + length);
    const std::size_t first = (offset + page - 1) / page * page;  // whole pages only
    // The file's last page is usually only partly filled, so a range that reaches the end rounds
    // up to include it. With 4096-byte pages and a 10000-byte file, dropping from 5000 to the end
    // gives first 8192 and last 12288; rounding down would give 8192 and drop nothing.
    const std::size_t last = end == size_ ? (size_ + page - 1) / page * page : end / page * page;
    if (last > first) madvise(const_cast<std::uint8_t*>(data_) + first, last - first, MADV_DONTNEED);
}

void MappedFile::prefetch(std::size_t offset, std::size_t length) const {
    if (offset >= size_) return;
    const std::size_t page = pageSize();
    const std::size_t first = offset / page * page;
    const std::size_t end = std::min(size_, offset + length);
    madvise(const_cast<std::uint8_t*>(data_) + first, end - first, MADV_WILLNEED);
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/core/bounded_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {

// Holds text and files to size and nesting limits. Parsing first scans the text for length and
// depth, and only text that passes reaches the JSON parser, which is told not to throw. File
// reading checks the reported size, then counts the bytes that really arrive. Failures come back
// in the return value, with the reason written to the error string if the caller passed one.
template <class Json>
Json BoundedReader::parseJson(std::string_view text, std::size_t maxBytes, std::string* error, int maxDepth) {
    std::string why = check(text, maxBytes, maxDepth);
    if (why.empty()) {
        Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!j.is_discarded()) return j;
        why = "is not valid JSON";
    }
    if (error) *error = std::move(why);
    return Json(Json::value_t::discarded);
}

// The template body lives in this file, so other files can link only against the two types
// instantiated here.
template nlohmann::json BoundedReader::parseJson<nlohmann::json>(std::string_view, std::size_t, std::string*,
                                                                 int);
template nlohmann::ordered_json BoundedReader::parseJson<nlohmann::ordered_json>(std::string_view,
                                                                                 std::size_t, std::string*,
                                                                                 int);

std::string BoundedReader::tooBig(unsigned long long bytes, std::size_t maxBytes) {
    return "is " + std::to_string(bytes) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

// One pass tracks the depth and whether it is inside a string: {"a":"[["} reaches depth 1, since
// the quoted brackets are skipped.
std::string BoundedReader::check(std::string_view text, std::size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) return tooBig(text.size(), maxBytes);
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counting comes before the comparison, so exactly maxDepth levels pass: with a limit
            // of 2, [[1]] is accepted and [[[1]]] is refused.
            if (++depth > maxDepth) return "is nested more than " + std::to_string(maxDepth) + " levels deep";
        } else if (c == ']' || c == '}') {
            --depth;  // a closing bracket too many is the parser's to report
        }
    }
    return {};
}

std::optional<std::string> BoundedReader::readFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                   std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    // Closes the descriptor on every return below, including the failures.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail("cannot be read: it is a folder");
    if (st.st_size > 0 && static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(tooBig(static_cast<unsigned long long>(st.st_size), maxBytes));
    std::string out;
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[8192];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal interrupted the read before any data arrived, so it is tried again.
            if (errno == EINTR) continue;
            return fail(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        // A file that grows while it is read (or reports no size) is held to the same limit.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes)
            return fail(tooBig(out.size() + n, maxBytes));
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "adapters/storage/base64.h"

#include <array>

namespace adapters {
namespace {

// Converts bytes to Base64 text and back. Both encode overloads share one template, and decode
// looks characters up in a reverse table built from this same alphabet, so the two directions
// cannot drift apart. No state is kept between calls.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Entries left at -1 mark characters outside the alphabet. '=' is one of them, so padding that
// reaches the lookup is refused.
constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> t{};
    for (int& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
    return t;
}
constexpr auto kTable = makeTable();

template <class Bytes>
std::string encodeBytes(const Bytes& in) {
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // Without the uint8_t cast a negative char from the string_view overload would sign-extend
        // over the neighbouring bytes.
        unsigned v = (unsigned(std::uint8_t(in[i])) << 16) | (unsigned(std::uint8_t(in[i + 1])) << 8) |
                     unsigned(std::uint8_t(in[i + 2]));
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = in.size() - i;
    if (rest == 1) {
        unsigned v = unsigned(std::uint8_t(in[i])) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        unsigned v = (unsigned(std::uint8_t(in[i])) << 16) | (unsigned(std::uint8_t(in[i + 1])) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> bad(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    return encodeBytes(bytes);
}
std::string Base64::encode(std::string_view bytes) {
    return encodeBytes(bytes);
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text, std::string* error) {
    if (text.size() % 4 != 0) return bad(error, "the length is not a multiple of 4");
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t g = 0; g < text.size(); g += 4) {
        const bool last = g + 4 == text.size();
        int pad = 0;
        if (last) {
            // At most two '=' count as padding. "A===" gets pad 2, so its second character still
            // goes through the table and is refused.
            if (text[g + 3] == '=') pad = text[g + 2] == '=' ? 2 : 1;
        }
        int v[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4 - pad; ++k) {
            v[k] = kTable[static_cast<unsigned char>(text[g + k])];
            if (v[k] < 0)
                return bad(error, text[g + k] == '=' ? "padding inside the text"
                                                     : "a character outside the alphabet");
        }
        unsigned bits =
            (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12) | (unsigned(v[2]) << 6) | unsigned(v[3]);
        out.push_back(std::uint8_t(bits >> 16));
        if (pad < 2) out.push_back(std::uint8_t(bits >> 8));
        if (pad < 1) out.push_back(std::uint8_t(bits));
        // Keeps one spelling per byte sequence: "QQ==" gives bits 0x410000 and passes as 0x41,
        // while "QR==" gives 0x411000 and is refused for the leftover 0x1000.
        if ((pad == 1 && (bits & 0xFF)) || (pad == 2 && (bits & 0xFFFF)))
            return bad(error, "non-zero bits after the last byte");
    }
    return out;
}

}  // namespace adapters

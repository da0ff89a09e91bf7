/*
 * Converts bytes to Base64 text and back, and checks whether bytes are well-formed UTF-8. Decoding
 * first filters and checks the whole text, then converts groups of four digits, so no partial
 * result is returned on an error.
 */
#include "game/progression/Base64.h"

#include <cstdint>

namespace tl {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet; -1 marks characters outside it, including '=', which the decoder
// handles separately.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The uint8_t casts stop a negative char from spreading its sign bits. "Man" becomes
        // 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left over: "M" gives "TQ==" and "Ma" gives "TWE=".
    if (const size_t rest = bytes.size() - i; rest > 0) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[n >> 18];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string digits;
    digits.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsSpace(c)) continue;
        if (c != '=' && DigitValue(c) < 0)
            return fail("the input is not valid Base64: unexpected character at offset " + std::to_string(i));
        // Only digits and padding are kept, so line breaks do not upset the groups of four, while
        // the offset above still refers to the original text.
        digits += c;
    }
    if (digits.size() % 4 != 0) return fail("the input is not valid Base64: its length is not a multiple of 4");
    const size_t firstPad = digits.find('=');
    // Padding may fill only the last two places and nothing may follow it: "TQ==" passes, "T==="
    // and "TQ=A" fail.
    if (firstPad != std::string::npos &&
        (firstPad + 2 < digits.size() || digits.find_first_not_of('=', firstPad) != std::string::npos))
        return fail("the input is not valid Base64: padding inside the text");
    std::string out;
    out.reserve(digits.size() / 4 * 3);
    for (size_t i = 0; i < digits.size(); i += 4) {
        uint32_t n = 0;
        int pads = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = digits[i + k];
            n <<= 6;
            if (c == '=') ++pads;
            else n |= static_cast<uint32_t>(DigitValue(c));
        }
        // Each pad removes one output byte, so "TQ==" yields just "M".
        out += static_cast<char>(n >> 16);
        if (pads < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (pads < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        size_t len;
        uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; }
        else return false;
        // A sequence cut off by the end of the input is invalid, and this test keeps the loop
        // below within bounds.
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const uint8_t cc = static_cast<uint8_t>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = cp << 6 | (cc & 0x3F);
        }
        // The smallest code point that needs this length. C0 80 decodes to 0, below 0x80, and is
        // rejected as overlong; surrogates and values above 0x10FFFF fail too.
        const uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

}  // namespace tl

#include "engine/core/TextExcerpt.h"

namespace tl {

std::string Excerpt(std::string_view text, size_t maxBytes) {
    size_t keep = text.size();
    if (keep > maxBytes) {
        keep = maxBytes;
        // Back up over UTF-8 continuation bytes (10xxxxxx) to the start of the cut sequence.
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    }
    std::string out(text.substr(0, keep));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    if (keep < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace tl

/*
 * Copies the format in one pass from left to right, replacing each valid placeholder with its
 * value and turning doubled braces into single ones.
 */
#include "game/screens/CompositeFormat.h"

#include <cctype>
#include "engine/core/Log.h"

namespace tl {

std::string CompositeFormat(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    bool reported = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        // A single closing brace also lands here and is copied as it stands.
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i);
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
            index = index * 10 + static_cast<size_t>(format[j] - '0');
            digits = true;
            ++j;
        }
        // In "{0:N0}" the digits stop at the colon, so index 0 is accepted and the rest up to the
        // brace is skipped.
        const bool wellFormed = close != std::string::npos && digits &&
                                (j == close || format[j] == ':' || format[j] == ',');
        if (wellFormed && index < values.size()) {
            out += values[index];
            i = close;
            continue;
        }
        if (!reported) {
            Log::Error("Bad placeholder in label format: " + format);
            reported = true;
        }
        // Only the opening brace is written here; the next passes copy the rest, so "{5}" with two
        // values stays "{5}".
        out += c;
    }
    return out;
}

}  // namespace tl

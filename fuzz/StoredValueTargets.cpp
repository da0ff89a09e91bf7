// The stored-value parsers: saved lists, Base64 text, the binary data file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "engine/core/Log.h"
#include "game/progression/Base64.h"
#include "game/progression/FileManager.h"
#include "game/progression/PlayerData.h"

namespace tl::fuzz {

namespace {

std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The parsers warn about what they reject; a fuzzer would print millions of those lines.
void QuietLog() {
    // The static's initialiser runs on the first call only, so later inputs pass straight through
    // and the sinks are cleared once per process.
    static const bool once = [] {
        Log::ClearSinks();
        return true;
    }();
    (void)once;
}

// Text that parses is written out again, so the writer also runs on whatever odd values the reader
// let through. The output is not compared with the input.
template <typename List>
void ReadList(std::string_view text) {
    typename List::DataList out;
    std::string error;
    if (json::FromJsonText(text, out, &error)) (void)json::ToJsonText(out);
}

// CRC-32 (IEEE 802.3, reflected), as the binary file's trailer holds it.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first whatever the machine's byte order: a value of 1 in 2 bytes becomes 01 00.
void PutLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// One folder per fuzzing process for the file the binary reader opens.
const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::string templ = (std::filesystem::temp_directory_path() / "tileloop-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        const char* made = ::mkdtemp(templ.data());
        return std::filesystem::path(made ? made : templ.c_str());
    }();
    return dir;
}

}  // namespace

int JsonLists(const uint8_t* data, size_t size) {
    QuietLog();
    const std::string_view text = Bytes(data, size);
    ReadList<CurrencyContainerListData>(text);
    ReadList<UnlockedUnlockedTalentCardData>(text);
    ReadList<StringListData>(text);
    ReadList<IntListData>(text);
    return 0;
}

int Base64Text(const uint8_t* data, size_t size) {
    QuietLog();
    const std::string_view text = Bytes(data, size);
    std::string error;
    if (auto decoded = Base64Decode(text, &error)) {
        (void)IsValidUtf8(*decoded);
        if (Base64Encode(*decoded).size() % 4 != 0) std::abort();  // padded to whole quads
    }
    (void)FileManager::DecryptString(text);
    return 0;
}

int BinaryFile(const uint8_t* data, size_t size) {
    QuietLog();
    if (size == 0) return 0;
    const std::string_view rest = Bytes(data + 1, size - 1);
    std::string file;
    // An odd first byte takes the rest as the whole file; an even one wraps it, so that mutated
    // payloads get past the header and checksum checks.
    if (data[0] & 1) {
        file.assign(rest);
    } else {
        // The wrapping adds 14 bytes: 4 of tag, 2 and 4 of header, and 4 of checksum, which covers
        // the payload alone. A 3-byte payload makes a 17-byte file.
        file = "TLBF";
        PutLe(file, 1, 2);
        PutLe(file, rest.size(), 4);
        file.append(rest);
        PutLe(file, Crc32(rest), 4);
    }
    const std::filesystem::path& dir = ScratchDir();
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the loader opens it. Truncating drops what a longer earlier input left.
    std::ofstream(dir / "data.bin", std::ios::binary | std::ios::trunc) << file;
    std::vector<CurrencyContainer> currencies;
    FileManager::LoadFileBinary(dir.string(), "data.bin", currencies);
    // The same file is read again as another element type, so each payload meets both list
    // readers.
    std::vector<std::string> names;
    FileManager::LoadFileBinary(dir.string(), "data.bin", names);
    return 0;
}

}  // namespace tl::fuzz

/*
 * Saves and loads whole files, either as text with optional Base64 or as a framed binary form with
 * a checksum. Both kinds of write end in WriteFileReplacing and both kinds of read start in
 * ReadWholeFile, which caps the size. ReadBinary checks the frame from the outside in, and only a
 * payload with a matching checksum reaches the CBOR parser. Failures are logged and returned, and
 * the caller's output is assigned only after every check has passed.
 */
#include "game/progression/FileManager.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

#include "game/progression/Base64.h"

namespace fs = std::filesystem;

namespace tl {
namespace {

// Builds the payload's value like the library's own reader, but stops at the nesting depth that
// JSON text is held to: the reader recurses once per level, so a file of nested arrays would
// otherwise run the stack out.
class BoundedCborReader {
public:
    using Json = json::Json;
    // The false turns off the library parser's own throwing on parse errors; they come back as a
    // failed parse instead.
    explicit BoundedCborReader(Json& out) : dom_(out, false) {}
    bool tooDeep() const { return tooDeep_; }

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return dom_.number_float(v, s); }
    bool string(std::string& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    // Open runs first, so a container past the limit is refused before the DOM builder sees it;
    // returning false stops the parse.
    bool start_object(std::size_t n) { return Open() && dom_.start_object(n); }
    bool key(std::string& v) { return dom_.key(v); }
    // The comma operator lowers the depth and then returns the builder's result. Depth counts
    // containers open now, so siblings don't add up: [[],[]] reaches 2, not 3.
    bool end_object() { return --depth_, dom_.end_object(); }
    bool start_array(std::size_t n) { return Open() && dom_.start_array(n); }
    bool end_array() { return --depth_, dom_.end_array(); }
    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) { return false; }

private:
    bool Open() {
        // Exactly kMaxJsonDepth open levels pass and the next one fails. The flag stays set so the
        // caller can tell this stop from malformed data.
        if (++depth_ > kMaxJsonDepth) tooDeep_ = true;
        return !tooDeep_;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

constexpr char kMagic[4] = {'T', 'L', 'B', 'F'};
// Magic, version and payload size, in that order. A 3-byte payload therefore starts at offset 10
// and makes a file of 17 bytes with the trailer.
constexpr size_t kHeaderSize = 4 + 2 + 4;
constexpr size_t kTrailerSize = 4;

// Appends the low `bytes` bytes of v, lowest first: 0x0102 in 2 bytes becomes 02 01. Shifting
// makes the result independent of the machine's byte order.
void PutLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

uint32_t GetLe(std::string_view in, size_t at, int bytes) {
    uint32_t v = 0;
    // The uint8_t step matters where char is signed: 0xFF would otherwise widen to 0xFFFFFFFF and
    // overwrite the higher bytes. The caller must make sure that at + bytes lies within the input.
    for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return v;
}

bool EnsureFolder(const std::string& path) {
    // An empty path means the current folder, which needs no creating.
    if (path.empty()) return true;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Log::Error("Could not create the folder " + path + ": " + ec.message());
    return !ec;
}

}  // namespace

// Table-driven CRC-32, one lookup per byte. Empty input gives 0, since the initial value and the
// final XOR cancel out.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // Each entry is the effect of one byte value, worked out bit by bit from the low end;
            // the main loop must shift right to match.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) crc = table[(crc ^ uint8_t(ch)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string FileManager::EncryptString(std::string_view s) { return Base64Encode(s); }

std::string FileManager::DecryptString(std::string_view s) {
    std::string error;
    std::optional<std::string> bytes = Base64Decode(s, &error);
    // Base64 can decode to arbitrary bytes, so the result is checked as UTF-8 before it is passed
    // on as text.
    if (bytes && IsValidUtf8(*bytes)) return std::move(*bytes);
    if (bytes) error = "the decoded bytes are not UTF-8 text";
    Log::Error("Could not decrypt: " + error);
    return {};
}

void FileManager::DeleteFile(const std::string& path, const std::string& fileName) {
    if (!EnsureFolder(path)) return;
    std::error_code ec;
    // A file that doesn't exist is not an error to remove, so ec is set only for real failures.
    fs::remove(fs::path(path) / fileName, ec);
    if (ec) Log::Error("Could not delete " + (fs::path(path) / fileName).string() + ": " + ec.message());
}

// Writes beside the file and renames over it, so a crash never leaves half a file.
bool FileManager::WriteFileReplacing(const fs::path& file, std::string_view bytes) {
    // The temporary file sits in the same folder, so the rename stays within one file system.
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered data, so the check below also catches errors that show up
        // only then, such as a full disk.
        out.close();
        if (!out) {
            Log::Error("Could not write " + file.string());
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        Log::Error("Could not write " + file.string() + ": " + ec.message());
        // Reuses ec, which is fine only because the rename error has already been logged.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> FileManager::ReadWholeFile(const fs::path& file) {
    std::error_code ec;
    // A missing file, or a path that is a folder, returns quietly; the failures further down log a
    // warning.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxFileSize) {
        Log::Warning("Could not load " + file.string() + ": " + (ec ? ec.message() : "file too large"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a file that shrank between the size query and the read.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        Log::Warning("Could not load " + file.string() + ": read failed");
        return std::nullopt;
    }
    return bytes;
}

bool FileManager::WriteBinary(const std::string& path, const std::string& fileName, const json::Json& j) {
    if (!EnsureFolder(path)) return false;
    const std::vector<uint8_t> cbor = json::Json::to_cbor(j);
    const std::string_view payload(reinterpret_cast<const char*>(cbor.data()), cbor.size());
    std::string bytes(kMagic, sizeof kMagic);
    PutLe(bytes, kBinaryVersion, 2);
    PutLe(bytes, static_cast<uint32_t>(payload.size()), 4);
    bytes += payload;
    // The checksum covers the payload alone; ReadBinary checks the header fields by direct
    // comparison.
    PutLe(bytes, Crc32(payload), 4);
    return WriteFileReplacing(fs::path(path) / fileName, bytes);
}

bool FileManager::ReadBinary(const std::string& path, const std::string& fileName, json::Json& out) {
    const fs::path file = fs::path(path) / fileName;
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return false;
    auto reject = [&](const char* why) {
        Log::Warning("Could not load " + file.string() + ": " + why);
        return false;
    };
    // A view into bytes, which must stay alive and unchanged until parsing is done.
    const std::string_view data = *bytes;
    // Must come first: it keeps the fixed-offset reads in range and the subtraction in the size
    // check from wrapping below zero.
    if (data.size() < kHeaderSize + kTrailerSize) return reject("file too short");
    if (data.substr(0, 4) != std::string_view(kMagic, 4)) return reject("not a binary data file");
    if (GetLe(data, 4, 2) != kBinaryVersion) return reject("unknown format version");
    const uint64_t size = GetLe(data, 6, 4);
    if (size != data.size() - kHeaderSize - kTrailerSize) return reject("size does not match the file");
    const std::string_view payload = data.substr(kHeaderSize, static_cast<size_t>(size));
    if (Crc32(payload) != GetLe(data, kHeaderSize + payload.size(), 4)) return reject("checksum mismatch");
    json::Json j;
    BoundedCborReader reader(j);
    bool parsed = false;
    try {
        // The final true demands that the whole payload be consumed, so extra bytes after the
        // first CBOR value fail the parse.
        parsed = json::Json::sax_parse(payload.begin(), payload.end(), &reader, nlohmann::json::input_format_t::cbor, true);
    } catch (const json::Json::exception&) {
        parsed = false;
    }
    // Tested before parsed, because stopping at the depth limit also makes the parse fail and
    // would otherwise get the vaguer message.
    if (reader.tooDeep()) return reject("payload nested too deep");
    if (!parsed) return reject("payload is not valid CBOR");
    out = std::move(j);
    return true;
}

}  // namespace tl

#pragma once
// Reading and writing whole files of game data. Offered to the game; no game flow calls it.
//
// "Encryption" here is Base64 over the text's UTF-8 bytes: an encoding that keeps casual eyes
// off a file, not protection. Anyone can decode it.
//
// Binary files have a fixed layout, all numbers little-endian:
//   "TLBF" | u16 version (1) | u32 payload size N | N payload bytes (CBOR of the object's JSON
//   form) | u32 CRC-32 of the payload
// and nothing after it. A file that does not match in every part is rejected.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/prefs/JsonText.h"

namespace tl {

class FileManager {
public:
    // Writes obj (a string as it is, anything else as its JSON text), Base64-encoded when
    // `encrypt`, replacing the file. False (and an error in the log) when it can't be written.
    template <typename T>
    static bool SaveFile(const std::string& path, const T& obj, bool encrypt) {
        std::string text;
        if constexpr (std::is_convertible_v<const T&, std::string_view>) text = std::string(std::string_view(obj));
        else text = json::ToJsonText(obj);
        return WriteFileReplacing(path, encrypt ? EncryptString(text) : text);
    }

    // nullopt when there is no file (no log) or its text does not parse (a warning).
    template <typename T>
    static std::optional<T> LoadFile(const std::string& path, bool decrypt) {
        std::optional<std::string> text = ReadWholeFile(path);
        if (!text) return std::nullopt;
        if (decrypt) *text = DecryptString(*text);
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else {
            T value{};
            std::string error;
            if (json::FromJsonText(*text, value, &error)) return value;
            Log::Warning("Could not load " + path + ": " + error);
            return std::nullopt;
        }
    }

    static std::string EncryptString(std::string_view s);
    // Text that is not Base64 of UTF-8 text logs "Could not decrypt: " plus the reason and
    // gives empty text.
    static std::string DecryptString(std::string_view s);

    // Creates the folder `path` when missing, then deletes path/fileName when it exists.
    static void DeleteFile(const std::string& path, const std::string& fileName);

    // Creates the folder when missing and replaces path/fileName with the binary form of data.
    template <typename T>
    static bool CreateFileBinary(const std::string& path, const std::string& fileName, const T& data) {
        return WriteBinary(path, fileName, json::ToJson(data));
    }
    // False and a default `t` when the file is missing (no log) or malformed (a warning).
    template <typename T>
    static bool LoadFileBinary(const std::string& path, const std::string& fileName, T& t) {
        t = T{};
        json::Json j;
        if (!ReadBinary(path, fileName, j)) return false;
        T value{};
        std::string error;
        if (!json::ReadValue(j, value, error)) {
            Log::Warning("Could not load " + (std::filesystem::path(path) / fileName).string() + ": " + error);
            return false;
        }
        t = std::move(value);
        return true;
    }

    static constexpr uint16_t kBinaryVersion = 1;
    static constexpr uintmax_t kMaxFileSize = 64u << 20;

private:
    static bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes);
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
    static bool WriteBinary(const std::string& path, const std::string& fileName, const json::Json& j);
    static bool ReadBinary(const std::string& path, const std::string& fileName, json::Json& out);
};

uint32_t Crc32(std::string_view bytes);

}  // namespace tl

#pragma once
// The entry points the fuzzers drive (one libFuzzer binary per target, scripts/fuzz.sh) and the
// regression test replays (every file of fuzz/regressions/<name>/). Each takes any bytes, must
// neither crash nor hang, and returns 0.
#include <cstddef>
#include <cstdint>

namespace tl::fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;  ///< also the folder of its regression inputs and the fuzzer's name
    Entry entry;
};

// Saved lists as the store holds them ({"list":[...]} of coins/gems, talent cards, perk ids, ints).
int JsonLists(const uint8_t* data, size_t size);
// Base64 text: decoding, and the "decrypted" text of a game data file.
int Base64Text(const uint8_t* data, size_t size);
// The binary game data file. The first byte picks how the rest is used: as the whole file
// (header checks), or as the payload inside a well-formed header and checksum (the CBOR reader).
int BinaryFile(const uint8_t* data, size_t size);
// A content file: the first byte picks which file of the content folder the rest replaces, then
// the start-up content check reads every file.
int ContentFile(const uint8_t* data, size_t size);
// The labels' rich-text markup.
int RichTextMarkup(const uint8_t* data, size_t size);

inline constexpr Target kTargets[] = {
    {"json_lists", &JsonLists},   {"base64_text", &Base64Text},        {"binary_file", &BinaryFile},
    {"content_file", &ContentFile}, {"rich_text", &RichTextMarkup},
};

}  // namespace tl::fuzz

// Writes every built-in sound to a 16-bit WAV file, for listening to them outside the game.
// Build and run with tools/render_sounds.sh.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include "engine/audio/DefaultClips.h"

namespace {

// Writes the low byte first whatever the host's byte order, as WAV needs: 0x1234 goes out as 34
// 12.
void Put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void Put32(std::FILE* f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xFFFF));
    Put16(f, static_cast<uint16_t>(v >> 16));
}

bool WriteWav(const tl::AudioClip& clip, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t channels = static_cast<uint32_t>(clip.Channels());
    const uint32_t rate = static_cast<uint32_t>(clip.SampleRate());
    // Two bytes per sample; the count already covers all channels, so it isn't multiplied by them.
    const uint32_t bytes = static_cast<uint32_t>(clip.Samples().size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, static_cast<uint16_t>(channels));
    Put32(f, rate);
    // Bytes per second: 44100 Hz mono gives 88200.
    Put32(f, rate * channels * 2);
    Put16(f, static_cast<uint16_t>(channels * 2));
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (float s : clip.Samples()) {
        // Clamped before scaling, since 2.0 would become 65534 and wrap to -2 in 16 bits.
        const float c = s < -1.f ? -1.f : (s > 1.f ? 1.f : s);
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.f))));
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The directory must already exist, because fopen doesn't create it.
    const std::string dir = argc > 1 ? argv[1] : ".";
    int failed = 0;
    for (const tl::ClipPtr& clip : tl::MakeDefaultClips()) {
        const std::string path = dir + "/" + clip->Name() + ".wav";
        if (WriteWav(*clip, path)) {
            std::printf("%s  %.2f s  %d ch\n", path.c_str(), clip->Length(), clip->Channels());
        } else {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            // A failed clip doesn't stop the rest, but makes the exit code 1.
            ++failed;
        }
    }
    return failed ? 1 : 0;
}

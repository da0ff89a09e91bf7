/*
 * Checks raw PCM and wraps it in a shared clip.
 */
#include "engine/audio/AudioClip.h"

namespace tl {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                             std::vector<float> samples) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) return nullptr;
    // Five stereo samples become four, keeping whole frames; the channel check above rules out a
    // zero divisor.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

}  // namespace tl

#pragma once
// A sound held in memory: interleaved float PCM in [-1, 1], mono or stereo.
#include <memory>
#include <string>
#include <vector>

namespace tl {

class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // `samples` is interleaved (L R L R ... for stereo). A trailing partial frame is dropped.
    // Returns null for a channel count other than 1 or 2 or a non-positive sample rate.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, int sampleRate,
                                             std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int FrameCount() const { return static_cast<int>(samples_.size()) / channels_; }
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }
    // Sample of `channel` at `frame`; a mono clip answers the same for either channel.
    float At(int frame, int channel) const {
        return samples_[static_cast<size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0)];
    }

private:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
        : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace tl

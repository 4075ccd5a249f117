#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Rostered.h"

namespace brimvale {

class AudioClip;

/// Plays one clip, in real time, while its object is active. It keeps its own time, so a clip ends when it
/// should even with nothing to hear it on.
class AudioSource : public Rostered<AudioSource> {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;

    /// From the beginning.
    void Play();
    void Stop() { _startedAt.reset(); }
    bool IsPlaying() const;

    /// Different for every Play of any source.
    std::uint64_t PlayId() const { return _playId; }

private:
    void Disabled() override;

    std::optional<double> _startedAt;
    std::uint64_t _playId = 0;
};

} // namespace brimvale

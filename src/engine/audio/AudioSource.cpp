/*
 * Tracks playback by the clock: Play notes the time, and IsPlaying compares the time since then
 * with the clip's length.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Time.h"

namespace brimvale {

void AudioSource::Play() {
    static std::uint64_t plays = 0;
    // Counts from 1, so 0 means never played.
    _playId = ++plays;
    _startedAt = Time::RealNow();
}

bool AudioSource::IsPlaying() const {
    return clip && _startedAt && (loop || Time::RealNow() - *_startedAt < clip->Seconds());
}

void AudioSource::Disabled() {
    // Enabling the object again does not resume the clip.
    Stop();
    Rostered::Disabled();
}

} // namespace brimvale

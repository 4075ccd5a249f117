/*
 * Makes the mixer's channels match the audio sources. A play is tied to its channel by its play
 * id, so a source that is played again counts as a new sound. Update first silences the channels
 * whose play has ended, then follows the playing sources, giving new plays the free channels.
 * _newestPlayId, raised last, tells a new play from one that was dropped earlier. Samples are
 * loaded at first use and shared between channels.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"

namespace brimvale {

void Speaker::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

namespace {

/// Keeps what the sound libraries write to standard error, which they do at length when there is no
/// device, out of the player's terminal for as long as it lives.
class QuietStandardError {
public:
    QuietStandardError() : _kept(::dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a kept copy it could not be restored, so it is then left alone.
        if (_kept >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (_kept < 0) return;
        ::dup2(_kept, STDERR_FILENO);
        ::close(_kept);
    }

private:
    int _kept;
};

} // namespace

Speaker::Speaker() {
    {
        // The inner block ends the redirection before anything is logged.
        const QuietStandardError quiet;
        _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Warning("Playing without sound: {}", SDL_GetError());
    }
}

Speaker::~Speaker() {
    // The chunks are freed while the mixer is still open.
    _samples.clear();
    if (_open) Mix_CloseAudio();
}

void Speaker::Update() {
    if (!_open) return;
    const auto& sources = AudioSource::AllEnabled();

    for (int channel = 0; channel < kChannels; ++channel) {
        const auto isItsSource = [id = _channels[channel].playId](const AudioSource* source) {
            return source->PlayId() == id && source->IsPlaying();
        };
        if (_channels[channel].playId != 0 && std::ranges::none_of(sources, isItsSource)) Silence(channel);
    }

    for (const AudioSource* source : sources) {
        if (source->IsPlaying()) Follow(*source);
    }
    // Raised only after the loop: with new plays 8 and 7 met in that order, raising it at once
    // would drop 7.
    for (const AudioSource* source : sources) _newestPlayId = std::max(_newestPlayId, source->PlayId());
}

void Speaker::Follow(const AudioSource& source) {
    auto slot = std::ranges::find(_channels, source.PlayId(), &Channel::playId);
    const bool isNew = slot == _channels.end();
    if (isNew) {
        // A clip that found every channel busy is dropped rather than started late.
        slot = std::ranges::find(_channels, 0u, &Channel::playId);
        if (slot == _channels.end() || source.PlayId() <= _newestPlayId) return;
    }

    const auto channel = static_cast<int>(slot - _channels.begin());
    // Set on every update, so a mute or volume change reaches a sound already playing.
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64.
    Mix_Volume(channel,
               source.mute ? 0 : static_cast<int>(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (!isNew) return;

    *slot = {source.PlayId(), source.loop ? source.clip : nullptr};
    // Without samples the channel stays taken, in silence, until the play ends.
    if (Mix_Chunk* samples = SamplesOf(*source.clip)) Mix_PlayChannel(channel, samples, source.loop ? -1 : 0);
}

void Speaker::Silence(int channel) {
    Mix_HaltChannel(channel);
    // Music is large, so it is not kept once nothing plays it.
    const AudioClip* loop = std::exchange(_channels[channel], {}).loop;
    if (loop && std::ranges::count(_channels, loop, &Channel::loop) == 0) _samples.erase(loop);
}

Mix_Chunk* Speaker::SamplesOf(const AudioClip& clip) {
    const auto [slot, isNew] = _samples.try_emplace(&clip);
    if (isNew) {
        slot->second.reset(Mix_LoadWAV(clip.File().c_str()));
        // The empty entry stays, so a one-shot clip that failed is not loaded again.
        if (!slot->second) Log::Error("Cannot play {}: {}", clip.File().string(), Mix_GetError());
    }
    return slot->second.get();
}

} // namespace brimvale

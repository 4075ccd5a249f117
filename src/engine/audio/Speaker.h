#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace brimvale {

class AudioClip;
class AudioSource;

/// Makes the playing audio sources heard. With no audio device it does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Once a frame: starts, stops and sets the volume of the mixer's channels to match the sources.
    void Update();

private:
    static constexpr int kChannels = 32;

    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    struct Channel {
        std::uint64_t playId = 0; // 0 while free
        const AudioClip* loop = nullptr;
    };

    void Follow(const AudioSource& source);
    void Silence(int channel);
    Mix_Chunk* SamplesOf(const AudioClip& clip);

    bool _open = false;
    std::uint64_t _newestPlayId = 0;
    std::array<Channel, kChannels> _channels;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, FreeChunk>> _samples;
};

} // namespace brimvale

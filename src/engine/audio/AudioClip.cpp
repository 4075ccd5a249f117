/*
 * Works out a clip's length from its file header alone, and refuses a file whose header has
 * another layout.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace brimvale {
namespace {

/// Clips are baked with the plain 44-byte header.
double ReadSeconds(const std::filesystem::path& file) {
    std::array<char, 44> bytes{};
    // A short file leaves zeros behind, which fail the check below.
    std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
    const std::string_view header(bytes.data(), bytes.size());
    const auto numberAt = [&](std::size_t at) {
        std::uint32_t number = 0;
        // The lowest byte comes first in the file, so the loop starts at the highest: 44 ac 00 00
        // gives 0xac44, or 44100.
        for (std::size_t i = 4; i-- > 0;) number = number << 8 | static_cast<unsigned char>(header[at + i]);
        return number;
    };

    const std::uint32_t bytesPerSecond = numberAt(28);
    if (!header.starts_with("RIFF") || header.substr(36, 4) != "data" || bytesPerSecond == 0) {
        throw std::runtime_error(file.string() + " is not a plain WAV file");
    }
    // 352800 bytes at 176400 a second last 2 seconds.
    return static_cast<double>(numberAt(40)) / bytesPerSecond;
}

} // namespace

// _seconds is declared after _file, so the path is in place when the header is read.
AudioClip::AudioClip(std::filesystem::path file)
    : Resource(file.stem().string()), _file(std::move(file)), _seconds(ReadSeconds(_file)) {}

} // namespace brimvale

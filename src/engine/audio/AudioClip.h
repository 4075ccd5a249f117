#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Resource.h"

namespace brimvale {

/// A sound file. Only its length is read here; the samples are loaded when a speaker first plays it.
class AudioClip : public Resource {
public:
    static constexpr std::string_view kExtension = ".wav";

    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }
    double Seconds() const { return _seconds; }

private:
    std::filesystem::path _file;
    double _seconds;
};

} // namespace brimvale

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brimvale::packer {

struct Folders {
    std::filesystem::path data; // the CSV sources, and settings.json with the table key
    std::filesystem::path art;  // the drawings, whose names are the sprite names
    std::filesystem::path output;
};

/// Turns the sources into the scrambled files that the game loads. Returns what is wrong with them; if
/// anything is, nothing is written.
std::vector<std::string> PackTables(const Folders& folders);

} // namespace brimvale::packer

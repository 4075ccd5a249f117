#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The build's settings: settings.json of the resources, with another file laid over it.
namespace brimvale::Settings {

/// Lays the file's JSON object over what is loaded. A malformed file, or a value of another type than the one
/// it replaces, is a FatalError.
void Load(const std::filesystem::path& file);

// A setting that is not there reads as empty or false.
std::string Text(std::string_view key);
bool Flag(std::string_view key);

} // namespace brimvale::Settings

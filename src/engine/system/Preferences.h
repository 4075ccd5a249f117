#pragma once

#include <filesystem>
#include <string>

/// Small values that the player's device remembers. They reach the disk at Save, and at an orderly exit.
namespace brimvale::Preferences {

/// A damaged file is logged and reads as empty.
void Open(const std::filesystem::path& file);

/// A failure is logged; the file keeps its old content.
void Save();

// A key that is absent, or holds the other type, reads as 0 or the empty text.
int GetInt(const std::string& key);
std::string GetString(const std::string& key);
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

} // namespace brimvale::Preferences

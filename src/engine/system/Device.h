#pragma once

#include <filesystem>
#include <string>

namespace brimvale {

/// What only a machine with a screen and a player can do. The window implements it; without one, these
/// requests are only recorded.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void Vibrate() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenPage(const std::string& address) = 0;
};

/// The machine that the game runs on.
namespace Device {

/// What the game has asked of the device so far.
struct Requests {
    int vibrations = 0;
    std::string clipboard;
    std::string page;
    bool quit = false;
};

/// Where the player's files go unless an option says otherwise.
std::filesystem::path DefaultDataFolder();
void SetDataFolder(const std::filesystem::path& folder);
void SetDesktop(Desktop* desktop);

const std::filesystem::path& DataFolder();

/// For files that may vanish between starts; created on demand.
std::filesystem::path CacheFolder();

/// Random, made at the first call and kept in the data folder: it identifies an installation.
const std::string& Id();

/// Such as "en-US" or "zh-TW"; "en" when the system names none.
std::string CultureName();

/// The language of the culture name, such as "ko".
std::string Language();

std::string ApplicationVersion();

void Vibrate();
void SetClipboard(const std::string& text);

/// Opens an http or https address in the browser. Anything else opens nothing and logs why.
void OpenPage(const std::string& address);

/// The program ends after this frame.
void Quit();

const Requests& Requested();

} // namespace Device
} // namespace brimvale

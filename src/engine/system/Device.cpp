/*
 * Answers questions about the machine and passes on what the game wants from it. Vibrate,
 * SetClipboard and OpenPage record the request first and then call the attached Desktop, if there
 * is one; Quit only sets a flag for others to read. The id and the cache live in the data folder,
 * so SetDataFolder has to be called before they are used.
 */
#include "engine/system/Device.h"

#include <SDL.h>

#include <random>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace brimvale::Device {
namespace {

std::filesystem::path dataFolder;
std::string installationId;
Desktop* attachedDesktop = nullptr;
Requests requests;

std::string_view Environment(const char* name) {
    const char* value = SDL_getenv(name);
    // A string_view must not be made from a null pointer, so an unset variable reads like an empty
    // one.
    return value ? value : "";
}

std::string LoadOrMakeId() {
    constexpr std::size_t kLength = 32;
    const std::filesystem::path file = dataFolder / "device-id";
    std::string id;
    try {
        if (std::filesystem::exists(file)) id = Trim(ReadFile(file));
        // Anything but 32 lower-case hex digits, such as a file cut short, leads on to a new id
        // that replaces it.
        if (id.size() == kLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    } catch (const std::system_error& failure) {
        Log::Error("The device id was not read: {}", failure.what());
    }

    std::random_device entropy;
    // Four numbers of 8 digits each, padded with zeros, give the 32 that the check above asks for.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    try {
        ReplaceFile(file, id);
    } catch (const std::system_error& failure) {
        Log::Error("The device id was not stored: {}", failure.what());
    }
    // An id that could not be stored still serves until the program ends or the folder changes.
    return id;
}

} // namespace

std::filesystem::path DefaultDataFolder() {
    // An unset or empty variable makes an empty path, which is not absolute, so it falls to HOME
    // just as a relative one does.
    if (const std::filesystem::path share = Environment("XDG_DATA_HOME"); share.is_absolute()) {
        return share / BRIMVALE_APPLICATION;
    }
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) throw FatalError("there is no home folder to save in; name a folder with --data-dir");
    return home / ".local/share" / BRIMVALE_APPLICATION;
}

void SetDataFolder(const std::filesystem::path& folder) {
    dataFolder = folder;
    // The id belongs to the folder, so the next call of Id reads or makes the one for the new
    // folder.
    installationId.clear();
}

void SetDesktop(Desktop* desktop) {
    attachedDesktop = desktop;
}

const std::filesystem::path& DataFolder() {
    return dataFolder;
}

std::filesystem::path CacheFolder() {
    std::filesystem::path folder = dataFolder / "Cache";
    std::filesystem::create_directories(folder);
    return folder;
}

const std::string& Id() {
    if (installationId.empty()) installationId = LoadOrMakeId();
    return installationId;
}

std::string CultureName() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry that has no language, so the second test also catches an
    // empty list.
    if (!preferred || !preferred->language || std::string_view(preferred->language) == "C") return "en";
    if (!preferred->country) return preferred->language;
    return fmt::format("{}-{}", preferred->language, preferred->country);
}

std::string Language() {
    const std::string culture = CultureName();
    // Without a hyphen, find gives npos and the whole name is kept: "en-US" becomes "en", "ko"
    // stays "ko".
    return culture.substr(0, culture.find('-'));
}

std::string ApplicationVersion() {
    return BRIMVALE_VERSION;
}

void Vibrate() {
    ++requests.vibrations;
    if (attachedDesktop) attachedDesktop->Vibrate();
}

void SetClipboard(const std::string& text) {
    requests.clipboard = text;
    if (attachedDesktop) attachedDesktop->SetClipboard(text);
}

void OpenPage(const std::string& address) {
    if (address.empty()) {
        Log::Warning("No page was opened: its address setting is empty");
    } else if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Error("No page was opened: {} is not an http or https address", address);
    } else {
        requests.page = address;
        if (attachedDesktop) attachedDesktop->OpenPage(address);
    }
}

void Quit() {
    requests.quit = true;
}

const Requests& Requested() {
    return requests;
}

} // namespace brimvale::Device

/*
 * Keeps two tables keyed by lower-case path: files says where each resource lies on disk, and
 * loaded owns the resource objects in memory. Open fills the first anew and leaves the second
 * alone; Register and Keep add to the second, where a path can be used only once. Lookups put the
 * path through KeyOf as well, so they ignore case.
 */
#include "engine/system/Resources.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/Failure.h"
#include "engine/base/Files.h"

namespace brimvale::Resources {
namespace {

std::filesystem::path rootFolder;
std::map<std::string, std::filesystem::path> files;
std::unordered_map<std::string, std::unique_ptr<Resource>> loaded;

// Changes only A to Z, whatever the locale: "UI/Main.json" becomes "ui/main.json".
std::string KeyOf(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

} // namespace

void Open(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    rootFolder = folder;
    files.clear();
    try {
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
            // Keys are relative to the folder and use forward slashes. Of two paths that differ
            // only in case, emplace keeps the one met first.
            files.emplace(KeyOf(entry.path().lexically_relative(folder).generic_string()), entry.path());
        }
    } catch (const fs::filesystem_error& failure) {
        throw FatalError("cannot read the resource folder " + folder.string() + ": " +
                         failure.code().message());
    }
}

std::optional<std::filesystem::path> FindFile(std::string_view path) {
    const auto found = files.find(KeyOf(path));
    if (found == files.end()) return std::nullopt;
    return found->second;
}

std::string ReadBytes(std::string_view path) {
    if (const auto file = FindFile(path)) return ReadFile(*file);
    throw std::runtime_error("missing resource " + (rootFolder / path).string());
}

void Register(std::string_view path, Template::Builder builder) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name;
    // "ui/Menu" gives "Menu".
    const std::string name(path.substr(path.rfind('/') + 1));
    detail::Keep(path, std::make_unique<Template>(name, std::move(builder)));
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& [key, resource] : loaded) {
        if (dynamic_cast<const Template*>(resource.get())) paths.push_back(key);
    }
    // The table is unordered, so sorting is what makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

const Resource* Find(std::string_view path) {
    const auto found = loaded.find(KeyOf(path));
    return found == loaded.end() ? nullptr : found->second.get();
}

const Resource& detail::Keep(std::string_view path, std::unique_ptr<Resource> resource) {
    const auto [slot, isNew] = loaded.try_emplace(KeyOf(path), std::move(resource));
    if (!isNew) throw std::logic_error("two resources have the path " + std::string(path));
    // The table holds a pointer, so this reference outlasts later additions.
    return *slot->second;
}

std::vector<std::string> detail::PathsIn(std::string_view folder, std::string_view extension) {
    // The slash keeps "ui" from matching "uikit/a.json", while subfolders such as "ui/icons" do
    // match. The extension is compared as given, so it has to be in lower case.
    const std::string prefix = KeyOf(folder) + '/';
    std::vector<std::string> paths;
    for (const auto& [key, file] : files) {
        if (key.starts_with(prefix) && key.ends_with(extension)) {
            paths.push_back(key.substr(0, key.size() - extension.size()));
        }
    }
    return paths;
}

} // namespace brimvale::Resources

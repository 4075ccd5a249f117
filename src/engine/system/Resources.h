#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Resource.h"
#include "engine/scene/Template.h"

/// The read-only store of packaged files and registered templates. Paths ignore case.
///
/// A kind of resource that lives in a file derives from Resource, names its `kExtension` and is constructed
/// from the file's path. It is loaded once, and a damaged file is a failure.
namespace brimvale::Resources {

/// Lists the folder's files. A missing folder is a FatalError.
void Open(const std::filesystem::path& folder);

/// Here and in ReadBytes the path includes the extension.
std::optional<std::filesystem::path> FindFile(std::string_view path);

/// A missing or unreadable file is a failure that names it.
std::string ReadBytes(std::string_view path);

/// Registers a template, or a scene under "Scene/" + its name.
void Register(std::string_view path, Template::Builder builder);

/// The paths of all registered templates, in lower case.
std::vector<std::string> TemplatePaths();

/// A template or an already loaded resource of any kind, or null.
const Resource* Find(std::string_view path);

namespace detail {
const Resource& Keep(std::string_view path, std::unique_ptr<Resource> resource);
std::vector<std::string> PathsIn(std::string_view folder, std::string_view extension);
} // namespace detail

/// Null when there is no such resource of that kind. The path has no extension.
template <class T>
const T* Load(std::string_view path) {
    const Resource* found = Find(path);
    if constexpr (requires { T::kExtension; }) {
        if (const auto file = found ? std::nullopt : FindFile(std::string(path).append(T::kExtension))) {
            found = &detail::Keep(path, std::make_unique<T>(*file));
        }
    }
    return dynamic_cast<const T*>(found);
}

/// Every resource of the kind in a folder, by name.
template <class T>
std::vector<const T*> LoadAll(std::string_view folder) {
    std::vector<const T*> all;
    for (const std::string& path : detail::PathsIn(folder, T::kExtension)) all.push_back(Load<T>(path));
    return all;
}

} // namespace brimvale::Resources

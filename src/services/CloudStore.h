#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/scene/Task.h"

namespace brimvale {

BRIMVALE_ENUM(CloudFailure, Validation, RateLimit, Other)

/// How every operation of the cloud store fails.
class CloudError : public std::runtime_error {
public:
    CloudError(CloudFailure kind, const std::string& reason)
        : std::runtime_error("Cloud store failure (" + EnumName(kind) + "): " + reason), _kind(kind) {}

    CloudFailure Kind() const { return _kind; }

private:
    CloudFailure _kind;
};

using CloudValue = std::variant<std::string, std::int32_t, float>;

/// The text itself, or the number written out.
std::string AsText(const CloudValue& value);

struct CloudItem {
    CloudValue value;

    /// Changes with every save. A save or a delete that names a lock is refused unless it is the current one.
    std::optional<std::string> writeLock;
};

using CloudItems = std::map<std::string, CloudItem>;

/// The signed-in player's own keys, or with a custom id the area of that name, which all players share.
struct CloudArea {
    std::optional<std::string> customId;
};

struct CloudFileInfo {
    std::string key;
    std::size_t size = 0;
};

/// Keys and files kept for the signed-in player. Every answer comes in a later frame.
class CloudStore {
public:
    using Bytes = std::vector<std::uint8_t>;
    using WriteLocks = std::map<std::string, std::string>;

    virtual ~CloudStore() = default;

    virtual Task<std::vector<std::string>> ListKeys(CloudArea area) = 0;

    /// Those of the keys that are stored; without keys, everything.
    virtual Task<CloudItems> Load(CloudArea area, std::optional<std::set<std::string>> keys) = 0;

    /// Saves all of the items or none, and gives each key's new lock.
    virtual Task<WriteLocks> Save(CloudArea area, CloudItems items) = 0;

    virtual Task<> Delete(std::string key, std::optional<std::string> writeLock) = 0;

    /// The player's keys; the files stay.
    virtual Task<> DeleteAll() = 0;

    // Asking for a file that is not stored is a failure.
    virtual Task<std::vector<CloudFileInfo>> ListFiles() = 0;
    virtual Task<CloudFileInfo> FileInfo(std::string key) = 0;
    virtual Task<> SaveFile(std::string key, Bytes content) = 0;
    virtual Task<Bytes> LoadFile(std::string key) = 0;
    virtual Task<> DeleteFile(std::string key) = 0;
};

} // namespace brimvale

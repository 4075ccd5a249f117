#pragma once

#include "services/CloudStore.h"

namespace brimvale {

class AccountStore;
class LocalAuthentication;

/// The cloud store, in the account file. A bad key or a stale write lock is a validation failure, a file that
/// someone else holds is a rate limit, and the rest, not being signed in included, is of the other kind.
class LocalCloudStore : public CloudStore {
public:
    static constexpr std::size_t kLongestKey = 255;

    LocalCloudStore(AccountStore& store, const LocalAuthentication& authentication)
        : _store(store), _authentication(authentication) {}

    Task<std::vector<std::string>> ListKeys(CloudArea area) override;
    Task<CloudItems> Load(CloudArea area, std::optional<std::set<std::string>> keys) override;
    Task<WriteLocks> Save(CloudArea area, CloudItems items) override;
    Task<> Delete(std::string key, std::optional<std::string> writeLock) override;
    Task<> DeleteAll() override;

    Task<std::vector<CloudFileInfo>> ListFiles() override;
    Task<CloudFileInfo> FileInfo(std::string key) override;
    Task<> SaveFile(std::string key, Bytes content) override;
    Task<Bytes> LoadFile(std::string key) override;
    Task<> DeleteFile(std::string key) override;

private:
    /// Runs `job(database, the area's name in the file)` if a player is signed in.
    template <class Job>
    auto Request(const CloudArea& area, Job job);

    AccountStore& _store;
    const LocalAuthentication& _authentication;
};

} // namespace brimvale

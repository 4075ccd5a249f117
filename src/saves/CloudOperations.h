#pragma once

#include <istream>
#include <memory>

#include "services/CloudStore.h"

/// The coordinator's single requests to the cloud store. Each logs what it did. A failure of the store is
/// logged and gives no result; any other failure passes to whoever awaits.
namespace brimvale::UserData::CloudOperations {

// These two give the key's new write lock.
Task<std::optional<std::string>> ForceSaveObjectData(std::string key, CloudValue value);
Task<std::optional<std::string>> SaveObjectData(std::string key, CloudValue value,
                                                std::optional<std::string> writeLock);

/// Stores a text that reads as a number as that number.
Task<> ForceSaveSingleData(const std::string& key, const std::string& value);

Task<> ListAllCustomKeys(std::string customId);
Task<> RetrieveEverything();
Task<> RetrieveAllCustomData(std::string customId);
Task<> ForceDeleteSpecificData(const std::string& key);
Task<> DeleteSpecificData(const std::string& key, std::optional<std::string> writeLock);

Task<> ListAllFiles();
Task<> GetFileMetadata(std::string key);
Task<> SaveFileBytes(std::string key, CloudStore::Bytes bytes);
Task<std::optional<CloudStore::Bytes>> LoadFileBytes(std::string key);
Task<> DeleteFile(std::string key);

/// Reads the rest of the stream before it returns.
Task<> SaveFileStream(std::string key, std::istream& stream);
Task<std::unique_ptr<std::istream>> LoadFileStream(std::string key);

} // namespace brimvale::UserData::CloudOperations

/*
 * Wraps requests to the cloud store in tasks that wait for the answer, log it and turn a
 * CloudError into a log line. Requests with nothing to hand back go straight through OnAnswer;
 * those with a result go through FromAnswer, which is built on OnAnswer, so one catch serves both.
 * No state is kept between calls. What the handling of an answer needs later, such as the key for
 * the log, is captured by value, because the function that made the request may have returned by
 * then. The variants with Force in their name pass no write lock.
 */
#include "saves/CloudOperations.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "services/Services.h"

namespace brimvale::UserData::CloudOperations {
namespace {

using Services::Cloud;

/// Hands the store's answer to `use`, or logs the store's failure.
template <class Answer, class Use>
Task<> OnAnswer(Task<Answer> request, Use use) {
    try {
        // A void answer gives no value to pass on, so the call of `use` has to stand apart from
        // the await.
        if constexpr (std::is_void_v<Answer>) {
            co_await std::move(request);
            use();
        } else {
            use(co_await std::move(request));
        }
    } catch (const CloudError& failure) {
        // Only CloudError ends here. Another exception, even one thrown by `use`, leaves through
        // the task.
        Log::Error("{}", failure.what());
    }
}

/// Like OnAnswer, for a `use` that has a result.
template <class Result, class Answer, class Use>
Task<std::optional<Result>> FromAnswer(Task<Answer> request, Use use) {
    std::optional<Result> result;
    // Capturing `result` by reference works because it lives in this coroutine's frame, which
    // stays suspended until OnAnswer is done. When the store fails, the lambda never runs and
    // `result` stays empty.
    co_await OnAnswer(std::move(request), [&](Answer answer) { result = use(std::move(answer)); });
    co_return result;
}

// Whole numbers are tried first, since a float would take them too and lose digits: 16777217 would
// become 16777216. So "12" is stored as an integer, "12.5" as a float, and a text that neither
// parse accepts stays a text.
CloudValue NumberOrText(const std::string& text) {
    if (const auto whole = ParseNumber<std::int32_t>(text)) return *whole;
    if (const auto real = ParseNumber<float>(text)) return *real;
    return text;
}

void LogSaved(const std::string& key, const std::string& value, const std::string& writeLock) {
    Log::Info("Successfully saved {0}:{1} with updated write lock {2}", key, value, writeLock);
}

void LogItems(const CloudItems& items) {
    for (const auto& [key, item] : items) Log::Info("Key: {0}, Value: {1}", key, AsText(item.value));
}

void LogFile(const CloudFileInfo& file) {
    Log::Info("Key: {0}, File Size: {1}", file.key, file.size);
}

} // namespace

Task<std::optional<std::string>> ForceSaveObjectData(std::string key, CloudValue value) {
    return SaveObjectData(std::move(key), std::move(value), std::nullopt);
}

Task<std::optional<std::string>> SaveObjectData(std::string key, CloudValue value,
                                                std::optional<std::string> writeLock) {
    // `key` and `value` are copied into the request, not moved, because the lambda captures them
    // as well and the order in which the two arguments are evaluated is not fixed.
    return FromAnswer<std::string>(Cloud().Save({}, {{key, {value, std::move(writeLock)}}}),
                                   [key, value](const CloudStore::WriteLocks& locks) {
                                       LogSaved(key, AsText(value), locks.at(key));
                                       return locks.at(key);
                                   });
}

Task<> ForceSaveSingleData(const std::string& key, const std::string& value) {
    // The log shows the text as it was given, even where NumberOrText stored a number.
    return OnAnswer(
        Cloud().Save({}, {{key, {NumberOrText(value), std::nullopt}}}),
        [key, value](const CloudStore::WriteLocks& locks) { LogSaved(key, value, locks.at(key)); });
}

Task<> ListAllCustomKeys(std::string customId) {
    return OnAnswer(Cloud().ListKeys({customId}), [customId](const std::vector<std::string>& keys) {
        Log::Info("Keys count for custom ID {0}: {1}\nKeys: {2}", customId, keys.size(),
                  fmt::join(keys, ", "));
    });
}

Task<> RetrieveEverything() {
    return OnAnswer(Cloud().Load({}, std::nullopt), [](const CloudItems& items) {
        Log::Info("{0} elements loaded!", items.size());
        LogItems(items);
    });
}

Task<> RetrieveAllCustomData(std::string customId) {
    return OnAnswer(Cloud().Load({customId}, std::nullopt), [customId](const CloudItems& items) {
        Log::Info("{0} elements loaded from custom Id {1}!", items.size(), customId);
        LogItems(items);
    });
}

Task<> ForceDeleteSpecificData(const std::string& key) {
    return DeleteSpecificData(key, std::nullopt);
}

Task<> DeleteSpecificData(const std::string& key, std::optional<std::string> writeLock) {
    return OnAnswer(Cloud().Delete(key, std::move(writeLock)),
                    [key] { Log::Info("Successfully deleted {}", key); });
}

Task<> ListAllFiles() {
    return OnAnswer(Cloud().ListFiles(), [](const std::vector<CloudFileInfo>& files) {
        Log::Info("Metadata loaded for all files!");
        for (const CloudFileInfo& file : files) LogFile(file);
    });
}

Task<> GetFileMetadata(std::string key) {
    return OnAnswer(Cloud().FileInfo(std::move(key)), [](const CloudFileInfo& file) {
        Log::Info("File metadata loaded!");
        LogFile(file);
    });
}

Task<> SaveFileBytes(std::string key, CloudStore::Bytes bytes) {
    return OnAnswer(Cloud().SaveFile(std::move(key), std::move(bytes)), [] { Log::Info("File saved!"); });
}

Task<> SaveFileStream(std::string key, std::istream& stream) {
    // The iterators copy raw characters, white space included, up to the end of the stream. The
    // task then owns the bytes and keeps no reference to the stream; an empty stream gives an
    // empty file.
    return SaveFileBytes(std::move(key),
                         {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()});
}

Task<std::optional<CloudStore::Bytes>> LoadFileBytes(std::string key) {
    // Taking the bytes by value lets the return move them, so a large file is not copied here.
    return FromAnswer<CloudStore::Bytes>(Cloud().LoadFile(std::move(key)), [](CloudStore::Bytes bytes) {
        Log::Info("File loaded!");
        return bytes;
    });
}

Task<std::unique_ptr<std::istream>> LoadFileStream(std::string key) {
    const auto bytes = co_await LoadFileBytes(key);
    // Tests whether there was an answer, not how long it was: an empty file gives a stream with
    // nothing to read, and only a failed load gives null.
    if (!bytes) co_return nullptr;
    co_return std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()));
}

Task<> DeleteFile(std::string key) {
    return OnAnswer(Cloud().DeleteFile(std::move(key)), [] { Log::Info("File deleted!"); });
}

} // namespace brimvale::UserData::CloudOperations

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace brimvale {

/// Stands in for the id of a request that was not queued.
inline constexpr std::int32_t kNoRequest = -1;

/// The plain text of an answer, NUL padding included; empty when the request failed.
using ResponseData = std::optional<std::string>;

/// Always run on the main thread.
using ResponseDelegate = std::function<void(std::int32_t id, const ResponseData& resData)>;

/// Why a request got no data. The code is the HTTP status, 200 when the exchange failed without one, or -1.
struct HttpRequestError {
    std::int32_t reqStatusCode = 0;
    std::string msg;
};

/// A request on its way from the caller to the service and back. The worker only ever moves it, since its
/// delegate may hold handles that belong to the main thread.
struct RequestInfo {
    std::int32_t id = kNoRequest;
    std::string reqData;
    ResponseData resData;
    ResponseDelegate resDelegate;
    std::map<std::string, std::string> reqAddInfo;

    void addRequestAddInfo(const std::string& key, std::string info) { reqAddInfo[key] = std::move(info); }
    void removeRequestAddInfo(const std::string& key) { reqAddInfo.erase(key); }

    std::optional<std::string> getRequestAddInfo(const std::string& key) const {
        const auto found = reqAddInfo.find(key);
        return found == reqAddInfo.end() ? std::nullopt : std::optional(found->second);
    }

    void Dispose() {
        reqData.clear();
        resData.reset();
        reqAddInfo.clear();
    }
};

} // namespace brimvale

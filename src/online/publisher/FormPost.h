#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

namespace brimvale {

/// Why an exchange broke off. The message never names the address, so it can be logged.
struct TransportFailure {
    int kind = 0; // libcurl's error number
    std::string message;
};

/// How far a post got. A status can come together with a failure, when the body broke off.
struct FormPostResult {
    bool sent = false;
    std::optional<int> status;
    std::string body; // read only for status 200
    std::optional<TransportFailure> failure;
};

/// One blocking HTTPS form post. No other protocol is spoken and no redirect followed; the certificate and
/// host name are checked against the system's trust store, or the file that SSL_CERT_FILE names.
struct FormPost {
    std::string url;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(100);

    /// Another thread can raise `abandon` to end the wait.
    FormPostResult Send(const std::atomic<bool>& abandon) const;
};

} // namespace brimvale

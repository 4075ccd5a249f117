/*
 * Sends one form post with libcurl and reports how far it got. Send sets up a transfer, Perform
 * drives it until it ends or is abandoned, and Receive collects the body on the way. The Download
 * struct links Receive to Send: it tells a body refused on purpose from a broken connection. Setup
 * errors are thrown, while errors of the exchange come back in the result.
 */
#include "online/publisher/FormPost.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "online/publisher/HttpStatus.h"

namespace brimvale {
namespace {

constexpr long kReadBufferBytes = 4096;
constexpr int kAbandonCheckMilliseconds = 20;

template <auto Free, class T>
auto Own(T* handle) {
    // Null is refused here, so the code that follows can use the handle without testing it.
    if (!handle) throw std::runtime_error("libcurl could not be set up");
    return std::unique_ptr<T, decltype(Free)>(handle, Free);
}

/// A refused option is a failure: going on without it could mean going on unchecked.
template <class Value>
void Set(CURL* transfer, CURLoption option, Value value) {
    // The call is variadic and converts nothing: Value must already have the type the option
    // expects, hence 1L rather than 1.
    const CURLcode code = curl_easy_setopt(transfer, option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

int StatusOf(CURL* transfer) {
    long status = 0;
    // Stays 0 until a response status has arrived.
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

struct Download {
    CURL* transfer;
    std::string body;
    bool declined = false;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    Download& download = *static_cast<Download*>(context);
    download.declined = StatusOf(download.transfer) != kHttpOk;
    // Taking fewer bytes than offered makes libcurl abort with a write error. A 404 page is thus
    // cut off at its first piece, and declined records that this was intended.
    if (download.declined) return 0;
    download.body.append(bytes, count);
    return count;
}

void RequireVerifiedHttps(CURL* transfer) {
    Set(transfer, CURLOPT_PROTOCOLS_STR, "https");
    Set(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted) {
        Set(transfer, CURLOPT_CAINFO, trusted);
        // Clears the certificate directory, so that only the named file decides which issuers
        // count.
        Set(transfer, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

/// curl_easy_perform would do, but it notices a request to stop only about once a second.
CURLcode Perform(CURL* transfer, const std::atomic<bool>& abandon) {
    const auto driver = Own<curl_multi_cleanup>(curl_multi_init());
    int running = 0;
    bool healthy = curl_multi_add_handle(driver.get(), transfer) == CURLM_OK;
    while (healthy && !abandon && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        // Sleeps until there is network activity, but at most 20 ms, which bounds how long a
        // raised abandon goes unnoticed.
        healthy = curl_multi_poll(driver.get(), nullptr, 0, kAbandonCheckMilliseconds, nullptr) == CURLM_OK;
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(driver.get(), &unread);
    // No message means the transfer did not finish, as when abandon was raised. The result is
    // copied now because the message does not survive removing the handle.
    const CURLcode code = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return code;
}

} // namespace

FormPostResult FormPost::Send(const std::atomic<bool>& abandon) const {
    if (url.empty()) return {.failure = TransportFailure{CURLE_URL_MALFORMAT, "No address is set"}};

    // An empty value removes the Expect header, so libcurl does not hold a large body back for a
    // go-ahead. Declared before the transfer, the list is freed after it, as libcurl requires.
    const auto headers = Own<curl_slist_free_all>(curl_slist_append(nullptr, "Expect:"));
    const auto owner = Own<curl_easy_cleanup>(curl_easy_init());
    CURL* const transfer = owner.get();
    Download download{transfer};

    RequireVerifiedHttps(transfer);
    Set(transfer, CURLOPT_URL, url.c_str());
    Set(transfer, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(transfer, CURLOPT_HTTPHEADER, headers.get());
    // Sent as they stand, under the content type application/x-www-form-urlencoded.
    Set(transfer, CURLOPT_POSTFIELDS, body.data());
    // With a size given, libcurl does not look for a closing NUL. It does not copy the body
    // either, which must stay unchanged until the transfer ends.
    Set(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // Limits the whole transfer; libcurl takes 0 as no limit.
    Set(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(transfer, CURLOPT_BUFFERSIZE, kReadBufferBytes);
    Set(transfer, CURLOPT_WRITEFUNCTION, &Receive);
    Set(transfer, CURLOPT_WRITEDATA, &download);
    // Keeps libcurl from using signals for timeouts, which would be a danger with several threads.
    Set(transfer, CURLOPT_NOSIGNAL, 1L);
    Set(transfer, CURLOPT_QUICK_EXIT, 1L); // or cleaning up waits for a stalled name lookup

    const CURLcode code = Perform(transfer, abandon);

    curl_off_t uploaded = 0;
    curl_easy_getinfo(transfer, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // If 300 of 500 bytes went out, sent is false. An empty body counts as sent even without a
    // connection.
    FormPostResult result{.sent = uploaded >= std::ssize(body), .body = std::move(download.body)};
    if (const int status = StatusOf(transfer); status != 0) result.status = status;
    // The write error caused by Receive is left out, so a 404 comes back as a status without a
    // failure.
    if (code != CURLE_OK && !download.declined) result.failure = {code, curl_easy_strerror(code)};
    return result;
}

} // namespace brimvale

// The client's worker thread: from a queued request to a queued answer.
#include "engine/base/Log.h"
#include "online/publisher/HttpStatus.h"
#include "online/publisher/VLCrypt.h"
#include "online/publisher/VLUtil.h"
#include "online/publisher/VlHttpsObject.h"
#include "online/publisher/WireText.h"

namespace brimvale {
namespace {

/// The code of a failure that is neither the transport's nor an HTTP status.
constexpr int kOtherFailure = -1;

// The field names become the JSON keys, so renaming a field changes what the service receives.
struct ReqPlatformInfo {
    std::int32_t index;
    std::string hashKey;
    std::string version;
    BRIMVALE_FIELDS(ReqPlatformInfo, index, hashKey, version)
};

// Sends the same _checkKey as ReqPlatformInfo does, but under the key testMode.
struct TestReqPlatformInfo {
    std::int32_t index;
    std::string testMode;
    std::string version;
    BRIMVALE_FIELDS(TestReqPlatformInfo, index, testMode, version)
};

} // namespace

// The lock is held throughout, except during the two waits and the exchange itself.
void VlHttpsObject::onAsyncWork() {
    std::unique_lock lock(_requestLock);
    for (;;) {
        _workChanged.wait(lock, [this] { return _isThreadStop || hasRequestData(); });
        // Tested before the queue, so a stop leaves waiting requests unsent even when there is
        // work.
        if (_isThreadStop) return;
        RequestInfo request = getRequestInfo();
        // A copy made under the lock lets the setters change the service while the exchange runs
        // unlocked.
        const Service service = _service;

        lock.unlock();
        requestProc(std::move(request), service);
        lock.lock();

        const std::chrono::duration<double> period(requestTermTime());
        // Only a stop ends this wait early; a new request's notification wakes the thread, which
        // then waits out the rest. The period counts from the end of an exchange: with 1 second
        // and exchanges of half a second, sends start about 1.5 seconds apart.
        _workChanged.wait_for(lock, period, [this] { return _isThreadStop.load(); });
    }
}

// Each path either fills resData or adds a record for getError, and all of them reach the one
// addResponse at the end. The tests run from the least answer to the most: no status, a status
// other than OK, a failure despite OK, an empty body, and last a body to decrypt. A rejected
// envelope throws and is recorded like any other exception, as "request fail".
void VlHttpsObject::requestProc(RequestInfo request, const Service& service) {
    const std::int32_t id = request.id;
    try {
        const FormPostResult response = getHttpWebResponse(request, service);
        if (!response.status) {
            // A record here means that the request never went out, and its details go into the
            // message; without one it was sent but no status came back.
            const std::optional<HttpRequestError> unsent = getRequestError(id);
            addError(id, unsent ? getResponseDataToRequestErrorStatusCode(unsent->reqStatusCode, unsent->msg)
                                : getResponseDataToStatusCode("request error : response == null"));
        } else if (*response.status != kHttpOk) {
            addError(id, getResponseDataToStatusCode(*response.status));
        } else if (response.failure) {
            addError(id, getResponseDataToStatusCode(kOtherFailure));
        } else if (response.body.empty()) {
            addError(id, getResponseDataToStatusCode("request error : response length <= 0"));
        } else {
            request.resData = VLCrypt::AESDecrypt256(response.body, service._vorlaKey, _ivSize);
        }
    } catch (const std::exception& failure) {
        Log::Info("Exception : {}", failure.what());
        addError(id, getResponseDataToStatusCode(kOtherFailure));
    }
    // Queued last, after any error record: the main thread may run the delegate at once, and the
    // delegate may ask getError for the reason.
    addResponse(std::move(request));
}

FormPostResult VlHttpsObject::getHttpWebResponse(const RequestInfo& request, const Service& service) {
    FormPostResult response = getRequest(request, service).Send(_isAbandoning);
    if (response.failure) {
        Log::Info("Exception : {}", response.failure->message);
        // A failure after sending, or after a status arrived, is only logged here; requestProc
        // judges it from the response.
        if (!response.sent && !response.status) addRequestError(request.id, *response.failure);
    }
    return response;
}

FormPost VlHttpsObject::getRequest(const RequestInfo& request, const Service& service) const {
    FormPost form{service._reqUrl, getRequestPostData(request, service)};
    if (const std::int32_t timeout = TIME_OUT(); timeout > 0)
        form.timeout = std::chrono::milliseconds(timeout);
    return form;
}

// The length counts UTF-16 units of the plain text, with the platform member included, not the
// bytes of the encrypted data: {"a":"é"} counts 9, though it is 10 bytes of UTF-8. post sets the
// function name on each request, so value() finds it.
std::string VlHttpsObject::getRequestPostData(const RequestInfo& request, const Service& service) {
    const std::string text = addPlatformInfo(request.reqData, service);
    // The service takes the values as they stand: percent-encoding would break the Base64.
    return fmt::format("serviceName={}&function={}&data={}&length={}", service._serviceName,
                       request.getRequestAddInfo(VORLA_FUNCNAME_KEY).value(),
                       VLCrypt::AESEncrypt256(text, service._vorlaKey, _ivSize), ToUtf16(text).size());
}

// Splices the member in as text, right after the first brace. {"uid":"7"} becomes
// {"platform":{...},"uid":"7"}, while {} gets no comma, since nothing follows. When both flags are
// set, the test form is the one sent.
std::string VlHttpsObject::addPlatformInfo(std::string reqData, const Service& service) {
    if (!service._checkApply && !service._checkTest) return reqData;
    const std::string info = service._checkTest ? getTestPlatformInfo(service) : getPlatformInfo(service);
    const std::size_t brace = reqData.find('{');
    return reqData.insert(brace == std::string::npos ? 0 : brace + 1,
                          fmt::format("\"platform\":{}{}", info, reqData == "{}" ? "" : ","));
}

std::string VlHttpsObject::getPlatformInfo(const Service& service) {
    const ReqPlatformInfo info{service._platform, service._checkKey, service._version};
    // Text that cannot be written makes value() throw, which requestProc catches and records, so
    // the request fails but the worker goes on.
    return VLUtil::instance().jsonStrToJsonObj(info).value();
}

std::string VlHttpsObject::getTestPlatformInfo(const Service& service) {
    const TestReqPlatformInfo info{service._platform, service._checkKey, service._version};
    return VLUtil::instance().jsonStrToJsonObj(info).value();
}

HttpRequestError VlHttpsObject::getResponseDataToStatusCode(int status) {
    // Tested first, because -1 is no HTTP status. A status without a name gets its number in the
    // message instead.
    if (status == kOtherFailure) return {status, "request fail"};
    if (const auto name = HttpStatusName(status)) return {status, std::string(*name)};
    return {status, fmt::format("request error code : {}", status)};
}

// The record carries kHttpOk although the request failed, so it is the presence of a record, not
// its code, that tells of a failure.
HttpRequestError VlHttpsObject::getResponseDataToStatusCode(std::string msg) {
    return {kHttpOk, std::move(msg)};
}

HttpRequestError VlHttpsObject::getResponseDataToRequestErrorStatusCode(int failureKind,
                                                                        std::string_view msg) {
    // The failure's kind survives only inside the message; the code becomes kHttpOk through the
    // string overload.
    return getResponseDataToStatusCode(fmt::format("request fail code : {}, msg : {}", failureKind, msg));
}

} // namespace brimvale

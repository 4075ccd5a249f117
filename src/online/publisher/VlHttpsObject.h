#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/scene/Component.h"
#include "online/publisher/FormPost.h"
#include "online/publisher/RequestInfo.h"

namespace brimvale {

/// The client of the publisher service. A worker thread sends the queued requests one at a time, and a
/// routine hands the answers back on the main thread, one a period. Every request gets exactly one answer:
/// with data, or without and with a record for getError. Nothing is retried. Call it from the main thread
/// only.
class VlHttpsObject : public Component {
public:
    static constexpr const char* VORLA_FUNCNAME_KEY = "vlFuncName";

    /// Made on first use, with the address and key of the settings, and kept across scenes.
    static VlHttpsObject& Instance();

    /// Abandons the request in flight, so that quitting never waits for the network.
    ~VlHttpsObject() override;

    /// The request's id, or kNoRequest when nothing was queued.
    std::int32_t post(std::string vlFuncName, std::string reqPlainData, ResponseDelegate responseDelegate);

    /// Takes the record of why the request failed.
    std::optional<HttpRequestError> getError(std::int32_t requestId);

    void setVorlaService(std::string vlReqUrl, std::string serviceName, std::string vorlaKey);

    /// Whether every request carries a "platform" member.
    void setCheckApply(bool apply);

    /// Seconds between two sends, and between two answers.
    float requestTermTime() const { return _requestTermTime; }
    void setRequestTermTime(float seconds) { _requestTermTime = seconds; }

    /// Milliseconds for a whole exchange; unless it is above 0, FormPost's default holds.
    std::int32_t TIME_OUT() const { return _timeout; }
    void setTIME_OUT(std::int32_t milliseconds) { _timeout = milliseconds; }

    /// Opens an envelope with the client's key; throws if it is rejected.
    std::string getResponseData(std::string_view resCryptedData) const;
    bool hasResponseInfoWithId(std::int32_t id) const;

    /// Ends the worker after its current request. What is still queued is never sent.
    void Dispose() { stopAsyncThread(); }

private:
    friend struct VlHttpsObjectProbe;

    using ErrorTable = std::map<std::int32_t, HttpRequestError>;

    /// Where requests go and how they are dressed. The worker takes a copy along with each request.
    struct Service {
        std::string _reqUrl;
        std::string _serviceName = "Brimvale";
        std::string _vorlaKey;
        std::string _version;
        std::int32_t _platform = 0;
        bool _checkApply = false;
        bool _checkTest = false;
        std::string _checkKey;
    };

    static constexpr std::size_t _ivSize = 32;

    // On the main thread
    void init();
    void initAsyncThread();
    void stopAsyncThread();
    std::int32_t requestId();
    bool addRequest(RequestInfo request);
    bool hasRequestWithId(std::int32_t id) const;
    Routine onMainThreadWork();
    std::optional<RequestInfo> getResponseInfo();

    // On the worker
    void onAsyncWork();
    bool hasRequestData() const { return !_requestInfo.empty(); }
    RequestInfo getRequestInfo();
    void requestProc(RequestInfo request, const Service& service);
    FormPostResult getHttpWebResponse(const RequestInfo& request, const Service& service);
    FormPost getRequest(const RequestInfo& request, const Service& service) const;
    static std::string getRequestPostData(const RequestInfo& request, const Service& service);
    static std::string addPlatformInfo(std::string reqData, const Service& service);
    static std::string getPlatformInfo(const Service& service);
    static std::string getTestPlatformInfo(const Service& service);

    // On either
    void addRequestError(std::int32_t id, const TransportFailure& failure);
    std::optional<HttpRequestError> getRequestError(std::int32_t id);
    void addError(std::int32_t id, HttpRequestError error);
    void addResponse(RequestInfo answered);
    bool hasResponseData() const { return !_responseInfo.empty(); }
    static HttpRequestError getResponseDataToStatusCode(int status);
    static HttpRequestError getResponseDataToStatusCode(std::string msg);
    static HttpRequestError getResponseDataToRequestErrorStatusCode(int failureKind, std::string_view msg);

    inline static Ref<VlHttpsObject> _instance;
    /// What carries the client when no scene holds one.
    inline static Ref<SceneObject> _container;

    std::int32_t _requestId = 0;
    std::atomic<float> _requestTermTime = 1;
    std::atomic<std::int32_t> _timeout = -1;

    std::mutex _requestLock;
    std::condition_variable _workChanged;
    std::deque<RequestInfo> _requestInfo;
    Service _service; // only the main thread writes it, so only the worker needs the lock to read it

    mutable std::mutex _responseLock;
    std::deque<RequestInfo> _responseInfo;
    ErrorTable _reqError; // failures to send, until the worker words them
    ErrorTable _error;

    std::atomic<bool> _isThreadStop = false;
    std::atomic<bool> _isAbandoning = false;
    std::thread _asyncThread;
};

} // namespace brimvale

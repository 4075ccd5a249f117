// The client's queues and its main-thread side; the sending is in VlHttpsObjectWorker.cpp.
#include "online/publisher/VlHttpsObject.h"

#include <algorithm>
#include <limits>

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/system/Device.h"
#include "engine/system/Settings.h"
#include "online/publisher/VLCrypt.h"

namespace brimvale {
namespace {

/// What the service is told that the game runs on.
constexpr std::int32_t kDesktopPlatform = 1;

/// Callers need not collect their errors, so a table that has grown past this starts over.
constexpr std::size_t kMostErrorRecords = 100;

// The size is tested before the insert, so a table can reach 101 records; the next one clears it
// and stands alone. A second record for the same id replaces the first. The caller holds
// _responseLock.
void Keep(std::map<std::int32_t, HttpRequestError>& table, std::int32_t id, HttpRequestError error) {
    if (table.size() > kMostErrorRecords) table.clear();
    table[id] = std::move(error);
}

// Extracting removes the record as it is read, so asking again for the same id gives nothing.
std::optional<HttpRequestError> Take(std::map<std::int32_t, HttpRequestError>& table, std::int32_t id) {
    auto record = table.extract(id);
    return record ? std::optional(std::move(record.mapped())) : std::nullopt;
}

bool Holds(const std::deque<RequestInfo>& queue, std::int32_t id) {
    return std::ranges::find(queue, id, &RequestInfo::id) != queue.end();
}

// The queue must not be empty, since front() has no defined result then; both callers test for
// that under the same lock.
RequestInfo TakeOldest(std::deque<RequestInfo>& queue) {
    RequestInfo oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

} // namespace

VlHttpsObject& VlHttpsObject::Instance() {
    if (!_instance) {
        _instance = World::Current().FindFirst<VlHttpsObject>();
        if (!_instance) {
            _container = CreateObject("VlHttpsObject");
            _container->KeepAcrossScenes();
            _instance = _container->Add<VlHttpsObject>();
        }
        // Runs for a client found in the scene as well as for a new one, because either still
        // needs its settings, its worker and its routine.
        _instance->init();
    }
    return *_instance;
}

VlHttpsObject::~VlHttpsObject() {
    // Set before the join, because Send is given this flag and the join waits for the exchange in
    // flight. Dispose leaves it unset and so waits for that exchange to end.
    _isAbandoning = true;
    stopAsyncThread();
}

// The service is filled in without the lock, which holds only because the worker does not exist
// yet; keep initAsyncThread after these writes.
void VlHttpsObject::init() {
    _service._reqUrl = Settings::Text("serviceUrl");
    _service._vorlaKey = Settings::Text("serviceKey");
    _service._version = Device::ApplicationVersion();
    _service._platform = kDesktopPlatform;
    initAsyncThread();
    StartRoutine(onMainThreadWork());
}

void VlHttpsObject::initAsyncThread() {
    _asyncThread = std::thread(&VlHttpsObject::onAsyncWork, this);
}

void VlHttpsObject::stopAsyncThread() {
    {
        // Although the flag is atomic, it is set under the lock: otherwise the worker could test
        // it, miss the notification and then sleep for good. The lock is released before the join,
        // since the worker needs it to wake up and return.
        const std::scoped_lock lock(_requestLock);
        _isThreadStop = true;
    }
    _workChanged.notify_one();
    // A second call, such as the destructor's after Dispose, finds nothing to join.
    if (_asyncThread.joinable()) _asyncThread.join();
}

// Requests still in the queue go out with the new values, because the worker copies them when it
// takes a request, not when it is posted. The one in flight keeps its old copy, and so the key
// that its answer is opened with.
void VlHttpsObject::setVorlaService(std::string vlReqUrl, std::string serviceName, std::string vorlaKey) {
    const std::scoped_lock lock(_requestLock);
    _service._reqUrl = std::move(vlReqUrl);
    _service._serviceName = std::move(serviceName);
    _service._vorlaKey = std::move(vorlaKey);
}

void VlHttpsObject::setCheckApply(bool apply) {
    const std::scoped_lock lock(_requestLock);
    _service._checkApply = apply;
}

std::string VlHttpsObject::getResponseData(std::string_view resCryptedData) const {
    return VLCrypt::AESDecrypt256(resCryptedData, _service._vorlaKey, _ivSize);
}

std::int32_t VlHttpsObject::post(std::string vlFuncName, std::string reqPlainData,
                                 ResponseDelegate responseDelegate) {
    const std::int32_t id = requestId();
    Log::Info("addRequest() id : {}", id);
    RequestInfo request{
        .id = id, .reqData = std::move(reqPlainData), .resDelegate = std::move(responseDelegate)};
    request.addRequestAddInfo(VORLA_FUNCNAME_KEY, std::move(vlFuncName));

    // The failure is recorded and its answer queued before post returns, but the delegate still
    // runs from onMainThreadWork, so the caller has the id first.
    if (_service._reqUrl.empty()) {
        // It cannot touch the network, so it need not wait for the worker.
        requestProc(std::move(request), _service);
        return id;
    }
    return addRequest(std::move(request)) ? id : kNoRequest;
}

std::int32_t VlHttpsObject::requestId() {
    // Ids run 1, 2 and so on up to 2147483647, then 0 and 1 again; adding 1 to the maximum would
    // be signed overflow, which is undefined.
    return _requestId = _requestId == std::numeric_limits<std::int32_t>::max() ? 0 : _requestId + 1;
}

// The test and the push share one lock. As ids count upwards, post can meet a waiting duplicate
// only after they have wrapped round.
bool VlHttpsObject::addRequest(RequestInfo request) {
    const std::scoped_lock lock(_requestLock);
    if (hasRequestWithId(request.id)) {
        Log::Info("이전에 요청한 아직 처리중인 아이디입니다. (id : {})", request.id);
        return false;
    }
    _requestInfo.push_back(std::move(request));
    _workChanged.notify_one();
    return true;
}

// Takes no lock itself: the caller must already hold _requestLock, which is not recursive.
bool VlHttpsObject::hasRequestWithId(std::int32_t id) const {
    return Holds(_requestInfo, id);
}

RequestInfo VlHttpsObject::getRequestInfo() {
    return TakeOldest(_requestInfo);
}

Routine VlHttpsObject::onMainThreadWork() {
    for (;;) {
        // The answer leaves the queue and the lock is released before the delegate runs, so a
        // delegate may call post or getError without a deadlock. An answer with no delegate is
        // dropped but still uses up its period. At the default of 1 second, three waiting answers
        // take about two seconds to hand out.
        if (const std::optional<RequestInfo> answer = getResponseInfo(); answer && answer->resDelegate) {
            Guarded([&] { answer->resDelegate(answer->id, answer->resData); });
        }
        co_await RealSeconds(requestTermTime());
    }
}

void VlHttpsObject::addResponse(RequestInfo answered) {
    const std::scoped_lock lock(_responseLock);
    _responseInfo.push_back(std::move(answered));
}

std::optional<RequestInfo> VlHttpsObject::getResponseInfo() {
    const std::scoped_lock lock(_responseLock);
    return hasResponseData() ? std::optional(TakeOldest(_responseInfo)) : std::nullopt;
}

// True only from the moment the answer is queued until the routine takes it out, so it is already
// false while the delegate runs.
bool VlHttpsObject::hasResponseInfoWithId(std::int32_t id) const {
    const std::scoped_lock lock(_responseLock);
    return Holds(_responseInfo, id);
}

// Keeps the transport's raw kind and message; requestProc takes them out again and words them for
// getError.
void VlHttpsObject::addRequestError(std::int32_t id, const TransportFailure& failure) {
    const std::scoped_lock lock(_responseLock);
    Keep(_reqError, id, {failure.kind, failure.message});
}

std::optional<HttpRequestError> VlHttpsObject::getRequestError(std::int32_t id) {
    const std::scoped_lock lock(_responseLock);
    return Take(_reqError, id);
}

void VlHttpsObject::addError(std::int32_t id, HttpRequestError error) {
    const std::scoped_lock lock(_responseLock);
    Keep(_error, id, std::move(error));
}

std::optional<HttpRequestError> VlHttpsObject::getError(std::int32_t requestId) {
    const std::scoped_lock lock(_responseLock);
    return Take(_error, requestId);
}

} // namespace brimvale

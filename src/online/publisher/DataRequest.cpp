/*
 * Turns requests to the publisher service into calls that finish through a callback. A Send
 * function creates a shared handle and starts a routine, which queues the request and then waits
 * in AwaitAnswer. The two sides meet in _vlRequestIdList: AwaitAnswer adds the id, and the
 * delegate from AnswerTo removes it and lets a handler fill in the result. The routine then marks
 * the call finished and runs its callback. Success is set only by a handler, so a call that was
 * skipped, refused or unanswerable ends as a failure.
 */
#include "online/publisher/DataRequest.h"

#include <algorithm>

#include "core/utility/ExCoroutine.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "online/LogInManager.h"
#include "online/publisher/VLUtil.h"
#include "online/publisher/VLUtillManager.h"
#include "online/publisher/VlHttpsObject.h"

namespace brimvale::yeft {
namespace {

using Json = VLUtil::Json;

constexpr int kMailsPerPage = 10;
constexpr int kFirstPage = 1;
constexpr int kRestoreError = 1;

/// Empty unless a player is signed in.
std::string PlayerId() {
    // Without a manager, or before sign-in ends, the result is empty, and the routines that need a
    // player then skip their request.
    const LogInManager* logIn = LogInManager::Instance();
    return logIn ? logIn->PlatformUid() : "";
}

} // namespace

DataRequest::Handle DataRequest::Create(Callback callback) {
    Handle call = std::make_shared<DataRequest>();
    call->onFinished = std::move(callback);
    return call;
}

DataRequest::Handle DataRequest::SendGetMailList(Callback callback) {
    Handle call = Create(std::move(callback));
    // The routine can finish inside this line, so the callback must not count on the caller having
    // the returned handle yet.
    ExCoroutine::ExStartCoroutine(RoutineGetMail(call));
    return call;
}

DataRequest::Handle DataRequest::SendConfirmMail(std::string mailId, Callback callback) {
    Handle call = Create(std::move(callback));
    ExCoroutine::ExStartCoroutine(RoutineConfirmMail(call, std::move(mailId)));
    return call;
}

DataRequest::Handle DataRequest::SendRequestSave(Json data, Callback callback) {
    Handle call = Create(std::move(callback));
    // Has to be set before the routine starts, which dereferences Request at once.
    call->Request = std::make_shared<const Json>(std::move(data));
    ExCoroutine::ExStartCoroutine(RoutineRequestSave(call));
    return call;
}

DataRequest::Handle DataRequest::SendRequestLoad(ObjectCallback onObject, Callback callback) {
    Handle call = Create(std::move(callback));
    ExCoroutine::ExStartCoroutine(RoutineRequestData(call, std::move(onObject)));
    return call;
}

DataRequest::Handle DataRequest::FaildRequest(Callback callback) {
    Handle call = Create(std::move(callback));
    // No request is queued, so _isSuccess stays false and Response stays empty.
    call->_isFinished = true;
    call->RunOnFinished();
    return call;
}

Routine DataRequest::RoutineGetMail(Handle call) {
    Log::Info("메일 리스트 요청 중");
    if (const std::string player = PlayerId(); !player.empty()) {
        const std::int32_t id = VLUtillManager::instance().requestVorla_GetMailList(
            AnswerTo(call, &DataRequest::RequestGetMail), player, kMailsPerPage, kFirstPage);
        co_await AwaitAnswer(id);
    }
    // Set before the callback runs, so that IsFinished is already true inside it.
    call->_isFinished = true;
    Log::Info("메일 리스트 요청 완료");
    call->RunOnFinished();
}

Routine DataRequest::RoutineConfirmMail(Handle call, std::string mailId) {
    Log::Info("메일 수령 요청 중");
    // Needs only the mail's id, so unlike the other three routines it does not look for a
    // signed-in player.
    const std::int32_t id = VLUtillManager::instance().requestVorla_ConfirmMail(
        AnswerTo(call, &DataRequest::RequestConfrimMail), mailId, /*isDel=*/true);
    co_await AwaitAnswer(id);
    call->_isFinished = true;
    Log::Info("메일 수령 요청 완료");
    call->RunOnFinished();
}

Routine DataRequest::RoutineRequestSave(Handle call) {
    Log::Info("저장 요청 중");
    // Data that cannot be turned into text gives nothing here; the request is then skipped and the
    // call ends unsuccessful.
    const std::optional<std::string> data = VLUtil::instance().jsonStrToJsonObj(*call->Request);
    if (const std::string player = PlayerId(); data && !player.empty()) {
        const std::int32_t id = VLUtillManager::instance().requestVorla_BackupSave(
            AnswerTo(call, &DataRequest::RequestSave), player, *data);
        co_await AwaitAnswer(id);
    }
    call->_isFinished = true;
    Log::Info("저장 완료");
    call->RunOnFinished();
}

Routine DataRequest::RoutineRequestData(Handle call, ObjectCallback onObject) {
    Log::Info("유저 데이터 로드 중");
    if (const std::string player = PlayerId(); !player.empty()) {
        const std::int32_t id = VLUtillManager::instance().requestVorla_BackupLoad(
            AnswerTo(call, &DataRequest::RequestLoad), player);
        co_await AwaitAnswer(id);
    }
    call->_isFinished = true;
    if (!call->Response) Log::Info("유저 데이터 없음");
    Log::Info("유저 데이터 로드 완료");
    // Runs before onFinished, so whatever it stores is ready when the general callback looks for
    // it.
    if (onObject) onObject(call->Response);
    call->RunOnFinished();
}

Routine DataRequest::AwaitAnswer(std::int32_t id) {
    if (id == kNoRequest) co_return;
    // The id must be listed before its answer arrives: AnswerTo drops an answer whose id is not in
    // the list, and the loop below would then wait on.
    _vlRequestIdList.push_back(id);
    while (std::ranges::count(_vlRequestIdList, id) > 0) co_await NextFrame();
}

ResponseDelegate DataRequest::AnswerTo(Handle call, Handler handler) {
    // The delegate shares ownership of the call, so the handler has a live object even if the
    // caller dropped its handle.
    return [call = std::move(call), handler](std::int32_t id, const ResponseData& resData) {
        Log::Info("VLUtilSample.VlResult() id : {}", id);
        // Taking the id out releases AwaitAnswer, and a second answer to the same id is ignored.
        // The handler still runs first, since the waiting routine looks at the list again only in
        // a later frame.
        if (std::erase(_vlRequestIdList, id) == 0) return;
        if (!resData || resData->empty()) {
            VlHttpsObject::Instance().getError(id);
            Log::Error("응답 실패");
            return;
        }
        Log::Info("{}", VLUtil::Unpadded(*resData));
        // An answer that is not readable JSON reaches no handler, which leaves the call
        // unsuccessful.
        if (const auto answer = VLUtil::instance().jsonObjToJsonStr(*resData)) ((*call).*handler)(*answer);
    };
}

void DataRequest::RequestGetMail(const Json& answer) {
    // Indexing a const Json by an absent key is undefined, so each handler asks contains first.
    if (!answer.contains("result")) return;
    Response = answer["result"].dump();
    Log::Info("{}", *Response);
    _isSuccess = true;
}

void DataRequest::RequestConfrimMail(const Json& answer) {
    if (!answer.contains("success")) return;
    Response = answer["success"].dump();
    Log::Info("{}", *Response);
    // Only the JSON value true counts; a 1 or a text "true" does not. Response is filled in either
    // way.
    _isSuccess = answer["success"] == true;
}

void DataRequest::RequestSave(const Json& answer) {
    if (!answer.contains("detail")) return;
    // A null detail means the backup was accepted, and Response then stays empty. Another value is
    // kept as the reason for refusal.
    _isSuccess = answer["detail"].is_null();
    if (_isSuccess) return;
    Response = VLUtil::TextOf(answer["detail"]);
    Log::Error("{}", *Response);
}

void DataRequest::RequestLoad(const Json& answer) {
    // The restore error takes precedence over a detail in the same answer: no data is kept and
    // _isSuccess stays false. A null detail is a success without a Response, so an absent backup
    // differs from a failed load.
    if (answer.contains("info") && ParseNumber<double>(VLUtil::TextOf(answer["info"])) == kRestoreError) {
        errorCode = kRestoreError;
    } else if (answer.contains("detail")) {
        // The backup goes up as a text, and the service may give it back as that or as the object in it.
        if (!answer["detail"].is_null()) Response = VLUtil::TextOf(answer["detail"]);
        _isSuccess = true;
    }
}

void DataRequest::RunOnFinished() {
    // Emptying onFinished first makes a second run do nothing. It also breaks the ownership cycle
    // that arises when the callback captures the call's own handle.
    if (const Callback callback = std::exchange(onFinished, nullptr)) callback();
}

} // namespace brimvale::yeft

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "online/publisher/RequestInfo.h"

namespace brimvale::yeft {

/// One call to the publisher service, which the caller can start and forget. However it ends, its callbacks
/// run once, on the main thread; with no player signed in that is before the Send function returns.
class DataRequest {
public:
    using Handle = std::shared_ptr<DataRequest>;
    using Callback = std::function<void()>;
    using ObjectCallback = std::function<void(const std::optional<std::string>& response)>;

    static Handle SendGetMailList(Callback callback);
    static Handle SendConfirmMail(std::string mailId, Callback callback);

    /// Backs up an object from manager names to their records.
    static Handle SendRequestSave(nlohmann::ordered_json data, Callback callback);

    /// `onObject` gets the backup's JSON text, whether the service kept it as an object or as a text, or
    /// nothing when there is no backup or the call failed. The text is as the service gave it: unchecked.
    static Handle SendRequestLoad(ObjectCallback onObject, Callback callback);

    /// A call that has failed already.
    static Handle FaildRequest(Callback callback);

    bool IsFinished() const { return _isFinished; }
    bool IsSuccess() const { return _isSuccess; }

    /// The backup's data; empty for the other calls.
    std::shared_ptr<const nlohmann::ordered_json> Request;
    /// JSON text of what the answer yielded; for a refused backup, the service's reason.
    std::optional<std::string> Response;
    /// 1 when the service reports that a restore failed.
    std::int32_t errorCode = 0;
    RoutineHandle RequestProcess;
    Callback onFinished;

private:
    using Handler = void (DataRequest::*)(const nlohmann::ordered_json& answer);

    static Handle Create(Callback callback);

    static Routine RoutineGetMail(Handle call);
    static Routine RoutineConfirmMail(Handle call, std::string mailId);
    static Routine RoutineRequestSave(Handle call);
    static Routine RoutineRequestData(Handle call, ObjectCallback onObject);

    /// Ends with the answer to this request, or at once if the request was refused.
    static Routine AwaitAnswer(std::int32_t id);

    /// A delegate that marks the request as answered and gives a readable answer to the handler.
    static ResponseDelegate AnswerTo(Handle call, Handler handler);

    void RequestGetMail(const nlohmann::ordered_json& answer);
    void RequestConfrimMail(const nlohmann::ordered_json& answer);
    void RequestSave(const nlohmann::ordered_json& answer);
    void RequestLoad(const nlohmann::ordered_json& answer);

    void RunOnFinished();

    /// The requests whose answers are awaited, oldest first.
    inline static std::vector<std::int32_t> _vlRequestIdList;

    bool _isFinished = false;
    bool _isSuccess = false;
};

} // namespace brimvale::yeft

/*
 * Sends requests through the DataRequest facade of a signed-in game to a local ServicePeer and
 * checks what comes back on the handle of each call. The answers are scripted with the peer before
 * the calls go out; the tests then run frames until a handle says it is finished, and read
 * success, response text and error code from it. One counter in the fixture collects the callbacks
 * of the calls, so a callback that is lost or made twice shows up as a wrong count. The last test
 * covers requests that end without reaching the peer at all.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "online/LogInManager.h"
#include "online/publisher/DataRequest.h"
#include "online/publisher/VlHttpsObject.h"
#include "support/basic/LogCapture.h"
#include "support/game/TestGame.h"
#include "support/peer/ServicePeer.h"

namespace brimvale::test {
namespace {

using Json = nlohmann::ordered_json;
using yeft::DataRequest;

constexpr const char* kPlayer = "facade-player";

/// A signed-in game whose requests go to the peer.
class Facade : public testing::Test {
protected:
    // The peer's address goes into the settings, so the peer must be running before the game is
    // built. The wait for a uid is needed because the requests carry it: the texts expected below
    // hold "facade-player" as userId or uid.
    Facade()
        : game({.settings =
                    Json{{"serviceUrl", peer.Url()}, {"serviceKey", ServicePeer::kKey}, {"playerId", kPlayer}}
                        .dump()}) {
        VlHttpsObject::Instance().setRequestTermTime(0.02f);
        game.AwaitAnswer([] { return !LogInManager::Instance()->PlatformUid().empty(); });
    }

    // The callback keeps a pointer to the fixture, so it must not be run once the fixture is gone.
    DataRequest::Callback Counted() {
        return [this] { ++callbacks; };
    }

    // Keep the peer above the game: members are built in this order and destroyed in reverse, so
    // the peer is there for the game's whole life.
    ServicePeer peer;
    TestGame game;
    int callbacks = 0;
};

TEST_F(Facade, EachCallWaitsForItsOwnAnswer) {
    // The check after the first wait needs the second call still open, so the term is raised from
    // the fixture's 0.02 to 0.3.
    VlHttpsObject::Instance().setRequestTermTime(0.3f);
    peer.Answer("getMailList", R"({"result":[]})");
    peer.Answer("userDataRestore", R"({"info":0,"detail":{"ItemManager":{}}})");

    std::optional<std::string> backup;
    const auto mail = DataRequest::SendGetMailList(Counted());
    const auto load = DataRequest::SendRequestLoad([&](const auto& text) { backup = text; }, Counted());
    game.AwaitAnswer([&] { return mail->IsFinished(); });
    EXPECT_FALSE(load->IsFinished()) << "the first answer ended both calls";

    game.AwaitAnswer([&] { return load->IsFinished(); });
    EXPECT_TRUE(mail->IsSuccess());
    EXPECT_TRUE(load->IsSuccess());
    EXPECT_EQ(backup, R"({"ItemManager":{}})");
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Facade, ReadsEachAnswerIntoItsHandle) {
    using Send = std::function<DataRequest::Handle(DataRequest::Callback)>;
    const Send mail = [](auto callback) { return DataRequest::SendGetMailList(callback); };
    const Send confirm = [](auto callback) { return DataRequest::SendConfirmMail("m1", callback); };
    const Send save = [](auto callback) {
        return DataRequest::SendRequestSave({{"ItemManager", {}}}, callback);
    };
    const Send load = [](auto callback) { return DataRequest::SendRequestLoad(nullptr, callback); };

    // The rows pin down how each answer is read. A save succeeds on a detail of null but fails
    // when detail is absent, and a text such as "full" becomes the response of a failed save. A
    // load takes its detail as an object or as text holding JSON, and both forms give {"a":1}.
    const struct {
        const char* function;
        const Send& send;
        ServicePeer::Reply reply;
        bool success;
        std::optional<std::string> response;
        // Only the load row with info 1 expects a code other than 0: that info ends up as
        // errorCode 1 and the call counts as failed.
        int errorCode = 0;
    } cases[] = {
        {"getMailList", mail, ServicePeer::Reply::Sealed(R"({"result":[{"mailId":"m1"}]})"), true,
         R"([{"mailId":"m1"}])"},
        {"getMailList", mail, ServicePeer::Reply::Sealed("{}"), false, {}},
        {"confirmMail", confirm, ServicePeer::Reply::Sealed(R"({"success":true})"), true, "true"},
        {"confirmMail", confirm, ServicePeer::Reply::Sealed(R"({"success":false})"), false, "false"},
        {"userDataBackup", save, ServicePeer::Reply::Sealed(R"({"detail":null})"), true, {}},
        {"userDataBackup", save, ServicePeer::Reply::Sealed("{}"), false, {}},
        {"userDataBackup", save, ServicePeer::Reply::Sealed(R"({"detail":"full"})"), false, "full"},
        {"userDataRestore", load, ServicePeer::Reply::Sealed(R"({"info":1,"detail":null})"), false, {}, 1},
        {"userDataRestore", load, ServicePeer::Reply::Sealed(R"({"info":0,"detail":null})"), true, {}},
        {"userDataRestore", load, ServicePeer::Reply::Sealed(R"({"info":0,"detail":{"a":1}})"), true,
         R"({"a":1})"},
        {"userDataRestore", load, ServicePeer::Reply::Sealed(R"({"info":0,"detail":"{\"a\":1}"})"), true,
         R"({"a":1})"},
        {"userDataRestore", load, ServicePeer::Reply::Sealed("no JSON"), false, {}},
        {"userDataRestore", load, {.status = 404}, false, {}},
    };
    for (const auto& answer : cases) {
        // The 404 row sets a status and no body. Named by its function, it would look like the
        // other userDataRestore rows in a failure message.
        SCOPED_TRACE(answer.reply.body.empty() ? "404" : answer.function);
        peer.Answer(answer.function, answer.reply);
        // The counter runs on through all rows, so each row compares with its own start and
        // demands exactly one callback more.
        const int callbacksBefore = callbacks;
        const auto call = answer.send(Counted());
        game.AwaitAnswer([&] { return call->IsFinished(); });
        EXPECT_EQ(callbacks, callbacksBefore + 1);
        EXPECT_EQ(call->IsSuccess(), answer.success);
        EXPECT_EQ(call->Response, answer.response);
        EXPECT_EQ(call->errorCode, answer.errorCode);
    }

    // Every call reached the peer, so the last id is their count. Its error record went with the answer.
    const std::vector<ServicePeer::Call> calls = peer.Calls();
    EXPECT_FALSE(VlHttpsObject::Instance().getError(static_cast<std::int32_t>(calls.size())));
    // Calls are recorded in row order, so 0, 2 and 4 are the first mail, confirm and save rows.
    EXPECT_EQ(calls.at(0).text, R"({"userId":"facade-player","listCount":10,"page":1})");
    EXPECT_EQ(calls.at(2).text, R"({"mailId":"m1","isDel":true})");
    // The saved data travels as JSON text inside the JSON request, hence the escaped quotes, and
    // the empty value given for ItemManager is written as null.
    EXPECT_EQ(calls.at(4).text, R"({"uid":"facade-player","data":"{\"ItemManager\":null}"})");
}

TEST_F(Facade, ARefusedRequestEndsItsCallAtOnce) {
    const LogCapture log;
    // The byte 0xff cannot occur in UTF-8, so this id cannot be written as JSON and the request
    // fails before it is sent.
    const auto unwritable = DataRequest::SendConfirmMail("not text: \xff", Counted());
    const auto failed = DataRequest::FaildRequest(Counted());
    // No frame is run between the calls and these checks, so both handles must already be finished
    // when they are returned.
    for (const auto& call : {unwritable, failed}) {
        EXPECT_TRUE(call->IsFinished());
        EXPECT_FALSE(call->IsSuccess());
    }
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(log.Has("메일 수령 요청 완료"));
    EXPECT_TRUE(peer.Calls().empty());
}

} // namespace
} // namespace brimvale::test

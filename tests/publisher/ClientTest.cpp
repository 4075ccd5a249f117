/*
 * Tests the client for the publisher's service against a ServicePeer, which answers over a real
 * connection and records each call. A post is sent by a worker, and its answer reaches the
 * delegate while the world runs frames, so the tests alternate frames with short sleeps. A failed
 * request gives the delegate no data and leaves an error record under its id. The last tests cover
 * the request builders, the JSON reader and the hash.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Failure.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Device.h"
#include "online/publisher/VLCrypt.h"
#include "online/publisher/VLUtil.h"
#include "online/publisher/VLUtillManager.h"
#include "online/publisher/WireText.h"
#include "publisher/ClientProbe.h"
#include "support/basic/LogCapture.h"
#include "support/peer/ServicePeer.h"

namespace brimvale::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;
using Reply = ServicePeer::Reply;

// The client is one shared instance, so the constructor sets its period and address anew for each
// test. The world is optional so that a test can end it early, as quitting the game would.
class Client : public testing::Test {
protected:
    struct Answer {
        std::int32_t id;
        ResponseData data;
        double time;
    };

    Client() {
        // A period of one millisecond keeps the tests from waiting between requests; the test of
        // the period sets its own.
        client.setRequestTermTime(0.001f);
        Use(peer.Url());
        peer.Answer("ping", "pong");
    }

    void Use(const std::string& url) { client.setVorlaService(url, "Brimvale", ServicePeer::kKey); }

    // Stores each answer with the real time at which it came, which the test of the period
    // compares. The delegate refers to the fixture, so it must not be called after the fixture is
    // gone.
    ResponseDelegate Recorder() {
        return [this](std::int32_t id, const ResponseData& data) {
            answers.push_back({id, data, Time::RealNow()});
        };
    }

    void Frame() {
        Time::Advance(0.01);
        world->Step();
    }

    /// Runs frames, leaving the worker time between them; gives up after half a minute.
    void RunUntil(const std::function<bool()>& condition) {
        // The limit uses the wall clock, not game time, and throws, so a missing answer fails the
        // test and does not hang it.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (; !condition(); Frame()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
            std::this_thread::sleep_for(1ms);
        }
    }

    // Posts one request and runs frames until one more answer has been recorded. It returns a
    // failed answer like any other, without data.
    Answer Ask(const std::string& function, const std::string& text = "{}") {
        const std::size_t before = answers.size();
        client.post(function, text, Recorder());
        RunUntil([&] { return answers.size() > before; });
        return answers.back();
    }

    LogCapture log;
    ServicePeer peer;
    std::optional<World> world{std::in_place};
    VlHttpsObject& client = VlHttpsObject::Instance();
    std::vector<Answer> answers;
};

TEST_F(Client, SpeaksTheServicesForm) {
    // Long enough that its Base64 is bound to hold "+" and "/"; the gift counts as two units.
    const std::string text = "{\"m\":\"선물 🎁" + std::string(20000, 'x') + "\"}";
    const Answer answer = Ask("ping", text);

    EXPECT_EQ(answer.id, 1);
    // The 4 bytes of "pong" arrive with 28 zero bytes after them, 32 in all. The client hands the
    // zeros on, which is why other tests only look at the start of the answer.
    EXPECT_EQ(answer.data, "pong" + std::string(28, '\0'));
    EXPECT_FALSE(client.getError(answer.id));
    const ServicePeer::Call call = peer.Calls().at(0);
    EXPECT_EQ(call.contentType, "application/x-www-form-urlencoded");
    // The length counts UTF-16 units, not bytes: 6 for the opening, 2 for the word, 1 for the
    // space, 2 for the gift, 20000 for the filling and 2 for the end make 20013. The same text is
    // 20019 bytes in UTF-8.
    EXPECT_THAT(call.body,
                MatchesRegex("serviceName=Brimvale&function=ping&data=[A-Za-z0-9+/=]+&length=20013"));
    EXPECT_EQ(call.text, text);
}

TEST_F(Client, PutsThePlatformFirstWhenAsked) {
    client.setCheckApply(true);
    Ask("ping", "{}");
    Ask("ping", R"({"a":{}})");

    const std::string platform =
        R"("platform":{"index":1,"hashKey":"","version":")" + Device::ApplicationVersion() + "\"}";
    const auto calls = peer.Calls();
    // An empty object gets the platform without a comma, while one with members gets a comma after
    // it. Otherwise the text would not be valid JSON.
    EXPECT_EQ(calls.at(0).text, "{" + platform + "}");
    EXPECT_EQ(calls.at(1).text, "{" + platform + R"(,"a":{}})");
    // The length must cover the text with the platform added, not the text that was passed in.
    EXPECT_TRUE(calls[1].body.ends_with("&length=" + std::to_string(calls[1].text.size())));
}

TEST_F(Client, EveryFailureGetsOneAnswerAndTheNextRequestWorks) {
    const ServicePeer untrusted(Certificate::Kind::Untrusted);
    const ServicePeer misnamed(Certificate::Kind::ForAnotherHost);
    // The temporary peer is gone at the end of this statement and only its address is kept, so
    // nothing answers there any more.
    const std::string closed = ServicePeer().Url();
    const std::string good = Reply::Sealed("{}").body;
    std::string tampered = good;
    // Changes the first character to another one that Base64 allows, so the text still decodes and
    // the failure has to come from the content.
    tampered[0] = good[0] == 'A' ? 'B' : 'A';

    // A case without an address of its own uses the common peer, and -1 is the time-out outside
    // the time-out case. The code is not a measure of success: 200 also stands with an empty
    // reply, a missing one or a failed connection, and -1 with a reply that arrived but could not
    // be read. The plain HTTP case drops the fifth character of the address, turning "https" into
    // "http".
    const struct {
        const char* what;
        int code;
        std::string message;
        Reply reply = Reply::Sealed("{}");
        std::optional<std::string> url;
        int timeout = -1;
    } cases[] = {
        {"404", 404, "Not Found", {404, good}},
        {"unnamed status", 599, "request error code : 599", {599}},
        {"empty", 200, "request error : response length <= 0", {200, ""}},
        {"not Base64", -1, "request fail", {200, "<html>Welcome</html>"}},
        {"short", -1, "request fail", {200, ToBase64(std::string(63, 'x'))}},
        {"tampered", -1, "request fail", {200, tampered}},
        {"cut short", -1, "request fail", {200, good, Reply::Delivery::CutShort}},
        {"dropped", 200, "request error : response == null", {.delivery = Reply::Delivery::Dropped}},
        {"time-out",
         200,
         "request error : response == null",
         {.delivery = Reply::Delivery::Stalled},
         {},
         2000},
        {.what = "untrusted",
         .code = 200,
         .message = "request fail code : 60, msg : .+",
         .url = untrusted.Url()},
        {.what = "wrong host",
         .code = 200,
         .message = "request fail code : 60, msg : .+",
         .url = misnamed.Url()},
        {.what = "refused", .code = 200, .message = "request fail code : 7, msg : .+", .url = closed},
        {.what = "plain HTTP",
         .code = 200,
         .message = "request fail code : 1, msg : .+",
         .url = peer.Url().erase(4, 1)},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        peer.Answer("bad", bad.reply);
        Use(bad.url.value_or(peer.Url()));
        client.setTIME_OUT(bad.timeout);
        const Answer answer = Ask("bad");
        EXPECT_FALSE(answer.data);

        // A missing record becomes a default one, so the comparisons below report it and the
        // remaining cases still run.
        const HttpRequestError error = client.getError(answer.id).value_or(HttpRequestError{});
        EXPECT_EQ(error.reqStatusCode, bad.code);
        EXPECT_THAT(error.msg, MatchesRegex(bad.message));
        EXPECT_FALSE(client.getError(answer.id)) << "a record is taken only once";

        // Address and time-out are put back before the good request, which shows that a failure
        // does not spoil the one after it.
        Use(peer.Url());
        client.setTIME_OUT(-1);
        EXPECT_THAT(Ask("ping").data.value_or(""), StartsWith("pong"));
    }
    // Each case asks twice, so 13 cases give 26 answers. A failure reported twice would make the
    // number larger.
    EXPECT_EQ(answers.size(), 2 * std::size(cases));
    // Neither peer may have received a call, so the certificate is refused before the request is
    // sent.
    EXPECT_TRUE(untrusted.Calls().empty() && misnamed.Calls().empty());
    // Failures are logged, but the log must hold neither the address nor the key.
    EXPECT_FALSE(log.Has("127.0.0.1") || log.Has(ServicePeer::kKey));
}

TEST_F(Client, WithNoAddressFailsAtOnceAndForgetsOldErrors) {
    Use("");
    for (int i = 0; i < 101; ++i)
        EXPECT_TRUE(client.hasResponseInfoWithId(client.post("ping", "{}", nullptr)));
    EXPECT_THAT(client.getError(1).value().msg, StartsWith("request fail code : "));

    client.post("ping", "{}", nullptr);
    const Answer last = Ask("ping");
    EXPECT_FALSE(last.data);
    // Once the next answer has been delivered, the record of the request just before it has been
    // dropped, while the newest is still there to be taken.
    EXPECT_FALSE(client.getError(last.id - 1));
    EXPECT_TRUE(client.getError(last.id));
}

TEST_F(Client, KeepsOrderAndPeriodAndSurvivesAFailingDelegate) {
    client.setRequestTermTime(0.2f);
    // The first delegate throws. The error must be caught and logged, and the other two answers
    // still delivered.
    client.post("ping", "1", [](std::int32_t, const ResponseData&) { throw std::runtime_error("careless"); });
    client.post("ping", "2", Recorder());
    const std::int32_t last = client.post("ping", "3", Recorder());

    // No frames until all are answered, so that the hand-off has to space them itself.
    for (int i = 0; i < 30000 && !client.hasResponseInfoWithId(last); ++i) std::this_thread::sleep_for(1ms);
    // Two answers are awaited and not three, because the throwing delegate records nothing.
    RunUntil([&] { return answers.size() == 2; });

    const auto calls = peer.Calls();
    EXPECT_EQ(calls.at(0).text + calls.at(1).text + calls.at(2).text, "123");
    // The period holds on both sides: the requests reach the peer at least 200 ms apart, and the
    // answers, all ready by then, are handed over just as far apart. The second check allows a
    // millisecond for rounding.
    EXPECT_GE(calls[1].arrived - calls[0].arrived, 200ms);
    EXPECT_EQ(answers[1].id, last);
    EXPECT_GE(answers[1].time - answers[0].time, 0.199);
    EXPECT_THAT(log.Errors(), ElementsAre(std::string(kEscapedFailure) + "careless"));
}

TEST_F(Client, IdsWrapAndAQueuedIdIsRefused) {
    client.Dispose();
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    VlHttpsObjectProbe::SetLastId(kLargest);
    // The id after the largest is 0, not a negative number. The wrap has to be made explicitly,
    // since overflow of a signed integer is undefined in C++.
    EXPECT_EQ(client.post("ping", "{}", nullptr), 0);
    // Moving the counter back makes the next id 0 again while the first request with that id is
    // still pending. The post is refused, because two requests under one id could not be told
    // apart.
    VlHttpsObjectProbe::SetLastId(kLargest);
    EXPECT_EQ(client.post("ping", "{}", nullptr), kNoRequest);
    EXPECT_TRUE(log.Has("이전에 요청한 아직 처리중인 아이디입니다. (id : 0)"));
}

TEST_F(Client, QuittingAbandonsAStalledRequest) {
    peer.Answer("slow", Reply{.delivery = Reply::Delivery::Stalled});
    client.post("slow", "{}", Recorder());
    // Waits until the peer holds the request, so that the world ends in the middle of it and not
    // before it was sent.
    RunUntil([&] { return !peer.Calls().empty(); });

    world.reset();
    EXPECT_TRUE(log.Has("aborted")) << "it ran into its time-out instead";
}

TEST_F(Client, BuildersWriteEachFunctionsMembersInOrder) {
    VLUtillManager& build = VLUtillManager::instance();
    build.requestVorla_CryptTest(Recorder());
    build.requestVorla_GetCurentTime(Recorder());
    build.requestVorla_GetMailList(Recorder(), "u", 10, 2);
    build.requestVorla_SendMail(Recorder(), "관리자", "r", "m");
    build.requestVorla_ConfirmMail(Recorder(), "m1", true);
    build.requestVorla_Coupon(Recorder(), "u", "c");
    build.requestVorla_BackupSave(Recorder(), "u", R"({"a":1})");
    build.requestVorla_BackupLoad(Recorder(), "u");
    build.requestVorla_BlockCheck(Recorder(), "u");
    // The byte 0xFF cannot occur in UTF-8, so no JSON can be written for this request. It is
    // refused at once, and its delegate is not called, which leaves nine answers to wait for.
    EXPECT_EQ(build.requestVorla_BlockCheck(Recorder(), "not text: \xff"), kNoRequest);
    RunUntil([&] { return answers.size() == 9; });

    std::vector<std::string> sent;
    for (const auto& call : peer.Calls()) sent.push_back(call.function + " " + call.text);
    // The order of the members is part of the check, and it need not follow the arguments: the
    // coupon comes before the user. The mail's item and the backup's data are JSON held in a
    // string, hence the escaped quotes.
    EXPECT_THAT(
        sent,
        ElementsAre(
            R"(cryptTest {"testStr":"Test","testInt":1234,"testDouble":1234.1234})",
            R"(getCurrentTime {"currentTime":0})", R"(getMailList {"userId":"u","listCount":10,"page":2})",
            R"(sendMail {"senderName":"관리자","recieverId":"r","message":"m","item":"{\"coin\":30,\"cash\":10}"})",
            R"(confirmMail {"mailId":"m1","isDel":true})", R"(confirmCoupon {"coupon":"c","userId":"u"})",
            R"(userDataBackup {"uid":"u","data":"{\"a\":1}"})", R"(userDataRestore {"uid":"u"})",
            R"(getBannedUser {"userId":"u"})"));
}

TEST(AnswerJson, ReadsTheFirstObjectAndNothingElse) {
    const VLUtil& util = VLUtil::instance();
    // What follows the first object is ignored, whether nothing, the zeros that pad an answer or
    // the start of broken text.
    for (const std::string& after : {std::string(), std::string(5, '\0'), std::string("{ junk")}) {
        EXPECT_EQ(util.jsonObjToJsonStr(R"({"a":1})" + after).value().dump(), R"({"a":1})");
    }

    LogCapture log;
    // Nested 100000 deep, this has to end as an ordinary failure and not exhaust the stack.
    const std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& bad : {std::string(), std::string("[1]"), std::string(R"({"a":)"), deep}) {
        EXPECT_FALSE(util.jsonObjToJsonStr(bad).has_value());
    }
    // Each of the four bad texts is logged once: empty, an array, cut short and nested too deeply.
    EXPECT_EQ(log.Count("jsonToDataStr json parser fail : "), 4);
}

TEST(ServiceHash, RunsOverUtf16Units) {
    // A single "a" hashes to its own code, 97, and an empty text to 0. The gift lies outside the
    // basic plane and enters the hash as two units, so hashing bytes or whole characters would
    // give another number.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"", 0}, {"a", 97}, {"Brimvale", 1340524881}, {"한글🎁", 1320417905}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(VLUtil::instance().getHash(text), hash) << text;
}

} // namespace
} // namespace brimvale::test

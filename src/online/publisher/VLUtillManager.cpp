/*
 * Puts the arguments of each service call into a JSON object and passes it, with the function's
 * name and the caller's delegate, to VlHttpsObject. The builders all end in Post, which turns the
 * object into text and queues it, so they differ in the name, the members and whether the text is
 * logged. No state is kept here: the id returned is the client's, and the same id later goes to
 * the delegate and to getError.
 */
#include "online/publisher/VLUtillManager.h"

#include "engine/base/Log.h"
#include "online/publisher/VLUtil.h"
#include "online/publisher/VlHttpsObject.h"

namespace brimvale {
namespace {

using Json = VLUtil::Json;

enum class Echo { None, ToLog };

// An object that cannot be written, for instance because a string in it is not valid UTF-8, gives
// kNoRequest, and the delegate is dropped without being called. Braced pairs that begin with a
// string become an object, whose members ordered_json keeps in the order written.
std::int32_t Post(const char* function, ResponseDelegate response, const Json& members,
                  Echo echo = Echo::None) {
    std::optional<std::string> text = VLUtil::instance().jsonStrToJsonObj(members);
    if (!text) return kNoRequest;
    // Logged before the text is moved into post, and so without the "platform" member that the
    // worker may add later.
    if (echo == Echo::ToLog) Log::Info("{}", *text);
    return VlHttpsObject::Instance().post(function, std::move(*text), std::move(response));
}

} // namespace

VLUtillManager& VLUtillManager::instance() {
    static VLUtillManager manager;
    return manager;
}

std::int32_t VLUtillManager::requestVorla_CryptTest(ResponseDelegate response) {
    return Post(CRYPTTEST_NAME, std::move(response),
                {{"testStr", "Test"}, {"testInt", 1234}, {"testDouble", 1234.1234}});
}

std::int32_t VLUtillManager::requestVorla_GetCurentTime(ResponseDelegate response) {
    return Post(CURRENT_NAME, std::move(response), {{"currentTime", 0}});
}

std::int32_t VLUtillManager::requestVorla_GetMailList(ResponseDelegate response, const std::string& userId,
                                                      int listCnt, int page) {
    return Post(MAIL_GET_NAME, std::move(response),
                {{"userId", userId}, {"listCount", listCnt}, {"page", page}});
}

std::int32_t VLUtillManager::requestVorla_SendMail(ResponseDelegate response, const std::string& senderName,
                                                   const std::string& recieverId,
                                                   const std::string& message) {
    // The service wants the gift as a text that holds JSON.
    const std::string item = Json{{"coin", 30}, {"cash", 10}}.dump();
    // Writing the outer object escapes the inner quotes, so item travels as the string
    // "{\"coin\":30,\"cash\":10}" and not as a nested object.
    return Post(
        MAIL_SEND_NAME, std::move(response),
        {{"senderName", senderName}, {"recieverId", recieverId}, {"message", message}, {"item", item}});
}

std::int32_t VLUtillManager::requestVorla_ConfirmMail(ResponseDelegate response, const std::string& strMailId,
                                                      bool isDel) {
    return Post(MAIL_CONFIRM_NAME, std::move(response), {{"mailId", strMailId}, {"isDel", isDel}});
}

std::int32_t VLUtillManager::requestVorla_Coupon(ResponseDelegate response, const std::string& strUserId,
                                                 const std::string& strCoupon) {
    return Post(COUPON_NAME, std::move(response), {{"coupon", strCoupon}, {"userId", strUserId}});
}

std::int32_t VLUtillManager::requestVorla_BackupSave(ResponseDelegate response, const std::string& userId,
                                                     const std::string& data) {
    // The save goes in as a string, so one that is itself JSON is escaped rather than nested.
    return Post(USER_DATA_BACKUP, std::move(response), {{"uid", userId}, {"data", data}}, Echo::ToLog);
}

std::int32_t VLUtillManager::requestVorla_BackupLoad(ResponseDelegate response, const std::string& userId) {
    return Post(USER_DATA_RESTORE, std::move(response), {{"uid", userId}}, Echo::ToLog);
}

std::int32_t VLUtillManager::requestVorla_BlockCheck(ResponseDelegate response, const std::string& userId) {
    return Post(USER_BLOCK_CHEACK, std::move(response), {{"userId", userId}}, Echo::ToLog);
}

} // namespace brimvale

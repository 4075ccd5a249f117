/*
 * Gives the game a method for each service function, along with the names that the requests carry.
 * A method returns without waiting for the answer; the delegate runs later from the client's
 * routine on the main thread, with the id and the decrypted text, or without data after a failure.
 * The text may still end in NUL padding, which VLUtil::Unpadded cuts off. Calls belong on the main
 * thread, because they go straight to VlHttpsObject.
 */
#pragma once

#include <string>

#include "online/publisher/RequestInfo.h"

namespace brimvale {

/// Builds and queues one request for each function of the publisher service. Each builder returns the
/// request's id, or kNoRequest when it was refused or could not be written; then no answer comes.
class VLUtillManager {
public:
    // These texts go into the form as they stand, with no percent-encoding, so a name must not
    // contain "&".
    static constexpr const char* CRYPTTEST_NAME = "cryptTest";
    static constexpr const char* CURRENT_NAME = "getCurrentTime";
    static constexpr const char* MAIL_GET_NAME = "getMailList";
    static constexpr const char* MAIL_SEND_NAME = "sendMail";
    static constexpr const char* MAIL_CONFIRM_NAME = "confirmMail";
    static constexpr const char* COUPON_NAME = "confirmCoupon";
    static constexpr const char* USER_DATA_BACKUP = "userDataBackup";
    static constexpr const char* USER_DATA_RESTORE = "userDataRestore";
    // The wire name differs from the constant's and from requestVorla_BlockCheck; the service sees
    // this text.
    static constexpr const char* USER_BLOCK_CHEACK = "getBannedUser";

    static VLUtillManager& instance();
    void init() {}
    void Dispose() {}

    std::int32_t requestVorla_CryptTest(ResponseDelegate response);
    std::int32_t requestVorla_GetCurentTime(ResponseDelegate response);
    std::int32_t requestVorla_GetMailList(ResponseDelegate response, const std::string& userId, int listCnt,
                                          int page);
    // The gift is not a parameter: each mail carries 30 coin and 10 cash.
    std::int32_t requestVorla_SendMail(ResponseDelegate response, const std::string& senderName,
                                       const std::string& recieverId, const std::string& message);
    std::int32_t requestVorla_ConfirmMail(ResponseDelegate response, const std::string& strMailId,
                                          bool isDel);
    std::int32_t requestVorla_Coupon(ResponseDelegate response, const std::string& strUserId,
                                     const std::string& strCoupon);
    std::int32_t requestVorla_BackupSave(ResponseDelegate response, const std::string& userId,
                                         const std::string& data);
    std::int32_t requestVorla_BackupLoad(ResponseDelegate response, const std::string& userId);
    std::int32_t requestVorla_BlockCheck(ResponseDelegate response, const std::string& userId);
};

} // namespace brimvale

#pragma once

#include <nlohmann/json.hpp>

#include "online/publisher/DataRequest.h"
#include "online/publisher/VlHttpsObject.h"

/// The publisher service's calls in one place.
namespace brimvale::yeft::VLNetwork {

/// From now on every request says which platform and version sent it.
inline void Initialize() {
    VlHttpsObject::Instance().setCheckApply(true);
}

inline DataRequest::Handle SendGetMailList(DataRequest::Callback callback) {
    return DataRequest::SendGetMailList(std::move(callback));
}

inline DataRequest::Handle SendConfirmMail(std::string mailId, DataRequest::Callback callback) {
    return DataRequest::SendConfirmMail(std::move(mailId), std::move(callback));
}

/// Every save is sent, forced or not.
inline DataRequest::Handle Save(bool /*isForceRequest*/, nlohmann::ordered_json data,
                                DataRequest::Callback callback) {
    return DataRequest::SendRequestSave(std::move(data), std::move(callback));
}

inline DataRequest::Handle Load(DataRequest::ObjectCallback onObject, DataRequest::Callback callback) {
    return DataRequest::SendRequestLoad(std::move(onObject), std::move(callback));
}

} // namespace brimvale::yeft::VLNetwork

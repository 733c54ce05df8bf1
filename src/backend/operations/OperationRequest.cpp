#include "backend/operations/OperationRequest.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"

OperationRequest::OperationRequest(std::shared_ptr<const ClientOperations::OperationQueue> queue, bool walletSend,
                                   bool loggedIn, std::string appConfigSignature, Json profileFields)
    : m_queue(std::move(queue)), m_appConfigSignature(std::move(appConfigSignature)) {
    Type = HttpRequestType::POST;
    if (loggedIn) {
        Url = walletSend ? "operation/wallet" : "operation/apply";
    } else {
        Url = "login";
        m_profileFields = std::move(profileFields);
    }
}

void OperationRequest::PreparePostData(const std::string& nickname, std::int64_t seed) {
    for (const auto& operation : *m_queue) {
        if (operation->configSignature.empty()) operation->configSignature = m_appConfigSignature;
        m_lastSentId = operation->opID;
    }
    const Json body = Json::Object({
        {"configSignature", m_appConfigSignature},
        {"nick", nickname},
        {"seed", seed},
        {"operations", ToJson(*m_queue)},
        {"timezone", GetGMT()},
        {"profileFields", m_profileFields},
    });
    PostData = body.Dump();
}

std::string OperationRequest::GetGMT() {
    const int offset = Device::Current().Profile().utcOffsetMinutes;
    const int hours = offset / 60;
    return Format(hours >= 0 ? "GMT+{0:D2}:{1:D2}" : "GMT{0:D2}:{1:D2}", hours, offset % 60);
}

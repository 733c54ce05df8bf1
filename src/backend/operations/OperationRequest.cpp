/*
 * Posts the oldest part of the operation queue to the server, either as a login or as a plain
 * update. The constructor settles the address, and PreparePostData takes the queue as it stands at
 * each send and notes how far the body reached.
 */
#include "backend/operations/OperationRequest.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/device/Device.h"

OperationRequest::OperationRequest(std::shared_ptr<const ClientOperations::OperationQueue> queue,
                                   std::shared_ptr<const std::string> device, bool walletSend, bool loggedIn,
                                   std::string appConfigSignature, Json profileFields)
    : m_queue(std::move(queue)), m_device(std::move(device)), m_appConfigSignature(std::move(appConfigSignature)) {
    Type = HttpRequestType::POST;
    // Without a login the request becomes one, and `walletSend` has no effect.
    if (loggedIn) {
        Url = walletSend ? "operation/wallet" : "operation/apply";
    } else {
        Url = "login";
        m_container.profileFields = std::move(profileFields);
    }
}

void OperationRequest::PreparePostData(const std::string& nickname, std::int64_t seed) {
    // With 300 operations queued, the first 250 are sent and `m_leftSomeOut` becomes true.
    const std::size_t sent = std::min(m_queue->size(), MostOperationsSent);
    const ClientOperations::OperationQueue part(m_queue->begin(), m_queue->begin() + static_cast<std::ptrdiff_t>(sent));
    m_lastSentId = 0;
    for (const auto& operation : part) {
        // `part` copies pointers, not operations, so the signature is written into the queued
        // operation itself. A later send finds it filled and keeps it.
        if (operation->configSignature.empty()) operation->configSignature = m_appConfigSignature;
        m_lastSentId = operation->opID;
    }
    m_leftSomeOut = sent < m_queue->size();
    m_container.configSignature = m_appConfigSignature;
    m_container.nick = nickname;
    m_container.seed = seed;
    m_container.operations = part;
    m_container.timezone = GetGMT();
    m_container.device = m_device ? *m_device : std::string();
    PostData = m_container.ToJson().Dump();
}

Json OperationRequest::RequestContainer::ToJson() const {
    Json body = Json::Object({
        {"configSignature", configSignature},
        {"nick", nick},
        {"seed", seed},
        {"operations", ::ToJson(operations)},
        {"timezone", timezone},
        {"profileFields", profileFields},
    });
    if (!device.empty()) body.Set("device", device);
    return body;
}

std::string OperationRequest::GetGMT() {
    const int offset = Device::Current().Profile().utcOffsetMinutes;
    const int hours = offset / 60;
    // Division rounds toward zero and the remainder keeps the sign: 330 minutes give 5 and 30,
    // while -210 give -3 and -30. A negative hour brings its own minus sign, so only the other
    // format writes a plus.
    return Format(hours >= 0 ? "GMT+{0:D2}:{1:D2}" : "GMT{0:D2}:{1:D2}", hours, offset % 60);
}

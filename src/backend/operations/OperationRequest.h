#pragma once

#include "backend/operations/OperationQueue.h"
#include "backend/requests/RequestBase.h"
#include "backend/responses/PlayerStateResponse.h"

// Carries the queue to the game server. Its body is built anew for each send, from the queue as it is then, and holds
// at most `MostOperationsSent` of its operations, the oldest: the server refuses a request with many more.
class OperationRequest : public RequestBase<PlayerStateResponse> {
public:
    static constexpr std::size_t MostOperationsSent = 250;

    // The profile fields go only with a login. The device is named as it is when the body is built, as the queue is
    // read then; its operations each name the device that numbered them.
    OperationRequest(std::shared_ptr<const ClientOperations::OperationQueue> queue,
                     std::shared_ptr<const std::string> device, bool walletSend, bool loggedIn,
                     std::string appConfigSignature, Json profileFields);

    // The body of the request.
    struct RequestContainer {
        std::string configSignature;
        std::string nick;
        std::int64_t seed = 0;
        ClientOperations::OperationQueue operations;
        std::string timezone;
        // Only on a login; null otherwise.
        Json profileFields;
        // The device that numbered the operations; empty for an older game's queue, and then left out.
        std::string device;

        Json ToJson() const;
    };

    void PreparePostData(const std::string& nickname, std::int64_t seed) override;
    // The highest id in the latest body; 0 when it had no operations.
    int LastSentId() const { return m_lastSentId; }
    // The latest body left out some of the queue, which is for the next request.
    bool LeftSomeOut() const { return m_leftSomeOut; }

    // The device's time zone: "GMT+05:30", "GMT-03:-30".
    static std::string GetGMT();

private:
    std::shared_ptr<const ClientOperations::OperationQueue> m_queue;
    std::shared_ptr<const std::string> m_device;
    RequestContainer m_container;
    std::string m_appConfigSignature;
    int m_lastSentId = 0;
    bool m_leftSomeOut = false;
};

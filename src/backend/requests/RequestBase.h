#pragma once

#include "backend/requests/RequestType.h"
#include "engine/base/Delegate.h"
#include "engine/reflect/Serialize.h"

// A request to the game server, whatever the type of its answer.
class GameRequest {
public:
    virtual ~GameRequest() = default;

    // Called before each send of a POST.
    virtual void PreparePostData(const std::string& /*nickname*/, std::int64_t /*seed*/) {}
    // Throws JsonError for a body that is not the answer's type.
    virtual void DecodeResponse(const std::string& body) = 0;
    void SetErrorCode(GameRequestError code, std::string message = {}) {
        ErrorCode = code;
        ErrorMessage = std::move(message);
    }

    // Replaces the game server's address.
    std::string OverrideServerUrl;
    // The path, without a leading slash. A request without one fails unsent.
    std::string Url;
    std::string PostData;
    HttpRequestType Type = HttpRequestType::GET;
    GameRequestError ErrorCode = GameRequestError::NoError;
    std::string ErrorMessage;
};

// A request whose answer is a T: a described record, a list of them, or the text as it came.
template <class T>
class RequestBase : public GameRequest {
public:
    using Handler = Delegate<void(GameRequestError, std::shared_ptr<T>)>;

    void SetResponseData(T data) { Response = std::make_shared<T>(std::move(data)); }

    void DecodeResponse(const std::string& body) override {
        if constexpr (std::is_same_v<T, std::string>) {
            SetResponseData(body);
        } else {
            SetResponseData(FromJsonText<T>(body));
        }
        if constexpr (requires { Response->OnAfterDeserialize(); }) Response->OnAfterDeserialize();
    }

    // Null until a successful answer with a body has come.
    std::shared_ptr<T> Response;
};

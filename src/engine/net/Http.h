#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Owner.h"
#include "engine/net/Url.h"

// What to ask a server. Only http and https are spoken, and certificates are always verified.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    std::string body;
    // For the whole exchange, on the engine's real-time clock; 0 is no limit.
    float timeoutSeconds = 0;
    // When set, a successful answer is streamed into this file, which appears only once it is whole.
    std::string downloadPath;

    static HttpRequest Get(std::string url);
    static HttpRequest WithJson(std::string method, std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
};

enum class HttpResult {
    InProgress,
    Success,
    // The server answered, with a status outside 200 to 299.
    StatusError,
    // No whole answer came: the device is offline, the address is bad, or the connection was refused or broke.
    ConnectionError,
    TimedOut,
    Aborted,
    // The download could not be written.
    FileError,
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    // 0 when the server gave none.
    int status = 0;
    std::string body;
    HttpFields headers;
    // What went wrong, in words; empty on success.
    std::string error;

    bool Succeeded() const { return result == HttpResult::Success; }
    // Empty when there is none. Case does not matter.
    std::string Header(std::string_view name) const;
};

// A request that has been sent. Dropping the handle does not end it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual const HttpResponse& Response() const = 0;
    virtual std::int64_t DownloadedBytes() const = 0;
    // From 0 to 1; it stays 0 while the length of the answer is unknown.
    virtual float Progress() const = 0;
    // Ends it at once with the result Aborted, unless it is done. The callback still comes.
    virtual void Abort() = 0;

    bool IsDone() const { return Response().result != HttpResult::InProgress; }
};

namespace Http {

// Never blocks. The callback comes once, at the start of a later frame. If the owner ends first, the request is aborted
// and there is no callback.
std::shared_ptr<HttpTransfer> Send(HttpRequest request, Owner owner,
                                   std::function<void(const HttpResponse&)> onDone = {});

} // namespace Http

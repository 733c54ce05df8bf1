/*
 * Builds requests by method, and offers two ways to wait for one: a task that yields while the
 * transfer runs, and a loop that holds the caller. Both start the transfer the same way and then
 * poll it until it is done.
 */
#include "core/util/platform/WWWUtils.h"

#include "engine/net/Network.h"

namespace WWWUtils {
namespace {

constexpr int PollMilliseconds = 10;

// Starts from a GET request and replaces its method and body.
HttpRequest WithBody(std::string method, std::string url, std::string body) {
    HttpRequest request = Get(std::move(url));
    request.method = std::move(method);
    request.body = std::move(body);
    return request;
}

} // namespace

HttpRequest Get(std::string url) {
    return HttpRequest::Get(std::move(url));
}
HttpRequest Post(std::string url, std::string body) {
    return WithBody("POST", std::move(url), std::move(body));
}
HttpRequest Put(std::string url, std::string body) {
    return WithBody("PUT", std::move(url), std::move(body));
}
HttpRequest Delete(std::string url, std::string body) {
    return WithBody("DELETE", std::move(url), std::move(body));
}

Task<HttpResponse> SendAsync(HttpRequest request, Owner token) {
    // The transfer belongs to the run rather than to the token, so cancelling ends the wait below
    // and not the transfer.
    const auto transfer = Http::Send(std::move(request), Owner::Run());
    co_await OrCancel(token, Until([transfer] { return transfer->IsDone(); }));
    co_return transfer->Response();
}

HttpResponse SendSync(HttpRequest request, const std::function<void(float)>& onProgress) {
    const auto transfer = Http::Send(std::move(request), Owner::Run());
    while (!transfer->IsDone()) {
        if (onProgress) {
            // Reported before each wait, so a request that is done at once brings no call, and no
            // last call follows completion.
            onProgress(transfer->Progress());
        }
        Network::Wait(PollMilliseconds);
    }
    return transfer->Response();
}

} // namespace WWWUtils

#pragma once

#include "engine/async/Task.h"
#include "engine/net/Http.h"
#include "engine/reflect/Serialize.h"

// Builds web requests, sends them and reads JSON answers. A builder never sends.
namespace WWWUtils {

HttpRequest Get(std::string url);
// Decode the answer's body with Texture::Decode.
inline HttpRequest GetTexture(std::string url) {
    return Get(std::move(url));
}
HttpRequest Post(std::string url, std::string body);
HttpRequest Put(std::string url, std::string body);
HttpRequest Delete(std::string url, std::string body);

template <class T>
HttpRequest PostJson(std::string url, const T& object) {
    return HttpRequest::WithJson("POST", std::move(url), ToJsonText(object));
}

template <class T>
HttpRequest PutJson(std::string url, const T& object) {
    return HttpRequest::WithJson("PUT", std::move(url), ToJsonText(object));
}

template <class T>
HttpRequest DeleteJson(std::string url, const T& object) {
    return HttpRequest::WithJson("DELETE", std::move(url), ToJsonText(object));
}

// A cancelled token ends the task with Cancelled, but lets the request run on.
Task<HttpResponse> SendAsync(HttpRequest request, Owner token);
// Blocks the game until the request is done.
HttpResponse SendSync(HttpRequest request, const std::function<void(float progress)>& onProgress = {});

// None for an answer that is not JSON of that shape.
template <class T = Json>
std::optional<T> DeserializeJsonResponse(const HttpResponse& response) {
    return TryFromJsonText<T>(response.body);
}

} // namespace WWWUtils

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/HttpMessages.h"

namespace Server {

// Finds the handler of a request by method and path. A path segment written "{name}" matches any one segment and
// is passed on as `request.Value("name")`.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    void Add(std::string method, std::string_view path, Handler handler);

    // Throws a `Refusal` when no route matches.
    Response Dispatch(Request request) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };

    std::vector<Route> m_routes;
};

// The fields of a form's body ("a=1&b=x%20y"), decoded; refuses one that is not percent-encoded properly.
std::map<std::string, std::string> FormValues(std::string_view body);

} // namespace Server

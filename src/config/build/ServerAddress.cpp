#include "config/build/ServerAddress.h"

namespace ServerAddress {
namespace {

// Nothing can listen on port 0, so every connection is refused at once.
constexpr const char* Nowhere = "http://127.0.0.1:0";

std::string s_root;

} // namespace

void Set(std::string url) {
    while (url.ends_with('/')) {
        url.pop_back();
    }
    s_root = std::move(url);
}

std::string Root() {
    return s_root.empty() ? Nowhere : s_root;
}

std::string Backend() {
    return Root() + "/cloud";
}

std::string GameServer() {
    return Root() + "/game";
}

} // namespace ServerAddress

#pragma once

#include <string>

// Where the backend and the game server are. The program sets it once, before the game starts, and it outlives
// restarts of the game. Until then it is an address at which nothing answers, which is how the game plays offline.
namespace ServerAddress {

// Scheme, host and port: "http://127.0.0.1:8470". The empty text goes back to offline.
void Set(std::string url);

// None ends in a slash.
std::string Root();
std::string Backend();
std::string GameServer();

} // namespace ServerAddress

#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

// A plain TCP connection to a port of this machine's loopback address, which sends nothing by itself; -1 when none
// could be made.
inline int ConnectToLoopback(int port) {
    const int file = socket(AF_INET, SOCK_STREAM, 0);
    if (file < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(file, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(file);
        return -1;
    }
    return file;
}

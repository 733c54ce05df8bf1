#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

// A plain TCP connection to a port of this machine's loopback address, which sends nothing by itself; -1 when none
// could be made. It may come from another of the loopback addresses (127.0.0.2 and on), as another machine's would
// come from its own, and may take only a little of what it is sent into its buffer before its program reads it.
inline int ConnectToLoopback(int port, const char* from = nullptr, int receiveRoom = 0) {
    const int file = socket(AF_INET, SOCK_STREAM, 0);
    if (file < 0) return -1;
    if (receiveRoom > 0) setsockopt(file, SOL_SOCKET, SO_RCVBUF, &receiveRoom, sizeof receiveRoom);
    if (from) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        if (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
            bind(file, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
            close(file);
            return -1;
        }
    }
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

// The memory that the system holds for every TCP connection of this machine, in pages: "TCP: ... mem N" of
// /proc/net/sockstat.
inline long TcpMemoryPages() {
    std::ifstream sockstat("/proc/net/sockstat");
    for (std::string line; std::getline(sockstat, line);) {
        if (line.rfind("TCP:", 0) != 0) continue;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            long pages = 0;
            if (word == "mem" && words >> pages) return pages;
        }
    }
    return 0;
}

// What this machine has still to send, or to hear acknowledged, on the connections of one of its ports: the server's
// side alone, where the memory that TCP holds in all counts its clients' too.
inline long long BytesWaitingOnPort(int port) {
    long long bytes = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream connections(table);
        std::string line;
        std::getline(connections, line);
        while (std::getline(connections, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues;
            if (!(fields >> slot >> local >> remote >> state >> queues)) continue;
            if (std::stoi(local.substr(local.rfind(':') + 1), nullptr, 16) != port) continue;
            bytes += std::stoll(queues.substr(0, queues.find(':')), nullptr, 16);
        }
    }
    return bytes;
}

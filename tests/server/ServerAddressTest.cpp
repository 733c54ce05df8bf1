#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "programs/common/GameHost.h"

namespace {

// Whether a plain TCP connection to that address and port is taken.
bool Accepts(const std::string& host, int port) {
    const int file = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    const bool taken = connect(file, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(file);
    return taken;
}

// The server program as a player starts it, on a free port; stopped when the test ends.
class ServerProgram {
public:
    explicit ServerProgram(const std::string& options) {
        // The shell prints its id and then becomes the server, which prints its address last on the line.
        const std::string command = Format("echo $$; exec '{0}/../bin/slingcart-server' --port 0 --data-dir '{1}' {2}",
                                           ServedFolder(), m_data.Path(), options);
        m_output = popen(command.c_str(), "r");
        char url[96] = {};
        if (std::fscanf(m_output, "%d %*[^:]: ./play --server %95s", &m_processId, url) == 2) m_url = url;
    }
    ~ServerProgram() {
        if (m_processId > 0) kill(m_processId, SIGTERM);
        pclose(m_output);
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    const std::string& Url() const { return m_url; }
    int Port() const { return std::stoi(m_url.substr(m_url.rfind(':') + 1)); }

private:
    TemporaryFolder m_data;
    FILE* m_output = nullptr;
    int m_processId = 0;
    std::string m_url;
};

// Every address of 127.0.0.0/8 reaches this machine, so a second one of them stands for its address on a network.
constexpr const char* OtherAddress = "127.0.0.2";

TEST(ServerAddressTest, TheServerKeepsToThisMachineUnlessToldWhereToListen) {
    {
        const ServerProgram server("");
        ASSERT_EQ(server.Url().rfind("http://127.0.0.1:", 0), 0U) << server.Url();
        EXPECT_TRUE(Accepts("127.0.0.1", server.Port()));
        EXPECT_FALSE(Accepts(OtherAddress, server.Port()));
    }
    {
        const ServerProgram server(Format("--host {0}", OtherAddress));
        ASSERT_EQ(server.Url().rfind(Format("http://{0}:", OtherAddress), 0), 0U) << server.Url();
        EXPECT_TRUE(Accepts(OtherAddress, server.Port()));
        EXPECT_FALSE(Accepts("127.0.0.1", server.Port()));
    }
    {
        const ServerProgram server("--host 0.0.0.0");
        ASSERT_FALSE(server.Url().empty());
        EXPECT_TRUE(Accepts("127.0.0.1", server.Port()));
        EXPECT_TRUE(Accepts(OtherAddress, server.Port()));
    }
}

} // namespace

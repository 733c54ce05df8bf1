/*
 * Thin wrappers over Linux socket calls, which keep no state of their own.
 */
#include "server/http/TcpProgress.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Server {

std::uint64_t BytesUnacknowledged(int file) {
    int bytes = 0;
    return ioctl(file, SIOCOUTQ, &bytes) == 0 && bytes > 0 ? static_cast<std::uint64_t>(bytes) : 0;
}

void HoldLittleUnsent(int file, int bytes) {
    setsockopt(file, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &bytes, sizeof bytes);
}

void ResetOnClose(int file) {
    // Lingering switched on with zero seconds is what makes close send a reset, so this must come
    // before the close.
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(file, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

} // namespace Server

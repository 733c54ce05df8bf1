#pragma once

#include <cstdint>

namespace Server {

// How far the other end of a TCP connection has yet to come with what this end sent: the bytes that still wait in this
// machine's buffers, sent and not acknowledged or not yet sent. 0 for a file that cannot tell.
std::uint64_t BytesUnacknowledged(int file);

// Has the system hold no more than about that many bytes of what this end writes that it has not yet sent: a write past
// them waits, where the system would otherwise take megabytes of it.
void HoldLittleUnsent(int file, int bytes);

// Has the close that follows reset the connection at once: what waits to be sent is let go with it, where a plain close
// would have the system go on holding it for the other end for minutes.
void ResetOnClose(int file);

} // namespace Server

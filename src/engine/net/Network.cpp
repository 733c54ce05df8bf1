#include "engine/net/Network.h"

#include "engine/net/internal/Transports.h"
#include "engine/scene/FrameLoop.h"

namespace {

const FrameHook s_update(FramePhase::Input, [] {
    Network::Wait(0);
    detail::DeliverHttpAnswers();
    detail::DeliverWebSocketEvents();
});

// What the frame sent goes out as it ends, and what came in while it was drawn is read, so that an answer from a nearby
// server arrives in the next frame: each step of the login then waits one frame, where it waited three.
const FrameHook s_afterDrawing(
    FramePhase::EndOfFrame, [] { Network::Wait(0); }, 100);

} // namespace

bool Network::IsBusy() {
    return BusyCount() > 0;
}

int Network::BusyCount() {
    return detail::CountHttpTransfers() + (detail::HasBusyWebSockets() ? 1 : 0);
}

void Network::Wait(int milliseconds) {
    const bool waitsOnHttp = detail::CountHttpTransfers() > 0;
    detail::MoveHttpData(waitsOnHttp ? milliseconds : 0);
    detail::MoveWebSocketData(waitsOnHttp ? 0 : milliseconds);
}

#include "engine/net/Network.h"

#include "engine/net/internal/Transports.h"
#include "engine/scene/FrameLoop.h"

namespace {

const FrameHook s_update(FramePhase::Input, [] {
    Network::Wait(0);
    detail::DeliverHttpAnswers();
    detail::DeliverWebSocketEvents();
});

} // namespace

bool Network::IsBusy() {
    return detail::HasHttpTransfers() || detail::HasBusyWebSockets();
}

void Network::Wait(int milliseconds) {
    const bool waitsOnHttp = detail::HasHttpTransfers();
    detail::MoveHttpData(waitsOnHttp ? milliseconds : 0);
    detail::MoveWebSocketData(waitsOnHttp ? 0 : milliseconds);
}

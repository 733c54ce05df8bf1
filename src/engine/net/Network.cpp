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

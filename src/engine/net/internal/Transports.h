#pragma once

// What Network drives in the two transports. Moving data never calls game code; delivering does.
namespace detail {

int CountHttpTransfers();
void MoveHttpData(int waitMilliseconds);
void DeliverHttpAnswers();

bool HasBusyWebSockets();
void MoveWebSocketData(int waitMilliseconds);
void DeliverWebSocketEvents();

} // namespace detail

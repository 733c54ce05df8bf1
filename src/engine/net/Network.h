#pragma once

// The state of all requests and sockets together. They move on at the start and at the end of every frame, and answers
// arrive at the start; a program with a virtual clock calls Wait() while IsBusy(), so that an answer takes no game
// time.
namespace Network {

// Whether a request waits for its answer, or a socket is still opening, sending or closing.
bool IsBusy();
// How many requests wait; busy sockets together count as one more.
int BusyCount();
// Moves data for up to that much real time, returning early when something arrives. No callback runs.
void Wait(int milliseconds);

} // namespace Network

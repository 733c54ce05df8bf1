#pragma once

#include <functional>

#include "engine/base/Owner.h"

class ClientOperationManager;

namespace UI {
class Popup;
}

// Sends what the popup has queued for the server, then calls `onSuccess`. If the server cannot be reached, the popup
// closes and the network error is shown in its place; `networkError`, where given, is set first.
void SyncPopupWithServer(UI::Popup& popup, ClientOperationManager& operations, const Owner& owner,
                         std::function<void()> onSuccess, bool* networkError = nullptr);

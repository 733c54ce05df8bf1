#pragma once

#include "engine/async/Observable.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

// Opens the brewer on the map, and ends when it closes.
class ShowBrewerPopupAction : public MessageAction {
    DESCRIBED(ShowBrewerPopupAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;
};

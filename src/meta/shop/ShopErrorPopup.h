/*
 * Pairs a title with a message for each outcome it can report, and offers one method per pair to
 * put it on screen. The opener shows the popup and then calls one of these methods; a later call
 * replaces the texts of the earlier one.
 */
#pragma once

#include "ui/localization/LocalizationKey.h"
#include "ui/popups/generic/MessagePopup.h"

class LocalizedRichText;

// Reports a shop that cannot sell.
class ShopErrorPopup : public MessagePopup {
    DESCRIBED(ShopErrorPopup, MessagePopup)

public:
    void UseFailMessage() { Use(FailedTitle, FailedMessage); }
    void UseCancelMessage() { Use(CanceledTitle, CanceledMessage); }
    void UseInitializationFailedMessage() { Use(InitializationFailedTitle, InitializationFailedMessage); }
    void UseWaitingMessage() { Use(WaitingTitle, WaitingMessage); }
    void UsePendingMessage() { Use(PendingTitle, PendingMessage); }

    // The result tells whether `state` had a preview, so a caller can count up from 0 until it
    // gets false.
    bool ShowPopupPreview(int state) override;

private:
    // Also activates the message's object, so a message that was hidden becomes visible.
    void Use(const LocalizationKey& title, const LocalizationKey& message);
    void UpdateStoreNameLocalisation();

    Ref<LocalizedRichText> Message;
    Ref<LocalizedRichText> Title;
    LocalizationKey CanceledMessage, CanceledTitle;
    LocalizationKey FailedMessage, FailedTitle;
    LocalizationKey InitializationFailedMessage, InitializationFailedTitle;
    LocalizationKey WaitingMessage, WaitingTitle;
    LocalizationKey PendingMessage, PendingTitle;
    // Fills the messages' "{storeName}".
    LocalizationKey StoreGoogleKey;
};

#include "ui/popups/generic/PageNotOpenedPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PageNotOpenedPopup) {
    FIELDS(m_address);
}

Ref<PageNotOpenedPopup> PageNotOpenedPopup::ShowFor(const std::string& address) {
    const Ref<PageNotOpenedPopup> popup =
        PopupHost::Show<PageNotOpenedPopup>({{"title", "PAGE/title"}, {"message", "PAGE/notOpened"}});
    if (popup) popup->SetAddress(address);
    return popup;
}

// A plain label: an address is shown as it is, whatever it holds.
void PageNotOpenedPopup::SetAddress(const std::string& address) {
    m_address->SetText(address);
}

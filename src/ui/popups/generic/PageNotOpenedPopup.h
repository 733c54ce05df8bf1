#pragma once

#include <string>

#include "ui/popups/Popup.h"

class Label;

// Says that a page could not be opened, as on a desktop without a browser to hand it to, and where it is to be read.
class PageNotOpenedPopup : public UI::Popup {
    DESCRIBED(PageNotOpenedPopup, UI::Popup)

public:
    static Ref<PageNotOpenedPopup> ShowFor(const std::string& address);
    void SetAddress(const std::string& address);

private:
    Ref<Label> m_address;
};

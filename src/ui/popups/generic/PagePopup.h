#pragma once

#include <functional>
#include <string>

#include "ui/popups/Popup.h"

class Label;
class ScrollView;

// A page of the game's server, such as its terms, read inside the game where no browser can be opened. It is plain
// text, and a long page scrolls.
class PagePopup : public UI::Popup {
    DESCRIBED(PagePopup, UI::Popup)

public:
    // Fetches the page and shows it under the title; without an answer, onNotFetched runs instead.
    static void Open(const std::string& title, const std::string& address, Owner owner,
                     std::function<void(const Ref<PagePopup>&)> onShown, std::function<void()> onNotFetched);
    void SetPage(const std::string& title, const std::string& text);
    // Scrolls to the page's last lines.
    void ShowEnd();

private:
    Ref<Label> m_title;
    Ref<Label> m_text;
    Ref<ScrollView> m_scroller;
};

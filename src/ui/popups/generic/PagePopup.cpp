#include "ui/popups/generic/PagePopup.h"

#include "engine/net/Http.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/UIExtensions.h"

namespace {

// A page is short; one that takes longer than this is as good as not there.
constexpr float FetchSeconds = 10;

} // namespace

DESCRIBE(PagePopup) {
    FIELDS(m_title, m_text, m_scroller);
}

void PagePopup::Open(const std::string& title, const std::string& address, Owner owner,
                     std::function<void(const Ref<PagePopup>&)> onShown, std::function<void()> onNotFetched) {
    HttpRequest request = HttpRequest::Get(address);
    request.timeoutSeconds = FetchSeconds;
    Http::Send(std::move(request), std::move(owner), [=](const HttpResponse& response) {
        const Ref<PagePopup> popup = response.Succeeded() ? PopupHost::Show<PagePopup>() : nullptr;
        if (!popup) return onNotFetched();
        popup->SetPage(title, response.body);
        if (onShown) onShown(popup);
    });
}

// Plain labels: the page is shown as it is, whatever it holds, and its lines start on the side that they are read
// from.
void PagePopup::SetPage(const std::string& title, const std::string& text) {
    m_title->SetText(title);
    m_text->SetText(text);
    UIExtensions::SetAlignement(m_text.Get(), text);
    Layout::Flush();
    m_scroller->SetVerticalPosition(1);
}

void PagePopup::ShowEnd() {
    m_scroller->SetVerticalPosition(0);
}

#pragma once

#include "ui/view/UIView.h"

class IPopupHost;

// A view that the PopupHost shows apart from its popups, such as the resource bar. It is made once and kept for reuse.
class Banner : public UIView {
    DESCRIBED(Banner, UIView)

public:
    virtual void Init(Ref<IPopupHost> host) { m_host = std::move(host); }
    virtual void Open() {}
    virtual void Close();

protected:
    Ref<IPopupHost> m_host;
};

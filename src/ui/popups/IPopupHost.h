#pragma once

#include "engine/base/Ref.h"

#include <string>

class RawImage;

namespace Popups {

// The least that the host and a tap-out area know of a popup.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual bool CloseOnTapOut() const = 0;
    virtual bool ShowShade() const = 0;
    virtual void Close() = 0;
};

} // namespace Popups

// The popup host as its popups and banners see it.
class IPopupHost {
public:
    virtual ~IPopupHost() = default;

    virtual const std::string& DefaultAppearAnimName() const = 0;
    virtual const std::string& DefaultDisappearAnimName() const = 0;
    virtual void PopupClosed(Popups::IPopup* popup) = 0;
    virtual Ref<RawImage> ShadeImage() const = 0;
};

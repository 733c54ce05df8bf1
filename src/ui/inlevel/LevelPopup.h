#pragma once

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;

namespace Lumo {

// A popup as the PopupManager sees it.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual void Register() = 0;
    virtual void Init() = 0;
    virtual Task<bool> Open() = 0;
    virtual void Close() = 0;
    virtual void Dispose() = 0;

    // Whether it is there to hear the back key when it is the last one opened; a covered popup is not.
    virtual bool HearsBackKey() const { return true; }
    // Whether the back key closes it now; one that hears the key but may not close keeps it, and nothing happens.
    virtual bool ClosesOnBackKey() const { return true; }
};

// An overlay that lies hidden in the level's interface and is opened any number of times. Each opening lasts until one
// of its three optional buttons, the back key or Close, and gives true only for the accept button.
class Popup : public Behaviour, public IPopup {
    DESCRIBED(Popup, Behaviour)

public:
    // With the PopupManager, under its own class.
    void Register() override;
    void Init() override {}
    Task<bool> Open() override;
    void Close() override;
    void Dispose() override {}

    // Both tell of every closing: the stream before it is hidden, the signal after.
    Observable<> CloseObservable() const { return closed; }
    Signal<> RaiseClose;

    // Covered, it is neither drawn nor hit, but stays open as it is and is seen again as it stands when uncovered.
    void SetCovered(bool covered);
    bool HearsBackKey() const override { return !m_covered; }

    // The first of the accept, close and background buttons to be clicked. A missing button is never clicked.
    Observable<Ref<Button>> SelectButton() const;
    static Observable<Ref<Button>> PressButton(const Ref<Button>& button);

protected:
    // Overrides call these, which show and hide it.
    virtual void OnOpen();
    virtual void OnClose();
    // For a popup whose parts need to know when it opens and closes; nothing by default.
    virtual void HandlePopupElementsOnOpen() {}
    virtual void HandlePopupElementsOnClose() {}

    Ref<Button> closeButton;
    Ref<Button> acceptButton;
    Ref<Button> backgroundButton;

private:
    Subject<> closed;
    // Ends the opening in progress, as Close asks.
    Subject<> cancellationToken;
    bool m_covered = false;
};

} // namespace Lumo

#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "ui/popups/IPopupHost.h"
#include "ui/screenshots/IPopupHostScreenshotProvider.h"
#include "ui/view/UIView.h"

class Button;
class Container;
class MetaGameParameters;
class UIAnimSequencePlayer;

namespace UI {

// The base of everything that the PopupHost shows. It appears with its buttons off for a moment, stays until it is
// closed, disappears, destroys itself and then runs its close actions. Data can call "Close".
class Popup : public UIView, public Popups::IPopup, public IPopupHostScreenshotProvider {
    DESCRIBED(Popup, UIView)

public:
    enum class State { Appearing, Idle, Disappearing, Closed };
    friend ENUM_NAMES(State, Appearing, Idle, Disappearing, Closed);

    // Makes popups with the services of the context that it is bound in.
    class Factory : public Object {
        DESCRIBED(Factory, Object)

    public:
        Ref<Popup> Create(const SceneObject* original, Transform* parent) const;
        // Whether this scene has every service that the template's scripts ask for.
        bool Serves(const SceneObject* original) const;

    private:
        Inject<Container> m_container;
    };

    // The host calls these two, once.
    virtual void Init(const ContentTable& content);
    virtual void PlayAppearAnimation();

    // Both do nothing once it is closing. The immediate form has no animation and no sound.
    void Close() override;
    virtual void CloseImmediate();
    virtual void BackButtonPress() { Close(); }
    virtual void SetButtonsInteractable(bool interactable);

    // Shows a T once this popup has closed.
    template <class T>
    void Queue(ContentTable content = {}) {
        Queue(TypeOf<T>(), std::move(content));
    }
    void Queue(const TypeInfo& type, ContentTable content);

    State GetState() const { return m_state; }
    bool IsAppearing() const { return m_state == State::Appearing; }
    bool IsDissappearing() const { return m_state == State::Disappearing; }
    // Disappearing or closed.
    bool IsClosing() const { return m_state >= State::Disappearing; }

    bool CloseOnTapOut() const override { return m_closeOnTapOut; }
    bool ShowShade() const override { return m_showShade; }
    bool Blocking() const { return m_blocking; }
    // Leaves the shade where it is, so that the popup below is not dimmed.
    bool IgnoreShade() const { return m_ignoreShade; }
    void SetIgnoreShade(bool ignore) { m_ignoreShade = ignore; }
    // Popups stack by sorting layer, as it was when they were shown, and then by this count.
    int SortingLayerIndex();
    int InstanceCounter() const { return m_instanceCounter; }
    const std::string& AppearAnimName() const;
    const std::string& DisappearAnimName() const;

    // All five complete when it has closed. Focus comes when a popup above it has closed.
    Observable<> OnFocusAsObservable() const { return m_onFocusSubject; }
    Observable<> OnStartAppearAsObservable() const { return m_onStartAppearSubject; }
    Observable<> OnAppearedAsObservable() const { return m_onAppearedSubject; }
    Observable<> OnStartDisappearAsObservable() const { return m_onStartDisappearSubject; }
    Observable<> OnCloseAsObservable() const { return m_onCloseSubject; }
    void OnFocus() { m_onFocusSubject.Emit(); }

    bool IncludeInScreenshots() const { return m_includeInScreenshots; }
    bool SupportsLocalizationScreenshots() const override { return true; }
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    ContentTable GetScreenshotsContent() const override { return {}; }
    // Fills it with sample content; false when there is no such sample.
    virtual bool ShowPopupPreview(int /*state*/) { return false; }

    // Run in order once it has disappeared: popup->onClose.push_back({this, [this] { Resume(); }}).
    std::vector<Delegate<>> onClose;

protected:
    // With a state group, that group is set instead of the popup's own, and no voice line is played.
    virtual Routine CoAppear(std::string audioStateGroup, std::string audioState);
    virtual void OnAppeared();
    virtual void OnDisappearing();
    virtual Routine CoDisappear(std::string audioStateGroup, bool resetOverrideStateOnClose);
    virtual void OnDisappeared();

    void OnStartAppear() { m_onStartAppearSubject.Emit(); }
    void OnStartDisappear() { m_onStartDisappearSubject.Emit(); }
    static void PlaySound(const std::string& eventName);
    // Takes the content's "overrideSortingLayer" and "sortingOrder", if it names a layer.
    void ApplySortingOverride();
    void OverrideSorting(const std::string& layer, int order);

    bool m_showShade = true;
    std::string m_overrideDisappearAnimName;
    Inject<IPopupHost> m_host;
    InjectOptional<MetaGameParameters> m_metaGameParameters;
    Ref<UIAnimSequencePlayer> m_animSequencePlayer;

private:
    void PlayOpeningSounds(const std::string& audioStateGroup, const std::string& audioState) const;
    void PlayClosingSounds(bool resetsAudioState) const;

    bool m_includeInScreenshots = true;
    bool m_blocking = true;
    std::string m_overrideAppearAnimName;
    // In real seconds.
    float m_enableButtonsDelay = 0.2f;
    bool m_closeOnTapOut = false;
    bool m_togglePopupOpenSound = false;
    bool m_togglePopupCloseSound = false;
    bool m_supressPopupSounds = false;
    std::string m_customPopupAudioID;
    std::string m_popupCharacterVO;
    std::string m_popupAudioStateGroup;
    std::string m_popupAudioState;
    bool m_ignoreShade = false;

    Subject<> m_onFocusSubject;
    Subject<> m_onStartAppearSubject;
    Subject<> m_onAppearedSubject;
    Subject<> m_onStartDisappearSubject;
    Subject<> m_onCloseSubject;
    State m_state = State::Appearing;
    std::vector<Ref<Button>> m_buttons;
    std::optional<int> m_sortingLayerIndex;
    int m_instanceCounter = 0;
};

} // namespace UI

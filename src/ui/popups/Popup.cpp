/*
 * Runs a popup through its four states. The host calls Init, which gathers the parts, applies the
 * content and turns the buttons off, and then PlayAppearAnimation, whose routine turns them on and
 * reaches Idle. Close goes through CoDisappear, while CloseImmediate jumps to its last step; both
 * end in OnDisappeared, which tells the host, runs the close actions and completes the signals.
 * m_state ties the routines together: a close changes it at once, and a CoAppear that is still
 * waiting sees that and leaves the buttons off.
 */
#include "ui/popups/Popup.h"

#include "core/events/records/AudioEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/inject/Container.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/TapOutToClose.h"

namespace {

constexpr const char* SuspendPopupsSound = "util_ui_suspend_popup_all";

PerRun<int> s_instanceCounter;

} // namespace

namespace UI {

DESCRIBE(Popup::Factory) {
    INJECTS(m_container);
}

DESCRIBE(Popup) {
    FIELDS(m_showShade, m_ignoreShade, m_blocking, m_includeInScreenshots, m_overrideAppearAnimName,
           m_overrideDisappearAnimName, m_enableButtonsDelay, m_closeOnTapOut, m_togglePopupOpenSound,
           m_togglePopupCloseSound, m_supressPopupSounds, m_popupAudioStateGroup, m_popupAudioState);
    FIELD(m_customPopupAudioID).Sound();
    FIELD(m_popupCharacterVO).Sound();
    STATE(m_state);
    INJECTS(m_host, m_metaGameParameters);
    METHODS(Close, CloseImmediate, BackButtonPress);
}

Ref<Popup> Popup::Factory::Create(const SceneObject* original, Transform* parent) const {
    return m_container->Instantiate(original, parent)->GetComponent<Popup>();
}

bool Popup::Factory::Serves(const SceneObject* original) const {
    return m_container->Serves(const_cast<SceneObject*>(original));
}

void Popup::Init(const ContentTable& content) {
    // Later popups get higher numbers, which is how the host puts the newer of two on the same
    // sorting layer on top.
    m_instanceCounter = ++*s_instanceCounter;
    // Gathered before SetContent runs, so buttons that the content adds are not in this list.
    m_buttons = GetComponentsInChildren<Button>(Inactive::Include);
    m_animSequencePlayer = GetComponentInChildren<UIAnimSequencePlayer>();
    // Over a paused level it would otherwise stand still, unseen, and swallow every tap.
    if (m_animSequencePlayer) m_animSequencePlayer->UseRealTime();
    SetContent(content);
    SetButtonsInteractable(false);
    m_state = State::Appearing;

    if (!m_closeOnTapOut) {
        return;
    }
    if (const Ref<TapOutToClose> tapOut = GetComponentInChildren<TapOutToClose>(Inactive::Include)) {
        tapOut->Init(this);
    } else {
        Debug::LogError("[Popup] Tap to close is true but no TapOutToClose component was found");
    }
}

void Popup::PlayAppearAnimation() {
    StartRoutine(CoAppear({}, {}));
}

Routine Popup::CoAppear(std::string audioStateGroup, std::string audioState) {
    OnStartAppear();
    PlayOpeningSounds(audioStateGroup, audioState);
    if (m_animSequencePlayer) {
        m_animSequencePlayer->Play(AppearAnimName(), true);
        co_await RealSeconds(m_enableButtonsDelay);
        // The popup can be closed during either wait. Without this check the buttons would come
        // back on while it disappears, and the check further down keeps OnAppeared from setting a
        // closing popup back to Idle.
        if (!IsClosing()) {
            SetButtonsInteractable(true);
        }
        co_await m_animSequencePlayer->WhenStill();
    }
    if (!IsClosing()) {
        OnAppeared();
    }
}

void Popup::OnAppeared() {
    m_state = State::Idle;
    SetButtonsInteractable(true);
    m_onAppearedSubject.Emit();
}

void Popup::Close() {
    if (Exists() && !IsClosing()) {
        OnDisappearing();
        StartRoutine(CoDisappear({}, false));
    }
}

void Popup::CloseImmediate() {
    if (Exists() && !IsClosing()) {
        OnDisappearing();
        OnDisappeared();
    }
}

void Popup::OnDisappearing() {
    m_state = State::Disappearing;
    SetButtonsInteractable(false);
}

Routine Popup::CoDisappear(std::string audioStateGroup, bool resetOverrideStateOnClose) {
    OnStartDisappear();
    // With no group given, as from Close, the popup's own audio state is reset if it has one, and
    // the flag is not looked at. With a group given, the flag decides.
    PlayClosingSounds(audioStateGroup.empty() ? !m_popupAudioState.empty() : resetOverrideStateOnClose);
    if (m_animSequencePlayer) {
        m_animSequencePlayer->Play(DisappearAnimName(), true);
        co_await m_animSequencePlayer->WhenStill();
    } else {
        co_await NextFrame();
    }
    OnDisappeared();
}

void Popup::OnDisappeared() {
    Destroy(GetSceneObject());
    // The host drops the popup from its stack before the actions run, so one that shows the next
    // popup finds this one gone. The state is still Disappearing, so a Close from an action does
    // nothing.
    m_host->PopupClosed(this);
    // Walks a copy, because an action may add to onClose or clear it, which would upset a loop
    // over the vector itself. What is added now is not run.
    for (const Delegate<>& action : std::vector(onClose)) {
        action();
    }
    m_onCloseSubject.Emit();
    m_state = State::Closed;
    for (const Subject<>& signal :
         {m_onFocusSubject, m_onStartAppearSubject, m_onAppearedSubject, m_onStartDisappearSubject, m_onCloseSubject}) {
        signal.Complete();
    }
    // The sequence has put everything back in view, and this frame is still to be drawn.
    if (Exists()) {
        GetSceneObject()->SetActive(false);
    }
}

void Popup::SetButtonsInteractable(bool interactable) {
    // One call on a CanvasGroup replaces the loop below, and the buttons' own flags are then left
    // alone.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(interactable);
        return;
    }
    for (const Ref<Button>& button : m_buttons) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

void Popup::Queue(const TypeInfo& type, ContentTable content) {
    // The type is held by reference and must outlive the popup. Clearing onClose drops queued
    // popups as well.
    onClose.emplace_back(this, [&type, content = std::move(content)] { PopupHost::Show(type, content); });
}

int Popup::SortingLayerIndex() {
    // Worked out on the first call and kept, so a later OverrideSorting no longer moves the popup
    // in the stack. The host first asks after Init and the setup, which may therefore still change
    // the layer. No canvas or an unknown layer ranks as 0.
    if (!m_sortingLayerIndex) {
        const Ref<Canvas> canvas = GetComponent<Canvas>();
        m_sortingLayerIndex = canvas ? SortingLayers::RankOf(canvas->SortingLayerName()).value_or(0) : 0;
    }
    return *m_sortingLayerIndex;
}

const std::string& Popup::AppearAnimName() const {
    return m_overrideAppearAnimName.empty() ? m_host->DefaultAppearAnimName() : m_overrideAppearAnimName;
}

const std::string& Popup::DisappearAnimName() const {
    return m_overrideDisappearAnimName.empty() ? m_host->DefaultDisappearAnimName() : m_overrideDisappearAnimName;
}

Routine Popup::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

void Popup::ApplySortingOverride() {
    if (const auto layer = GetContent<std::string>("overrideSortingLayer")) {
        OverrideSorting(*layer, GetContentValue("sortingOrder", 0));
    }
}

void Popup::OverrideSorting(const std::string& layer, int order) {
    // Needs a Canvas on the popup's own object.
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    canvas->SetOverridesSorting(true);
    canvas->SetSortingLayer(layer);
    canvas->SetSortingOrder(order);
}

void Popup::PlaySound(const std::string& eventName) {
    AudioWrapper::Instance().PostEvent(eventName);
}

void Popup::PlayOpeningSounds(const std::string& audioStateGroup, const std::string& audioState) const {
    if (m_togglePopupOpenSound) {
        EventManager::Send(Event_UIAudio_Popup("open", m_customPopupAudioID));
    }
    if (!audioStateGroup.empty()) {
        AudioWrapper::Instance().SetState(audioStateGroup, audioState);
    } else {
        if (!m_popupAudioStateGroup.empty()) {
            AudioWrapper::Instance().SetState(m_popupAudioStateGroup, m_popupAudioState);
        }
        if (!m_popupCharacterVO.empty()) {
            EventManager::Send(Event_UIAudio_Custom(m_popupCharacterVO));
        }
    }
    if (m_supressPopupSounds) {
        PlaySound(SuspendPopupsSound);
    }
}

void Popup::PlayClosingSounds(bool resetsAudioState) const {
    if (m_togglePopupCloseSound) {
        EventManager::Send(Event_UIAudio_Popup("close", m_customPopupAudioID));
    }
    if (resetsAudioState && !m_popupAudioStateGroup.empty()) {
        AudioWrapper::Instance().SetState(m_popupAudioStateGroup, "None");
    }
    if (m_supressPopupSounds) {
        PlaySound(SuspendPopupsSound);
    }
}

} // namespace UI

/*
 * Makes popups from templates and keeps them, the shade and the back key in step. Show finds a
 * template, and CreatePopupFromTemplate makes the popup, fills it, announces it, stacks it and
 * starts its animation; when it has disappeared it calls PopupClosed, which takes it off the stack
 * and settles the shade again. m_visiblePopups holds the stack from bottom to top, and the static
 * lookups read it through VisiblePopups. OnUpdate passes on the back key and fades the shade
 * toward m_shadeColorTarget. Banners are kept for reuse, and the signals live outside the host.
 */
#include "ui/popups/PopupHost.h"

#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/scene/TransformExtensions.h"
#include "engine/base/Math.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/layout/ScreenFitting.h"
#include "ui/popups/DeviceDialogView.h"
#include "ui/popups/IEventPopup.h"
#include "ui/tooltips/ToolTipContainer.h"
#include "ui/widgets/FloatingTextManager.h"

class CheatBasePopup;

namespace {

constexpr Color ClearShade{0, 0, 0, 0};
constexpr Color FullShade{0, 0, 0, 0.85f};
// The part of the remaining way that the shade goes in a second.
constexpr float ShadeRate = 15;
constexpr float InvisibleAlpha = 0.01f;

// Kept apart from the host, so listeners can subscribe while there is none.
struct HostEvents {
    Signal<Ref<UI::Popup>> popupOpened;
    Signal<Ref<UI::Popup>> popupClosed;
    Signal<bool&> backButtonToTake;
    Signal<> unhandledBackButtonPressed;
};
PerRun<HostEvents> s_events;

template <class T>
Ref<T> FindExact(const std::vector<Ref<T>>& list, const TypeInfo& type) {
    const auto found =
        std::ranges::find_if(list, [&](const Ref<T>& item) { return item && item->GetTypeInfo() == type; });
    return found == list.end() ? nullptr : *found;
}

template <class T>
Ref<T> FindTemplate(const std::vector<Ref<T>>& listed, const TypeInfo& type, std::string_view missing) {
    // The list goes first, so a template added by AddNewPopup wins over an asset named after the
    // type. The named object counts only if it carries a component of exactly that type.
    Ref<T> original = FindExact(listed, type);
    if (!original) {
        const Ref<SceneObject> named = AssetLibrary::Find<SceneObject>(type.Name());
        original = named ? FindExact(named->GetComponents<T>(), type) : nullptr;
    }
    if (!original) {
        Debug::LogError(std::string(missing) + type.Name());
    }
    return original;
}

void CloseEach(const std::vector<Ref<UI::Popup>>& popups, bool closeImmediately, bool clearOnClose) {
    for (const Ref<UI::Popup>& popup : popups) {
        // Caught per popup, so one that throws while closing does not leave the rest open.
        try {
            if (clearOnClose) {
                // Drops the popups queued behind it too, which would otherwise come up as this one
                // closes.
                popup->onClose.clear();
            }
            closeImmediately ? popup->CloseImmediate() : popup->Close();
        } catch (const std::exception& failure) {
            Debug::LogErrorFormat("Failed to close popup: {0}", failure.what());
        }
    }
}

} // namespace

DESCRIBE(PopupHost) {
    FIELDS(m_popupRoot, m_bannerRoot, m_toolTipContainer, m_shade, m_floatingRewardContainer,
           m_backgroundFloaterContainer, m_defaultAppearAnimName, m_defaultDisppearAnimName);
    OPTIONAL_FIELDS(m_popupTemplates, m_bannerTemplates, m_toolTipTemplates);
    STATE(m_visiblePopups);
    INJECTS(m_playerDataProvider, m_popupFactory, m_sceneObjectFactory, m_addressableCache);
}

void PopupHost::OnAwake() {
    GetTransform()->SetAsLastSibling();
    m_shadeImage = m_shade->GetComponent<RawImage>();
    m_shadeColorTarget = ClearShade;
    SetShadeOn(false);
    RegisterUpdate();
}

void PopupHost::OnEnable() {
    const Ref<RectTransform> parent = RectTransform::Of(m_shade->Parent());
    // Undoes the parent's insets, so a shade stretched over its parent also covers the rim outside
    // it: a parent that starts 40 in from the left gives the shade a left offset of -40.
    m_shade->SetOffsets(-parent->OffsetMin(), -parent->OffsetMax());
}

void PopupHost::OnStart() {
    SetCamera(UICameraToCanvasSetter::FindCamera());
}

void PopupHost::SetCamera(Ref<Camera> camera) {
    GetComponent<Canvas>()->SetCamera(std::move(camera));
}

void PopupHost::SetScreenMatchMode(std::optional<float> match) {
    if (const Ref<PopupHost> host = Instance()) {
        host->GetComponent<Canvas>()->SetMatch(match);
    }
}

void PopupHost::OnUpdate() {
    if (Input::KeyWentUp(InputKey::Back)) {
        // A dialog of the device lies over every popup, and the key is its own while it is open, unless it stands
        // aside for a page opened from it.
        const Ref<DeviceDialogView> dialogs = GetComponentInChildren<DeviceDialogView>();
        if (DesktopDevice::Current().OpenDialog() && !(dialogs && dialogs->IsSetAside())) {
            DeviceDialogView::AnswerBack();
        } else if (m_toolTipContainer && m_toolTipContainer->IsShowingToolTip()) {
            // A tooltip lies over the popups that it was opened from, and the key puts it away first.
            m_toolTipContainer->CloseToolTip();
        } else if (const Ref<UI::Popup> top = GetTopPopup()) {
            top->BackButtonPress();
        } else if (bool taken = false; OnBackButtonToTake()(taken), !taken) {
            OnUnhandledBackButtonPressed()();
        }
    }
    if (m_shade->GetSceneObject()->IsActiveInHierarchy()) {
        FadeShade();
    }
}

// Showing

Ref<UI::Popup> PopupHost::Show(const TypeInfo& type, const ContentTable& content, const SetupAction<UI::Popup>& setup) {
    const Ref<PopupHost> host = Instance();
    const Ref<UI::Popup> original =
        host ? FindTemplate(host->m_popupTemplates, type, "No popup prefab defined for: ") : nullptr;
    return original ? host->CreatePopupFromTemplate(original, content, setup) : nullptr;
}

Ref<UI::Popup> PopupHost::CreatePopupFromTemplate(const Ref<UI::Popup>& original, const ContentTable& content,
                                                  const SetupAction<UI::Popup>& setup) {
    // One asked for as its scene was left, by a closing action say, belongs there and does not come up here.
    if (!m_popupFactory->Serves(original->GetSceneObject())) {
        DEBUG_WARNING("[PopupHost] {0} belongs to a scene that has been left", original->GetTypeInfo().Name());
        return nullptr;
    }
    const Ref<UI::Popup> popup = m_popupFactory->Create(original->GetSceneObject(), m_popupRoot);
    popup->GetSceneObject()->SetActive(true);
    TransformExtensions::SetUIParent(RectTransform::Of(popup), m_popupRoot, true, true);
    // The order matters: the setup finds the content applied and can override it, listeners hear
    // of a popup that is filled, and stacking comes last because SortingLayerIndex keeps the first
    // answer it gives.
    popup->Init(content);
    if (setup) {
        setup(*popup);
    }
    OnPopupOpened()(popup);
    // One that was closed immediately by now has already told the host so.
    if (popup && popup->GetState() != UI::Popup::State::Closed) {
        AddVisiblePopup(popup);
        popup->PlayAppearAnimation();
    }
    return popup;
}

Observable<Ref<UI::Popup>> PopupHost::CreatePopupFromKeyedAsset(const AssetReference& reference, AutoRelease mode,
                                                                const ContentTable& content) {
    // Holds a Ref to the host, not a bare this, because the load can outlast it. The loaded object
    // must itself carry the popup component.
    return Streams::FromRoutine([host = Ref(this), reference, mode, content]() -> Task<Ref<UI::Popup>> {
        const Ref<SceneObject> original =
            co_await OrCancel(host, host->m_addressableCache->LoadAsset<SceneObject>(reference, mode));
        co_return host->CreatePopupFromTemplate(original->GetComponent<UI::Popup>(), content, {});
    });
}

Ref<UI::Popup> PopupHost::ShowPopupFromBundleInternal(const Ref<UI::Popup>& original,
                                                      const SetupAction<UI::Popup>& setup) {
    return CreatePopupFromTemplate(original, {}, [&](UI::Popup& popup) {
        if (const Ref<IEventPopup> eventPopup = popup.GetComponent<IEventPopup>()) {
            eventPopup->Setup(m_playerDataProvider);
        }
        // Comes after the player's data, so it can build on that. ShowPopupFromBundle wraps the
        // caller's setup with Erase, so this can be called even if none was given.
        setup(popup);
    });
}

void PopupHost::AddNewPopup(const Ref<UI::Popup>& original) {
    if (FindExact(m_popupTemplates, original->GetTypeInfo())) {
        Debug::LogErrorFormat("Trying to add duplicate popup type ({0}), this is not supported!",
                              original->GetTypeInfo().Name());
    } else {
        m_popupTemplates.push_back(original);
    }
}

// Stacking and the shade

void PopupHost::AddVisiblePopup(const Ref<UI::Popup>& popup) {
    if (popup->ShowShade()) {
        // Starts from clear even if the shade is already dark for another popup, so it fades in
        // again.
        m_shadeImage->SetColor(ClearShade);
        m_shadeColorTarget = FullShade;
        SetShadeOn(true);
    }
    m_visiblePopups = VisiblePopups();
    m_visiblePopups.push_back(popup);
    // Layer first, then age: with a popup at (1, 1) open, a new one at (0, 2) goes below it
    // although it is newer.
    std::ranges::sort(m_visiblePopups, {}, [](const Ref<UI::Popup>& visible) {
        return std::pair(visible->SortingLayerIndex(), visible->InstanceCounter());
    });

    // Suppose A is open and B is shown over it. The children go from shade, A, B to A, B, shade; B
    // takes its index 1 and stays; then B goes last, which leaves A, shade, B. If B ignores the
    // shade, the shade stays first and A is not dimmed.
    if (!popup->IgnoreShade()) {
        m_shade->SetAsLastSibling();
    }
    popup->GetTransform()->SetSiblingIndex(
        static_cast<int>(std::ranges::find(m_visiblePopups, popup) - m_visiblePopups.begin()));
    m_visiblePopups.back()->GetTransform()->SetAsLastSibling();
}

void PopupHost::PopupClosed(Popups::IPopup* popup) {
    const Ref<UI::Popup> closed = dynamic_cast<UI::Popup*>(popup);
    std::erase(m_visiblePopups, closed);
    OnPopupClosed()(closed);
    // Its pictures, and the rewards' that flew from it, are let go once nothing has drawn them for a while.
    Graphics::ReleaseWhenSettled();

    if (std::ranges::none_of(VisiblePopups(), [](const auto& visible) { return visible->ShowShade(); })) {
        m_shadeColorTarget = ClearShade;
        return;
    }
    // There is a top popup here, since at least one visible popup shows the shade.
    const Ref<UI::Popup> top = GetTopPopup();
    MoveShadeUnderTop();
    if (top->ShowShade()) {
        m_shadeImage->SetEnabled(true);
    }
    // MoveShadeUnderTop can leave the shade as the last sibling, over the top popup as well, so
    // the popup is lifted over it afterwards.
    top->GetTransform()->SetAsLastSibling();
    top->OnFocus();
}

void PopupHost::MoveShadeUnderTop() {
    const std::vector<Ref<UI::Popup>> popups = VisiblePopups();
    // Finds the topmost popup that does not ignore the shade, which is to lie just under it. With
    // none, the shade goes to the bottom.
    const auto shaded =
        std::find_if(popups.rbegin(), popups.rend(), [](const auto& popup) { return !popup->IgnoreShade(); });
    // Moved to the end first so that it does not count in the index read next. If it still stood
    // at 0 with the popup at 1, setting it to 1 would put it over that popup; from the end, the
    // popup is at 0 and the shade slips in below.
    m_shade->SetAsLastSibling();
    if (shaded != popups.rbegin()) {
        m_shade->SetSiblingIndex(shaded == popups.rend() ? 0 : (*shaded)->GetTransform()->SiblingIndex());
    }
}

void PopupHost::SetShadeOn(bool on) {
    m_shadeImage->SetEnabled(on);
    m_shade->GetSceneObject()->SetActive(on);
}

// At 60 frames a second a step covers 15 / 60 = 0.25 of what is left. On the way in, alpha goes 0,
// 0.2125, 0.372; on the way out, 0.85 falls below 0.01 after 16 steps. It would not quite reach 0,
// hence the threshold, at which the shade is switched off and OnUpdate stops calling this.
void PopupHost::FadeShade() {
    // In real time, like the popups, which also come and go over a paused level.
    m_shadeImage->SetColor(
        Color::Lerp(m_shadeImage->GetColor(), m_shadeColorTarget, ShadeRate * Time::UnscaledDelta()));
    if (m_shadeImage->Alpha() <= InvisibleAlpha) {
        SetShadeOn(false);
    }
}

// Finding and closing

std::vector<Ref<UI::Popup>> PopupHost::VisiblePopups() {
    const Ref<PopupHost> host = Instance();
    // A copy, so a caller can close popups while walking it although closing changes the stack.
    std::vector<Ref<UI::Popup>> popups = host ? host->m_visiblePopups : std::vector<Ref<UI::Popup>>();
    std::erase(popups, nullptr);
    return popups;
}

Ref<UI::Popup> PopupHost::GetOpenedPopup(const TypeInfo& type) {
    return FindExact(VisiblePopups(), type);
}

Ref<UI::Popup> PopupHost::GetTopPopup() {
    const std::vector<Ref<UI::Popup>> popups = VisiblePopups();
    return popups.empty() ? nullptr : popups.back();
}

bool PopupHost::Blocking() {
    return std::ranges::any_of(VisiblePopups(), [](const auto& popup) { return popup->Blocking(); });
}

bool PopupHost::CloseIfVisible(const TypeInfo& type, bool immediate) {
    const Ref<UI::Popup> popup = GetOpenedPopup(type);
    if (!popup) {
        return false;
    }
    immediate ? popup->CloseImmediate() : popup->Close();
    // True says that one was found, even if it was closing already, since a popup stays listed
    // until it has disappeared.
    return true;
}

void PopupHost::CloseAll(bool closeImmediately, bool clearOnClose) {
    CloseEach(VisiblePopups(), closeImmediately, clearOnClose);
}

void PopupHost::CloseAllButDebug(bool closeImmediately, bool clearOnClose) {
    std::vector<Ref<UI::Popup>> popups = VisiblePopups();
    // IsA takes in subclasses, unlike the lookups by exact type, so a menu need only derive from
    // this base.
    std::erase_if(popups, [](const auto& popup) { return popup->GetTypeInfo().IsA(TypeOf<CheatBasePopup>()); });
    CloseEach(popups, closeImmediately, clearOnClose);
}

// Events

Signal<Ref<UI::Popup>>& PopupHost::OnPopupOpened() {
    return s_events->popupOpened;
}

Signal<Ref<UI::Popup>>& PopupHost::OnPopupClosed() {
    return s_events->popupClosed;
}

Signal<bool&>& PopupHost::OnBackButtonToTake() {
    return s_events->backButtonToTake;
}

Signal<>& PopupHost::OnUnhandledBackButtonPressed() {
    return s_events->unhandledBackButtonPressed;
}

Observable<Ref<UI::Popup>> PopupHost::OfKind(Signal<Ref<UI::Popup>>& signal, const TypeInfo& type) {
    return Streams::FromSignal(signal).Filter(
        [&type](const Ref<UI::Popup>& popup) { return popup && popup->GetTypeInfo().IsA(type); });
}

Observable<bool> PopupHost::PopupStateAsObservable(const TypeInfo& type) {
    const Observable<bool> opened = OfKind(OnPopupOpened(), type).Map([] { return true; });
    const Observable<bool> closed = OfKind(OnPopupClosed(), type).Map([] { return false; });
    // The first value is taken at this call, not at subscription, and by exact class: an open
    // subclass starts the stream with false, though its closing is reported.
    return opened.Merge(closed).StartWith(IsOpen(type));
}

// Banners, tooltips and floating texts

Ref<Banner> PopupHost::ShowBanner(const TypeInfo& type) {
    // m_banners holds the banners made so far, shown or not, so Init runs once per banner and a
    // later showing just switches it on.
    Ref<Banner> banner = FindExact(m_banners, type);
    if (banner) {
        banner->GetSceneObject()->SetActive(true);
    } else {
        const Ref<Banner> original = FindTemplate(m_bannerTemplates, type, "No popup prefab defined for: ");
        if (!original) {
            return nullptr;
        }
        banner = m_sceneObjectFactory->Create(original->GetSceneObject(), {}, 0, m_bannerRoot)->GetComponent<Banner>();
        TransformExtensions::SetUIParent(RectTransform::Of(banner), m_bannerRoot, false, true);
        banner->Init(this);
        m_banners.push_back(banner);
    }
    m_visibleBanners.push_back(banner);
    return banner;
}

Ref<Banner> PopupHost::GetOpenedBanner(const TypeInfo& type) {
    const Ref<PopupHost> host = Instance();
    return host ? FindExact(host->m_visibleBanners, type) : nullptr;
}

void PopupHost::CloseBanner(const TypeInfo& type) {
    if (const Ref<Banner> banner = GetOpenedBanner(type)) {
        std::vector<Ref<Banner>>& visible = Instance()->m_visibleBanners;
        // The entry is there, as GetOpenedBanner found it in this same list. It goes first, so
        // that the banner no longer counts as open while it closes.
        visible.erase(std::ranges::find(visible, banner));
        banner->Close();
    }
}

Ref<ToolTip> PopupHost::ShowToolTipInternal(const TypeInfo& type, const std::string& context) {
    const Ref<ToolTip> original = FindTemplate(m_toolTipTemplates, type, "No tooltip prefab defined for: ");
    return original ? m_toolTipContainer->ShowToolTip(original, context) : nullptr;
}

void PopupHost::ShowFloatingText(const std::string& textId, const TextArguments& arguments) {
    // Needs a host with a FloatingTextManager among its children.
    Instance()->GetComponentInChildren<FloatingTextManager>()->ShowFloatingText(textId, arguments);
}

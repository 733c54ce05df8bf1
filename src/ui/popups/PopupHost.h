#pragma once

#include "core/services/IAddressableCache.h"
#include "core/util/runtime/SingletonSceneBehaviour.h"
#include "engine/base/Color.h"
#include "ui/localization/TextArguments.h"
#include "ui/popups/Banner.h"
#include "ui/popups/Popup.h"
#include "ui/tooltips/ToolTip.h"

class Camera;
class FloatingRewardManager;
class IPlayerDataProvider;
class RectTransform;
class SceneObjectFactory;
class ToolTipContainer;

// Shows the game's popups, banners, tooltips and floating texts over every scene. It stacks the popups, dims what lies
// under the top one, and gives that one the back key. Each scene's context injects it anew, so what it makes gets that
// scene's services.
//
// The template of a type is the one in the host's lists or else the one named after it, so a new popup needs no entry.
// Lookups match the exact class; only the streams take in subclasses. Showing gives nothing when there is no template.
class PopupHost : public SingletonSceneBehaviour<PopupHost, SingletonScopeGame>, public IPopupHost {
    DESCRIBED(PopupHost, SceneBehaviour)

public:
    // Runs on the new popup after its content is applied, before anyone hears of it.
    template <class T>
    using SetupAction = std::function<void(T&)>;

    template <class T>
    static Ref<T> Show(const ContentTable& content = {}) {
        return Cast<T>(Show(TypeOf<T>(), content));
    }
    // Text ids for the tags "title" and "message".
    template <class T>
    static Ref<T> ShowMessage(const std::string& message) {
        return Show<T>({{"message", message}});
    }
    template <class T>
    static Ref<T> ShowMessage(const std::string& title, const std::string& message) {
        return Show<T>({{"title", title}, {"message", message}});
    }
    template <class T>
    static Ref<T> Show(SetupAction<T> setup, const ContentTable& content = {}) {
        return Cast<T>(Show(TypeOf<T>(), content, Erase<T>(std::move(setup))));
    }
    template <class T>
    static Ref<T> Show(const Ref<T>& original, std::type_identity_t<SetupAction<T>> setup = {},
                       const ContentTable& content = {}) {
        return Cast<T>(Instance()->CreatePopupFromTemplate(original, content, Erase<T>(std::move(setup))));
    }
    static Ref<UI::Popup> Show(const TypeInfo& type, const ContentTable& content = {},
                               const SetupAction<UI::Popup>& setup = {});

    // Loads and shows it when subscribed, and gives the popup.
    template <class T>
    static Observable<Ref<T>> ShowFromAssetReference(const AssetReference& reference, AutoRelease mode,
                                                     const ContentTable& content = {}) {
        return Instance()->CreatePopupFromKeyedAsset(reference, mode, content).Map(&Cast<T>);
    }
    // Also sets up the popup's IEventPopup.
    template <class T>
    static Ref<T> ShowPopupFromBundle(const Ref<T>& original, std::type_identity_t<SetupAction<T>> setup = {}) {
        return Cast<T>(Instance()->ShowPopupFromBundleInternal(original, Erase<T>(std::move(setup))));
    }
    // A second template of one type is refused.
    void AddNewPopup(const Ref<UI::Popup>& original);

    // A popup counts as open until it has disappeared.
    template <class T>
    static bool IsOpen() {
        return IsOpen(TypeOf<T>());
    }
    static bool IsOpen(const TypeInfo& type) { return GetOpenedPopup(type).IsAlive(); }
    template <class T>
    static Ref<T> GetOpenedPopup(bool showIfNotOpen = false) {
        const Ref<T> popup = Cast<T>(GetOpenedPopup(TypeOf<T>()));
        return popup || !showIfNotOpen ? popup : Show<T>();
    }
    static Ref<UI::Popup> GetOpenedPopup(const TypeInfo& type);
    // From the bottom to the top.
    static std::vector<Ref<UI::Popup>> VisiblePopups();
    // Empty when none is open.
    static Ref<UI::Popup> GetTopPopup();
    static int VisiblePopupCount() { return static_cast<int>(VisiblePopups().size()); }
    static bool AnyPopupVisible() { return VisiblePopupCount() > 0; }
    static bool Blocking();

    template <class T>
    static bool CloseIfVisible(bool immediate = false) {
        return CloseIfVisible(TypeOf<T>(), immediate);
    }
    static bool CloseIfVisible(const TypeInfo& type, bool immediate);
    static void CloseAll(bool closeImmediately = false, bool clearOnClose = false);
    // Leaves the cheat menus open.
    static void CloseAllButDebug(bool closeImmediately = false, bool clearOnClose = false);

    // A popup is not yet open for those who hear of its opening, and no longer for those who hear of its closing.
    static Signal<Ref<UI::Popup>>& OnPopupOpened();
    static Signal<Ref<UI::Popup>>& OnPopupClosed();
    // The back key was released with no popup open. What lies over the screen without being a popup, such as a
    // tutorial's words, hears it first, and takes it by setting the flag; the others then leave it alone.
    static Signal<bool&>& OnBackButtonToTake();
    // The back key was released with no popup open, and nothing took it.
    static Signal<>& OnUnhandledBackButtonPressed();

    template <class T = UI::Popup>
    static Observable<Ref<T>> PopupOpenAsObservable() {
        return OfKind(OnPopupOpened(), TypeOf<T>()).Map(&Cast<T>);
    }
    template <class T = UI::Popup>
    static Observable<Ref<T>> PopupCloseAsObservable() {
        return OfKind(OnPopupClosed(), TypeOf<T>()).Map(&Cast<T>);
    }
    // Whether one is open at this call, then true for each that opens and false for each that closes.
    template <class T>
    static Observable<bool> PopupStateAsObservable() {
        return PopupStateAsObservable(TypeOf<T>());
    }
    static Observable<bool> PopupStateAsObservable(const TypeInfo& type);

    template <class T>
    static Ref<T> OpenBanner() {
        return RefAs<T>(Instance()->ShowBanner(TypeOf<T>()));
    }
    template <class T>
    static Ref<T> GetOpenedBanner() {
        return RefAs<T>(GetOpenedBanner(TypeOf<T>()));
    }
    template <class T>
    static bool IsBannerOpen() {
        return GetOpenedBanner(TypeOf<T>()).IsAlive();
    }
    template <class T>
    static void CloseBanner() {
        CloseBanner(TypeOf<T>());
    }

    // At the pointer. Gives nothing when this very tap is closing a tooltip of the same context.
    template <class T>
    static Ref<T> ShowToolTip(const std::string& context) {
        return RefAs<T>(Instance()->ShowToolTipInternal(TypeOf<T>(), context));
    }
    static void ShowFloatingText(const std::string& textId, const TextArguments& arguments = {});

    // As Canvas::SetMatch; nothing brings back the usual scaling.
    static void SetScreenMatchMode(std::optional<float> match);
    void SetCamera(Ref<Camera> camera);

    static Ref<RectTransform> PopupRoot() { return Instance()->m_popupRoot; }
    static Ref<FloatingRewardManager> FloatingRewardContainer() { return Instance()->m_floatingRewardContainer; }
    static Ref<RectTransform> BackgroundFloaterContainer() { return Instance()->m_backgroundFloaterContainer; }

    const std::string& DefaultAppearAnimName() const override { return m_defaultAppearAnimName; }
    const std::string& DefaultDisappearAnimName() const override { return m_defaultDisppearAnimName; }
    void PopupClosed(Popups::IPopup* popup) override;
    Ref<RawImage> ShadeImage() const override { return m_shadeImage; }

private:
    template <class T>
    static Ref<T> Cast(const Ref<UI::Popup>& popup) {
        return RefAs<T>(popup.Get());
    }
    template <class T>
    static SetupAction<UI::Popup> Erase(SetupAction<T> setup) {
        return [setup = std::move(setup)](UI::Popup& popup) {
            if (setup) setup(static_cast<T&>(popup));
        };
    }
    static Observable<Ref<UI::Popup>> OfKind(Signal<Ref<UI::Popup>>& signal, const TypeInfo& type);
    static Ref<Banner> GetOpenedBanner(const TypeInfo& type);
    static void CloseBanner(const TypeInfo& type);

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<UI::Popup> CreatePopupFromTemplate(const Ref<UI::Popup>& original, const ContentTable& content,
                                           const SetupAction<UI::Popup>& setup);
    Observable<Ref<UI::Popup>> CreatePopupFromKeyedAsset(const AssetReference& reference, AutoRelease mode,
                                                         const ContentTable& content);
    Ref<UI::Popup> ShowPopupFromBundleInternal(const Ref<UI::Popup>& original, const SetupAction<UI::Popup>& setup);
    Ref<Banner> ShowBanner(const TypeInfo& type);
    Ref<ToolTip> ShowToolTipInternal(const TypeInfo& type, const std::string& context);
    void AddVisiblePopup(const Ref<UI::Popup>& popup);
    void MoveShadeUnderTop();
    void SetShadeOn(bool on);
    void FadeShade();

    Ref<RectTransform> m_popupRoot;
    Ref<RectTransform> m_bannerRoot;
    Ref<ToolTipContainer> m_toolTipContainer;
    // A sibling of the popups, so its place among them decides what it covers.
    Ref<RectTransform> m_shade;
    Ref<FloatingRewardManager> m_floatingRewardContainer;
    Ref<RectTransform> m_backgroundFloaterContainer;
    std::vector<Ref<UI::Popup>> m_popupTemplates;
    std::vector<Ref<Banner>> m_bannerTemplates;
    std::vector<Ref<ToolTip>> m_toolTipTemplates;
    std::string m_defaultAppearAnimName;
    std::string m_defaultDisppearAnimName;

    InjectOptional<IPlayerDataProvider> m_playerDataProvider;
    Inject<UI::Popup::Factory> m_popupFactory;
    InjectOptional<SceneObjectFactory> m_sceneObjectFactory;
    InjectOptional<IAddressableCache> m_addressableCache;

    std::vector<Ref<UI::Popup>> m_visiblePopups;
    std::vector<Ref<Banner>> m_visibleBanners;
    std::vector<Ref<Banner>> m_banners;
    Ref<RawImage> m_shadeImage;
    Color m_shadeColorTarget;
};

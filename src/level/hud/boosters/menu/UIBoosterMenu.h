#pragma once

#include "config/items/BoosterType.h"

#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <vector>

class Button;
class CanvasGroup;
class IBoostersManager;
class ICheatManager;
class IGameManager;
class IInputTypeImplementation;
class Image;
class LocalizedRichText;
class RectTransform;
class RewardObjectFloater;
class SceneObject;
class SceneObjectFactory;
class UIBoosterElement;
struct Event_GameStateChanged;

// The row of booster buttons. A tap selects a booster and drops a banner that names it; the activate button then fires
// it, and a second tap cancels. One that has run out is offered for sale.
class UIBoosterMenu : public Behaviour {
    DESCRIBED(UIBoosterMenu, Behaviour)

public:
    // Locks nest.
    void LockInput() { SetLockCounter(m_lockCounter + 1); }
    void ReleaseLock();

    void OnBoosterCanceled();
    void OnTooltipClicked();

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void OnBoostersConfigLoaded();
    void OnBoosterIconClicked(const Ref<UIBoosterElement>& element);
    void OnBoosterActivate();
    void OnPurchaseSuccess(const Ref<UIBoosterElement>& element);
    void Select(const UIBoosterElement& element);
    void ResetSelection();
    void ShowSelection(BoosterType selected);
    void HighlightSelected();
    void AnimateDropDownText(bool open);
    void ResetTooltips();
    void RefreshButtons();
    void OnPurchasedSuccessful();
    void UpdateUIBoosterElement(UIBoosterElement& element);
    void SetLockCounter(int count);

    std::vector<Ref<UIBoosterElement>> m_boosterElements;
    Ref<SceneObject> m_backgroundTap;
    // It rests above the top of the screen.
    Ref<RectTransform> m_DropDownCancelRoot;
    Ref<LocalizedRichText> m_DropDownCancelText;
    Ref<Image> m_brisaImage;
    Ref<SceneObject> m_targetingRect;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<Button> m_activateButton;
    Ref<RewardObjectFloater> m_floaterTemplate;
    Inject<IBoostersManager> m_boostersManager;
    Inject<ICheatManager> m_cheatManager;
    Inject<IGameManager> m_gameManager;
    Inject<IInputTypeImplementation> m_inputImplementation;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    // Those of the elements that have a booster: by type, and in slot order.
    std::map<BoosterType, Ref<UIBoosterElement>> m_activeUIBoosters;
    std::vector<Ref<UIBoosterElement>> m_activeUIBoostersList;
    BoosterType m_selectedBoosterType = BoosterType::None;
    int m_lockCounter = 0;
    bool m_configLoaded = false;
    float m_textStart = 0;
    float m_textTarget = 0;
    SubscriptionSlot m_bannerSlide;
};

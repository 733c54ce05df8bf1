#include "level/hud/boosters/menu/UIBoosterMenu.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/flow/GameState.h"
#include "level/flow/IGameManager.h"
#include "level/hud/HudLook.h"
#include "level/hud/boosters/BoostersManager.h"
#include "level/hud/boosters/IBoosterConfig.h"
#include "level/hud/boosters/menu/BoosterPurchasePopup.h"
#include "level/hud/boosters/menu/UIBoosterElement.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/BoosterEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/records/ShopEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(UIBoosterMenu) {
    FIELDS(m_boosterElements, m_backgroundTap, m_DropDownCancelRoot, m_DropDownCancelText, m_brisaImage,
           m_targetingRect, m_canvasGroup, m_activateButton, m_floaterTemplate);
    STATE(m_selectedBoosterType, m_lockCounter);
    INJECTS(m_boostersManager, m_cheatManager, m_gameManager, m_inputImplementation, m_sceneObjectFactory);
    METHODS(OnBoosterCanceled, OnTooltipClicked);
}

namespace {

constexpr float BannerSeconds = 0.5f;
constexpr float BoosterAudioSeconds = 2;

} // namespace

void UIBoosterMenu::OnAwake() {
    EventManager::Connect(this, &UIBoosterMenu::OnGameStateChanged);
    EventManager::Connect<Event_OnBoosterConfigLoaded>(this, &UIBoosterMenu::OnBoostersConfigLoaded);
    EventManager::Connect<Event_StorePurchaseCompleted>(this, &UIBoosterMenu::OnPurchasedSuccessful);
    m_activateButton->OnClick().Add(this, &UIBoosterMenu::OnBoosterActivate);
    m_textStart = m_DropDownCancelRoot->AnchoredPosition().y;
    m_textTarget = std::abs(m_textStart) - m_DropDownCancelRoot->Height();
    GetSceneObject()->SetActive(false);
}

void UIBoosterMenu::OnBoostersConfigLoaded() {
    m_activeUIBoosters.clear();
    m_activeUIBoostersList.clear();
    for (int slot = 0; slot < std::ssize(m_boosterElements); ++slot) {
        const Ref<UIBoosterElement> element = m_boosterElements[slot];
        const IBoosterConfig* config =
            m_boostersManager->GetBoosterConfig(m_boostersManager->GetActiveBoosterAtIndex(slot));
        element->GetSceneObject()->SetActive(config != nullptr);
        if (!config) continue;
        element->Setup(*config);
        element->GetButton()->OnClick().Add(this, [=, this] { OnBoosterIconClicked(element); });
        m_activeUIBoosters[element->Type()] = element;
        m_activeUIBoostersList.push_back(element);
    }
    SetLockCounter(m_lockCounter);
    if (m_cheatManager->HideUI() || !m_boostersManager->AnyBoosterUnlocked()) GetSceneObject()->SetActive(false);
    m_configLoaded = true;
}

void UIBoosterMenu::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const bool isInPlay =
        change.newState == CheckpointStarted || change.newState == PlayerTurn || change.newState == BirdAttack;
    if (!m_configLoaded || m_cheatManager->HideUI() || !m_boostersManager->AnyBoosterUnlocked()) return;
    GetSceneObject()->SetActive(isInPlay);
}

// While a shot is hurried the row stands still, faded.
void UIBoosterMenu::OnFrame() {
    if (m_gameManager->FastForwardMode()) return m_canvasGroup->SetAlpha(HudFadedAlpha);
    m_canvasGroup->SetAlpha(m_inputImplementation->IsTouchActive() ? HudFadedAlpha : 1);
    for (const Ref<UIBoosterElement>& element : m_activeUIBoostersList) {
        element->RefreshCooldown();
    }
}

void UIBoosterMenu::OnBoosterIconClicked(const Ref<UIBoosterElement>& element) {
    EventManager::Send(SimpleEvent::BoosterClicked);
    if (!element->IsUnlocked()) {
        ResetTooltips();
        return element->ShowToolTip(true);
    }
    if (!m_boostersManager->IsBoosterReadyToActivate()) return;

    if (element->Type() == m_selectedBoosterType) {
        OnBoosterCanceled();
    } else if (element->IsInStock()) {
        Select(*element);
    } else if (const auto* product = element->Product()) {
        PopupHost::Show<BoosterPurchasePopup>()->Setup(element->Type(), *product,
                                                       {this, [=, this] { OnPurchaseSuccess(element); }});
    }
}

void UIBoosterMenu::Select(const UIBoosterElement& element) {
    m_DropDownCancelText->SetText(Format("RESOURCES/BoosterText{0}", EnumName(element.Type()))); // unchecked
    m_brisaImage->SetSprite(element.BrisaIcon());
    ShowSelection(element.Type());
    EventManager::Send(Event_UIAudio_Button("select"));
    AudioWrapper::Instance().SetState("GameState", "gamePopup");
    EventManager::Send(Event_OnBoosterTargetZoneUpdated(element.Type(), false));
}

void UIBoosterMenu::OnBoosterActivate() {
    if (m_selectedBoosterType == BoosterType::None) return;
    EventManager::Send(Event_OnBoosterClicked(m_selectedBoosterType));
    AudioWrapper::Instance().SetState("GameState", "booster", BoosterAudioSeconds);
    RefreshButtons();
    ResetSelection();
}

void UIBoosterMenu::OnBoosterCanceled() {
    EventManager::Send(Event_UIAudio_Button("back"));
    AudioWrapper::Instance().SetState("GameState", "None");
    ResetSelection();
}

void UIBoosterMenu::ResetSelection() {
    EventManager::Send(Event_OnBoosterTargetZoneUpdated(m_selectedBoosterType, true));
    ShowSelection(BoosterType::None);
}

void UIBoosterMenu::ShowSelection(BoosterType selected) {
    const bool isOpen = selected != BoosterType::None;
    m_selectedBoosterType = selected;
    m_targetingRect->SetActive(isOpen);
    m_backgroundTap->SetActive(isOpen);
    m_activateButton->GetSceneObject()->SetActive(isOpen);
    HighlightSelected();
    AnimateDropDownText(isOpen);
}

void UIBoosterMenu::HighlightSelected() {
    for (const Ref<UIBoosterElement>& element : m_activeUIBoostersList) {
        element->ShowSelection(m_selectedBoosterType);
    }
}

// Open, the banner drops from above the top of the screen by its own height.
void UIBoosterMenu::AnimateDropDownText(bool open) {
    const float y = open ? m_textTarget : m_textStart;
    m_bannerSlide =
        RectTweens::Move(m_DropDownCancelRoot, {m_DropDownCancelRoot->AnchoredPosition().x, y}, BannerSeconds)
            .Ease(Ease::Cubic::InOut);
}

void UIBoosterMenu::OnPurchaseSuccess(const Ref<UIBoosterElement>& element) {
    const Ref<RewardObjectFloater> floater = RewardObjectFloater::Spawn(
        m_floaterTemplate->GetSceneObject(), GetTransform(), GetTransform()->Position(), *m_sceneObjectFactory);
    floater->SetImage(element->Icon());
    floater->Init(element->GetTransform()->Position(), {element, &UIBoosterElement::Refresh}, true, true);
    EventManager::Send(Event_BoosterPurchased(element->Type()));
}

void UIBoosterMenu::OnTooltipClicked() {
    ResetTooltips();
}

void UIBoosterMenu::OnPurchasedSuccessful() {
    RefreshButtons();
}

void UIBoosterMenu::UpdateUIBoosterElement(UIBoosterElement& element) {
    element.Refresh();
}

void UIBoosterMenu::ResetTooltips() {
    for (const Ref<UIBoosterElement>& element : m_activeUIBoostersList) {
        element->ShowToolTip(false);
    }
}

void UIBoosterMenu::RefreshButtons() {
    for (const Ref<UIBoosterElement>& element : m_activeUIBoostersList) {
        UpdateUIBoosterElement(*element);
    }
}

void UIBoosterMenu::ReleaseLock() {
    SetLockCounter(m_lockCounter - 1);
    if (m_lockCounter < 0) Debug::LogError("UIBoosterMenu lock is out of sync, too many release vs lock calls");
}

void UIBoosterMenu::SetLockCounter(int count) {
    m_lockCounter = count;
    for (const Ref<UIBoosterElement>& element : m_activeUIBoostersList) {
        element->GetButton()->SetInteractable(count <= 0);
    }
}

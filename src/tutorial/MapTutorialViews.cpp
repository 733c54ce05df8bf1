#include "tutorial/MapTutorialViews.h"

#include "level/flow/tokens/IEventConfigurationManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/events/skins/EventConfiguration.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(UICobbTutorialSpeechBubble) {
    FIELDS(m_text, m_shade, m_shadeButton);
    OPTIONAL_FIELDS(m_animSequencePlayer);
    METHODS(OnShadeClicked);
}

DESCRIBE(UIShopEventTooltipTutorial) {
    OPTIONAL_FIELDS(m_text, m_token, m_bubble);
    INJECTS(m_eventConfig, m_shopManager);
}

void UICobbTutorialSpeechBubble::OnStart() {
    m_shadeButton->Clicks().Subscribe(this, [this] { OnShadeClicked(); }).AddTo(m_disposables);
    // The back key puts the words away as a tap does, and so moves the tutorial on; it does not leave the game.
    PopupHost::OnBackButtonToTake().Add(this, [this](bool& taken) {
        if (taken || !GetSceneObject()->IsActiveInHierarchy()) return;
        taken = true;
        m_shadeButton->Submit();
    });
}

void UICobbTutorialSpeechBubble::SetText(const std::string& textId) {
    m_text->SetText(textId);
    if (m_animSequencePlayer) m_animSequencePlayer->Play();
}

void UICobbTutorialSpeechBubble::SetShade(bool shown) {
    m_shade->SetActive(shown);
}

void UICobbTutorialSpeechBubble::OnShadeClicked() {
    GetSceneObject()->SetActive(false);
}

void UIShopEventTooltipTutorial::OnAwake() {
    if (!m_shopManager || !m_eventConfig) return;
    const Ref<IEventConfiguration> configuration = m_eventConfig->TryGetEventConfiguration(m_shopManager.Get());
    if (!configuration) return;
    const auto [textId, token] = configuration->TutorialAsset();
    if (m_text && !textId.empty()) m_text->SetText(textId);
    if (m_token && token) m_token->SetSprite(token);
}

void UIShopEventTooltipTutorial::OnLateFrame() {
    if (!m_bubble) return;
    constexpr float MarginPixels = 12;
    const Rect onScreen = m_bubble->ScreenRect();
    if (onScreen.width <= 0) return;
    const float unitsPerPixel = m_bubble->Width() / onScreen.width;
    const Vector2 at = m_bubble->AnchoredPosition();
    // Where it would stand centred over the tail, in pixels.
    const float left = onScreen.XMin() - at.x / unitsPerPixel;
    const float right = left + onScreen.width;
    const float screenWidth = static_cast<float>(Screen::Size().x);
    float slide = 0;
    if (onScreen.width > screenWidth - 2 * MarginPixels) {
        slide = (screenWidth - left - right) / 2;
    } else if (left < MarginPixels) {
        slide = MarginPixels - left;
    } else if (right > screenWidth - MarginPixels) {
        slide = screenWidth - MarginPixels - right;
    }
    const float x = slide * unitsPerPixel;
    if (std::abs(x - at.x) > 0.5f) m_bubble->SetAnchoredPosition({x, at.y});
}

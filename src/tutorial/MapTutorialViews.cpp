#include "tutorial/MapTutorialViews.h"

#include "level/flow/tokens/IEventConfigurationManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "meta/events/skins/EventConfiguration.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

#include "engine/base/Math.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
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
    OPTIONAL_FIELDS(m_text, m_token, m_bubble, m_tail);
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
    m_tappedAt.reset();
    m_text->SetText(textId);
    if (m_animSequencePlayer) m_animSequencePlayer->Play();
}

void UICobbTutorialSpeechBubble::SetShade(bool shown) {
    m_shade->SetActive(shown);
}

void UICobbTutorialSpeechBubble::OnShadeClicked() {
    // A tap is let go of in the frame of its click; the back key lets go of nothing.
    m_tappedAt = Input::PointerWentUp() ? std::optional(Input::PointerPosition()) : std::nullopt;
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

// Its origin is on the target: the bubble stands on the side of it that faces the middle of the screen, its tail
// pointing back at the target, and slides up or down until it is whole within the screen.
void UIShopEventTooltipTutorial::OnLateFrame() {
    const Ref<RectTransform> screen = RectTransform::Of(GetTransform()->Parent()->GetSceneObject());
    if (!m_bubble || !m_tail || !screen) return;
    // It speaks of the map: a popup over the map, such as the offer of a download, is answered first, and the tip waits
    // unseen beneath it.
    const bool covered = PopupHost::AnyPopupVisible();
    for (const Ref<RectTransform>& part : {m_bubble, m_tail}) {
        if (part->GetSceneObject()->IsActive() == covered) part->GetSceneObject()->SetActive(!covered);
    }
    constexpr float TailGap = 76;
    constexpr float TailDepth = 16;
    constexpr float Margin = 12;
    const Rect area = screen->LocalRect();
    const Vector2 origin = GetTransform()->LocalPosition();
    const bool toTheLeft = origin.x > area.Center().x;
    const float side = toTheLeft ? -1.f : 1.f;
    m_tail->SetAnchoredPosition({side * TailGap, 0});
    m_tail->SetLocalRotation(toTheLeft ? 90.f : -90.f);
    m_bubble->SetPivot({toTheLeft ? 1.f : 0.f, 0.5f});

    const Rect bubble = m_bubble->LocalRect();
    float y = 0;
    if (origin.y + bubble.YMin() < area.YMin() + Margin) {
        y = area.YMin() + Margin - origin.y - bubble.YMin();
    } else if (origin.y + bubble.YMax() > area.YMax() - Margin) {
        y = area.YMax() - Margin - origin.y - bubble.YMax();
    }
    const Vector2 at{side * (TailGap + TailDepth), y};
    if (Math::Distance(at, m_bubble->AnchoredPosition()) > 0.5f) m_bubble->SetAnchoredPosition(at);
}

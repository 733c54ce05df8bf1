/*
 * Shows the next star chest with its picture, glow and banner, and plays its bounce, shake and
 * tooltips. Setup picks the look by the type of chest: those for snippets and episodes are at
 * hand, while a chapter's is loaded and drawn once it arrives. A handle holds that load until the
 * next Setup or the end of the object. The look drawn last also supplies the name that the info
 * tooltip puts into its text.
 */
#include "meta/map/chapters/UIStarChest.h"

#include <algorithm>

#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "economy/chests/ChestViewConfig.h"
#include "economy/chests/StarChestManager.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "meta/map/chapters/ChapterManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/tooltips/SpeechBubbleTooltip.h"

DESCRIBE(UIStarChest) {
    FIELDS(m_chestSnippet, m_chestEpisode, m_chestChapter, m_bounceScale, m_bounceDuration, m_shakeDistance,
           m_shakeDuration, m_image, m_imageGlow, m_glowAnimation, m_button, m_scroll, m_scrollText, m_scrollAnimation);
    FIELD(m_scrollTextSceneKey).TextId();
    FIELD(m_scrollTextLandKey).TextId();
    FIELD(m_toolTipTextInfoKey).TextId();
    FIELD(m_toolTipTextWelcomeKey).TextId();
    STATE(m_nameLocalizationKey);
    INJECTS(m_starChestManager, m_chapterManager, m_metaGameParameters, m_genericSpriteMapping);
}

void UIStarChest::OnStart() {
    EventManager::Connect(SimpleEvent::SnippetBubbleClicked, this, &UIStarChest::Shake);
    m_button->OnClick().Add(this, &UIStarChest::ShowInfoTooltip);
}

void UIStarChest::Setup(int sagaLevel) {
    // Must come before a new load: assigning over the handle would leave the earlier look with
    // nothing to release it by.
    ReleaseChapterLook();
    switch (m_starChestManager->GetNextChestType(sagaLevel)) {
        case StarChestManager::ChestType::Chapter:
            LoadChapterLook(sagaLevel);
            // The banner does not wait for the picture, which may arrive later.
            SetChapterBanner(sagaLevel);
            break;
        case StarChestManager::ChestType::Episode:
            ShowLook(*m_chestEpisode);
            SetBanner(m_scrollTextSceneKey);
            break;
        case StarChestManager::ChestType::Snippet:
            ShowLook(*m_chestSnippet);
            m_scroll->SetActive(false);
            break;
        case StarChestManager::ChestType::None: break;
    }
}

void UIStarChest::LoadChapterLook(int sagaLevel) {
    m_chestViewHandle = m_starChestManager->GetNextChestViewConfig(sagaLevel);
    m_chestViewHandle.OnCompleted({this, [this] {
                                       const Ref<ChestViewConfig> look = m_chestViewHandle.Result();
                                       ShowLook(look ? *look : *m_chestChapter);
                                   }});
}

void UIStarChest::ReleaseChapterLook() {
    if (m_chestViewHandle.IsValid()) m_chestViewHandle.Release();
}

void UIStarChest::ShowLook(const ChestViewConfig& look) {
    // A look's own sprite wins; the shared mapping serves looks that only name a sprite type.
    m_image->SetSprite(look.sprite ? look.sprite : m_genericSpriteMapping->GetSprite(look.spriteType));
    m_imageGlow->SetSprite(look.spriteGlow);
    m_nameLocalizationKey = look.nameLocalizationKey;
}

// The text is set even when the configuration keeps the banner hidden.
void UIStarChest::SetBanner(const std::string& textId) {
    m_scroll->SetActive(IsScrollEnabled());
    m_scrollText->SetText(textId);
}

// The last chapter's chest opens no new one, and beyond it there is nothing to announce.
void UIStarChest::SetChapterBanner(int sagaLevel) {
    // With 3 chapters, index 1 leaves 1 ahead and announces a new land, index 2 leaves 0 and
    // announces the finale, and index 3, past the end, gives -1 and hides the banner.
    const int chaptersAhead = m_chapterManager->ChaptersAmount() - 1 - m_chapterManager->GetChapterIndex(sagaLevel);
    SetBanner(chaptersAhead > 0 ? m_scrollTextLandKey : "CHAPTER/finale");
    // Has to follow SetBanner, which would switch the banner on again.
    if (chaptersAhead < 0) m_scroll->SetActive(false);
}

bool UIStarChest::IsScrollEnabled() const {
    return m_metaGameParameters->Data().metaFlowConfig.StarBoxDialogEnabled;
}

void UIStarChest::ShowScroll() {
    m_scrollAnimation->Play();
}

Routine UIStarChest::Bounce() {
    m_glowAnimation->Play();
    // Read once, before the first tween, so that both are measured from the resting scale. They
    // run one after the other, so a caller waits for twice the bounce duration.
    const Vector3 scale = GetTransform()->LocalScale();
    co_await Tween::Scale(this, scale * m_bounceScale, m_bounceDuration).Ease(Ease::Punch);
    co_await Tween::Scale(this, scale, m_bounceDuration).Ease(Ease::Punch);
}

// A punch ends where it began.
void UIStarChest::Shake() {
    // During a punch the chest is off its place. Starting another from there would take the
    // shifted x as the resting one and leave the chest displaced.
    if (m_shakeSequence.IsRunning()) return;
    const float x = GetTransform()->LocalPosition().x;
    m_shakeSequence = Tween::MoveLocalX(this, x + m_shakeDistance, m_shakeDuration).Ease(Ease::Punch);
}

void UIStarChest::ShowInfoTooltip() {
    const Ref<SpeechBubbleTooltip> tooltip = ShowTooltip(m_toolTipTextInfoKey);
    if (!tooltip) return;
    tooltip->SetLocalizableArgument("Star Chest", m_nameLocalizationKey);
    // The banner's animation waits for the tooltip to end, so the two do not compete.
    Owner(tooltip).OnEnd(Delegate<>(this, &UIStarChest::ShowScroll));
}

void UIStarChest::ShowWelcomeToolTip() {
    ShowTooltip(m_toolTipTextWelcomeKey);
}

Ref<SpeechBubbleTooltip> UIStarChest::ShowTooltip(const std::string& textId) {
    const Ref<SpeechBubbleTooltip> tooltip = PopupHost::ShowToolTip<SpeechBubbleTooltip>("meta");
    if (tooltip) {
        tooltip->SetText(textId);
        // It hangs under the chest, or under the chapter's banner when that shows, rather than over its words.
        Vector3 place = GetTransform()->Position();
        // Tests the whole hierarchy, since a banner under an inactive parent is not on screen
        // either.
        if (m_scroll->IsActiveInHierarchy()) {
            const auto corners = RectTransform::Of(m_scroll.Get())->WorldCorners();
            // Takes the lower of the two heights: with the chest at 4, a banner edge at 3 moves
            // the tooltip to 3, while an edge at 6 leaves it at 4.
            place.y = std::min(place.y, (corners[0].y + corners[3].y) / 2);
        }
        tooltip->SetPosition(place);
    }
    return tooltip;
}

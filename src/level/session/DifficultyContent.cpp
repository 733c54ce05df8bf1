/*
 * Turns the current saga level into one of three optional looks and paints it onto the images and
 * texts that the caller hands over. The setters first ask GetContentWithDifficulty for a look,
 * which falls back on LevelTag when no tag is given, and leave everything untouched if there is
 * none. Nothing is cached, so a later call follows a change of level, but what is already painted
 * stays until then.
 */
#include "level/session/DifficultyContent.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/build/SceneContainer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "level/model/CoreLevelManager.h"
#include "ui/localization/labels/ILocalizedElement.h"

namespace {

// A missing image or sprite is skipped, so an image keeps the sprite it had before when the look
// leaves that one out.
void SetSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

void SetHeader(const BasicDifficultyAssets& assets, const DifficultyData& look) {
    if (!assets.header) return;
    // A normal level hides the whole header object. The switch works both ways, so a header hidden
    // for a normal level comes back when the same object is dressed for a hard one.
    const bool isShown = look.tag != LevelDifficultyTag::Normal;
    assets.header->GetSceneObject()->SetActive(isShown);
    if (!isShown) return;
    SetSprite(assets.header, look.header);
    if (const auto text = assets.HeaderLocalizedElements()) text->SetText(look.headerKey);
}

} // namespace

Ref<ILocalizedElement> BasicDifficultyAssets::HeaderLocalizedElements() const {
    // Without a header there is nothing to search, so the result is null and the caller has to
    // check it. The search takes in inactive children too.
    if (headerText || !header) return headerText;
    return header->GetComponentInChildren<ILocalizedElement>(Inactive::Include);
}

DESCRIBE(BasicDifficultyAssets) {
    OPTIONAL_FIELDS(background, header, headerText);
}

DESCRIBE(DifficultyAssets) {
    OPTIONAL_FIELDS(wrapper);
    FIELDS(itemContainers, questionTxts);
}

DESCRIBE(DifficultyData) {
    FIELDS(tag, holder, holderTest, textColor);
    FIELD(headerKey).TextId();
    OPTIONAL_FIELDS(header, wrapper, background, playButton);
}

DESCRIBE(DifficultyContent) {
    FIELDS(m_normal, m_hard, m_extreme);
    INJECTS(m_coreProgress, m_coreLevelManager);
}

// The level manager keeps its level type until the next level loads, so that says nothing on the map.
LevelDifficultyTag DifficultyContent::LevelTag() const {
    const bool isInLevel = Scenes::Active().Name() == SceneContainer::LevelSceneName;
    if (isInLevel && m_coreLevelManager->LevelType() == LevelType::SLT) return LevelDifficultyTag::Normal;
    return m_coreLevelManager->GetLevelDifficultyTag(m_coreProgress->CurrentSagaLevel());
}

const DifficultyData* DifficultyContent::GetContentWithDifficulty(LevelDifficultyTag tag) const {
    const auto pointTo = [](const std::optional<DifficultyData>& look) { return look ? &*look : nullptr; };
    // None is resolved first: if LevelTag gives Hard, m_hard is returned, or null when that look
    // is unset. A tag without a case of its own also gives null.
    switch (tag == LevelDifficultyTag::None ? LevelTag() : tag) {
        case LevelDifficultyTag::Normal: return pointTo(m_normal);
        case LevelDifficultyTag::Hard: return pointTo(m_hard);
        case LevelDifficultyTag::Extreme: return pointTo(m_extreme);
        default: return nullptr;
    }
}

void DifficultyContent::SetDifficultyContent(const DifficultyAssets& popup, bool improvement) const {
    const DifficultyData* look = GetContentWithDifficulty();
    if (!look) return;
    SetHeader(popup, *look);
    SetSprite(popup.wrapper, look->wrapper);
    SetSprite(popup.background, look->background);
    // Entries of both lists are used without a null check, unlike the single images above, so each
    // one must be set.
    for (const Ref<Image>& container : popup.itemContainers) {
        container->SetColor(improvement ? look->holderTest : look->holder);
    }
    for (const Ref<ILocalizedElement>& question : popup.questionTxts) {
        question->SetTextColor(look->textColor);
    }
}

Ref<Sprite> DifficultyContent::GetWrapper() const {
    const DifficultyData* look = GetContentWithDifficulty();
    return look ? look->wrapper : nullptr;
}

void DifficultyContent::SetPlayButton(const BasicDifficultyAssets& button) const {
    const DifficultyData* look = GetContentWithDifficulty();
    if (!look) return;
    SetSprite(button.background, look->playButton);
    SetHeader(button, *look);
}

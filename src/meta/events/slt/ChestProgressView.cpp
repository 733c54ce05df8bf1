/*
 * Builds a row of numbered items, one for each set, and plays the mark of the next set to be
 * finished. Init must come first, as it fills the list and stores the progress. Target() then
 * picks one item for both the landing place and the animation, so the two agree.
 */
#include "meta/events/slt/ChestProgressView.h"

#include <string>

#include "core/util/scene/LevelFactories.h"
#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"

DESCRIBE(ChestProgressUIItem) {
    FIELDS(m_completedIcon);
    OPTIONAL_FIELDS(m_numberText);
}

DESCRIBE(ChestProgressView) {
    FIELDS(m_chestIcon, m_chestItemPrefab, m_chestContainer);
    STATE(currentProgress);
    INJECTS(m_sceneObjectFactory);
}

namespace {

constexpr float GrowSeconds = 0.25F;

} // namespace

void ChestProgressUIItem::Init(int number, bool isCompleted) {
    if (m_numberText) {
        m_numberText->SetText(std::to_string(number));
        m_numberText->GetSceneObject()->SetActive(!isCompleted);
    }
    m_completedIcon->SetActive(isCompleted);
}

void ChestProgressUIItem::AnimateCompleted() {
    const Ref<Transform> icon = m_completedIcon->GetTransform();
    // Shrunk before it is activated, so the mark does not show at full size first.
    icon->SetLocalScale(Vector3(0));
    m_completedIcon->SetActive(true);
    // BackOut overshoots the full scale a little and then settles at 1.
    Tween::Scale(icon, 1, GrowSeconds).RealTime().Ease(EaseType::BackOut);
}

void ChestProgressView::Init(int progress, int maxProgress) {
    currentProgress = progress;
    for (int number = 1; number <= maxProgress; ++number) {
        const Ref<ChestProgressUIItem> item =
            m_sceneObjectFactory->Create(m_chestItemPrefab, m_chestContainer->Position(), 0, m_chestContainer)
                ->GetComponent<ChestProgressUIItem>();
        item->Init(number, number <= progress);
        m_chestItems.push_back(item);
    }
    m_chestIcon->GetTransform()->SetAsLastSibling();
}

// A row whose sets are all done has no target: the last mark stands in.
Ref<ChestProgressUIItem> ChestProgressView::Target() const {
    if (m_chestItems.empty()) return {};
    // The progress is a count of finished sets, so as a zero-based index it points at the first
    // unfinished one. With 5 items, progress 2 gives index 2, the item numbered 3; progress 5 is
    // held at index 4, and a negative one at 0.
    return m_chestItems[std::min<std::size_t>(std::max(currentProgress, 0), m_chestItems.size() - 1)];
}

Ref<Transform> ChestProgressView::GetTargetTransform() const {
    const Ref<ChestProgressUIItem> target = Target();
    // With an empty row the view's own transform stands in.
    return target ? target->GetTransform() : GetTransform();
}

void ChestProgressView::SetNextItemCompleted() {
    if (const Ref<ChestProgressUIItem> target = Target()) target->AnimateCompleted();
}

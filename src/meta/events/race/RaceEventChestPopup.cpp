/*
 * Gives the chest popup the skin named in its extra data and hides its outline at the first tap.
 */
#include "meta/events/race/RaceEventChestPopup.h"

#include "core/util/logging/Debug.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(RaceEventChestPopup) {
    FIELDS(m_chestAnimator, m_tapButton);
    OPTIONAL_FIELDS(m_outline);
}

void RaceEventChestPopup::Setup(const PaddockMeta::Reward& reward, Vector2 originPosition, const std::any& extraData) {
    // The pointer form of any_cast gives null instead of throwing, so other or empty data keeps
    // the chest's present skin.
    if (const auto* skin = std::any_cast<std::string>(&extraData)) StartRoutine(SetSkin(m_chestAnimator, *skin));
    ChestPopup::Setup(reward, originPosition, extraData);
    if (m_outline) m_tapButton->Clicks().First().Subscribe(this, [this] { m_outline->SetActive(false); });
}

// The rig may come to life some frames later.
Routine RaceEventChestPopup::SetSkin(Ref<SkeletonGraphicAnimator> animator, std::string skin) {
    co_await Until([animator] { return !animator || animator->HasInitialized(); });
    // The wait also ends when the animator is gone, which has to be told apart before the rig is
    // touched.
    if (!animator) co_return;
    const Ref<RigRenderer> rig = animator->SkeletonGraphic();
    if (!rig || !rig->Player().HasSkin(skin)) {
        Debug::LogError("Couldn't find skin " + skin + " for object " + animator->GetSceneObject()->Name());
        co_return;
    }
    rig->Player().SetSkin(skin);
}

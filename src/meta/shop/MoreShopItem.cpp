/*
 * Starts a button's press animation at once and passes the click on to the owner's callback 0.2
 * seconds later, so that the animation has time to show.
 */
#include "meta/shop/MoreShopItem.h"

#include "engine/animation/animator/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"

namespace {

constexpr float PressSeconds = 0.2f;

} // namespace

DESCRIBE(MoreShopItem) {
    FIELDS(m_purchaseButton, m_blueButtonAnimator);
}

void MoreShopItem::SetData(Delegate<> onClick) {
    m_purchaseButton->Clicks()
        .Do([this] { m_blueButtonAnimator->SetTrigger("Pressed"); })
        .Delay(RealSeconds(PressSeconds))
        .Subscribe(this, [onClick] { onClick(); });
}

/*
 * Places one runner on its track by driving a slider, at once or through a tween, and mirrors the
 * layout on waking where lines read from the right. One slot holds the running tween, and each
 * move and the destruction go through it.
 */
#include "meta/events/race/RaceEventParticipantUIElement.h"

#include <cmath>

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"

namespace {

constexpr float MoveSeconds = 0.25F;

} // namespace

DESCRIBE(RaceEventParticipantUIElement) {
    FIELDS(m_slider, m_playerName, m_playerAvatar);
    OPTIONAL_FIELDS(m_isPlayer);
}

void RaceEventParticipantUIElement::OnAwake() {
    if (!RowLayout::IsRightToLeft()) return;
    const Ref<Transform> lane = m_slider->GetTransform();
    for (const Ref<Transform>& part : GetTransform()->Children())
        RectTransform::Of(part->GetSceneObject())->MirrorAcrossParent();
    for (const Ref<Transform>& part : lane->Children())
        RectTransform::Of(part->GetSceneObject())->MirrorAcrossParent();
    m_slider->SetFillsFromRight(true);
    // The bird looks the way that it runs.
    const Ref<Transform> avatar = m_playerAvatar->GetTransform();
    const Vector3 scale = avatar->LocalScale();
    // Taking the absolute value first gives a negative scale whatever sign the scene held: 1 and
    // -1 both end as -1.
    avatar->SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
}

void RaceEventParticipantUIElement::SetPosition(float position, float maximum, bool animate) {
    m_slider->SetRange(m_slider->MinValue(), maximum);
    if (!animate) {
        // A tween still running would write its next value over the one set here.
        m_animateTween.Clear();
        m_slider->SetValueWithoutNotify(position);
        return;
    }
    // Starts from the slider's present value, so a move that interrupts another goes on from where
    // the runner stands.
    m_animateTween = Tween::Value(this, m_slider->Value(), position, MoveSeconds, [this](float value) {
                         m_slider->SetValueWithoutNotify(value);
                     }).Ease(EaseType::SinusoidalInOut);
}

void RaceEventParticipantUIElement::SetPlayerAvatar(const Ref<Sprite>& sprite) {
    m_playerAvatar->SetSprite(sprite);
}

void RaceEventParticipantUIElement::SetPlayerName(const std::string& name) {
    m_playerName->SetText(name);
}

void RaceEventParticipantUIElement::OnDestroy() {
    m_animateTween.Clear();
}

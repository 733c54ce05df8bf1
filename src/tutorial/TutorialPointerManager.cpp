/*
 * Runs one pointer at a time through a coroutine that places it, fades it in and, with several
 * targets, glides it from one to the next. SetData picks the sequence by the number of targets and
 * Clear ends it. The definition is held by plain pointer and read while the sequence runs, so it
 * must outlive its use here. Its style picks the entry of the pointer container that is Current.
 * Positions are kept as the anchors of the pointer's rectangle, in fractions of the canvas.
 */
#include "tutorial/TutorialPointerManager.h"

#include "core/util/scene/MiscUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

DESCRIBE(TutorialPointerManager::PointerType) {
    FIELDS(Image, Rect);
    OPTIONAL_FIELDS(Animator, Text);
}

DESCRIBE(TutorialPointerManager) {
    type.Field("canvas", &Self::m_canvas);
    type.Field("pointerTypeContainer", &Self::m_pointerTypeContainer);
    STATE(m_currentElementIndex);
}

namespace {

// A sine ease-out over real time, capped at the end.
float EaseAt(float elapsed, float duration) {
    // Without a duration the end is reached at once, which also avoids dividing by zero. Halfway,
    // at 0.1 of 0.2 seconds, the result is sin(pi / 4), about 0.71.
    if (duration <= 0) return 1;
    return std::clamp(std::sin(std::min(elapsed, duration) / duration * std::numbers::pi_v<float> / 2), 0.f, 1.f);
}

} // namespace

Ref<Transform> TutorialPointerManager::PointerType::Root() {
    // The first child is the part that turns and flips, while Rect itself only carries the
    // position. It is looked up once and kept; without a child the result is null, which callers
    // must check.
    if (!m_root && Rect && Rect->ChildCount() > 0) m_root = Rect->Child(0);
    return m_root;
}

TutorialPointerManager::PointerType& TutorialPointerManager::GetPointer(PointerStyleType style) {
    // The container must list the pointers in the order of the enum: Arrow at 0, Hand at 1,
    // Tooltip at 2. A style past its end throws.
    return m_pointerTypeContainer.at(static_cast<std::size_t>(style));
}

void TutorialPointerManager::SetData(ITutorialPointerDefinition& definition) {
    m_pointerDefinition = &definition;
    // The old sequence has to stop first, or two routines would move and fade pointers at once.
    m_updater.Stop();
    // On first, since a sequence measures its words on the screen before it first waits.
    m_canvas->SetEnabled(true);
    const std::size_t targets = definition.GetTargetElements().size();
    if (targets == 1)
        m_updater = StartRoutine(OneTargetSequence());
    else if (targets > 1)
        m_updater = StartRoutine(SeveralTargetsSequence());
}

void TutorialPointerManager::Clear() {
    if (!m_pointerDefinition) return;
    m_updater.Stop();
    // Current reads the definition, so the pointer has to be fetched and hidden before the
    // definition is set to null.
    PointerType& pointer = Current();
    pointer.Image->SetColor(Color{1, 1, 1, 0});
    if (pointer.Animator) pointer.Animator->Stop();
    SetLabelShown(pointer, false);
    m_pointerDefinition = nullptr;
    m_canvas->SetEnabled(false);
}

void TutorialPointerManager::SetCovered(bool covered) {
    // The group's alpha is separate from the canvas's enabled flag, which SetData and Clear use,
    // and from the image's alpha, which the fades use, so covering disturbs neither.
    MiscUtils::GetOrAddComponent<CanvasGroup>(m_canvas->GetSceneObject())->SetAlpha(covered ? 0 : 1);
}

void TutorialPointerManager::SetPointerPosition(Vector3 position, bool keepInScreenBounds) {
    if (!m_pointerDefinition) return;
    if (keepInScreenBounds) {
        // A position of 0.95 is pulled in to 0.88, and one of 0.05 out to 0.12.
        position.x = std::clamp(position.x, 0.12f, 0.88f);
        position.y = std::clamp(position.y, 0.12f, 0.88f);
    }
    // With both anchors on one point, the rectangle keeps its size and only its place changes.
    Current().Rect->SetAnchors({position.x, position.y}, {position.x, position.y});
}

Vector3 TutorialPointerManager::GetPointerPosition() {
    // This gives the place after any clamping, so a glide starts from where the pointer really
    // stands. A definition must be set, since Current reads it.
    const Vector2 anchor = Current().Rect->AnchorMin();
    return {anchor.x, anchor.y, 0};
}

bool TutorialPointerManager::KeepsInBounds() const {
    return m_pointerDefinition->PointerType() == PointerStyleType::Tooltip;
}

Vector3 TutorialPointerManager::TargetPosition(TutorialTargetElement& element) const {
    // A target that is not found reports (-1, -1, 0), so the offset is then added to a place off
    // the screen.
    return element.GetViewportPosition() + m_pointerDefinition->ViewportOffset();
}

Routine TutorialPointerManager::FadeTargetTween(float from, float to) {
    const Ref<Image> image = Current().Image;
    for (float elapsed = 0;; co_await NextFrame()) {
        elapsed += Time::UnscaledDelta();
        // The colour is read afresh on each frame so that only its alpha changes.
        const Color color = image->GetColor();
        image->SetColor(color.WithAlpha(from + (to - from) * EaseAt(elapsed, m_fadeDuration)));
        // The check comes after the colour is set, so the last step lands on the end value even
        // when a long frame overshoots the duration.
        if (elapsed >= m_fadeDuration) break;
    }
}

Routine TutorialPointerManager::MoveToTargetTween(Vector3 from, Vector3 to, float duration, bool keepInScreenBounds) {
    for (float elapsed = 0;; co_await NextFrame()) {
        elapsed += Time::UnscaledDelta();
        // The end point is fixed when the glide begins, so a target that moves meanwhile is not
        // followed. With a duration of 0 the pointer arrives in the first step, without waiting a
        // frame.
        SetPointerPosition(from + (to - from) * EaseAt(elapsed, duration), keepInScreenBounds);
        if (elapsed >= duration) break;
    }
}

// Shows the definition's words, if it has any. One without hides the label, so that it never shows what the one
// before it said.
bool TutorialPointerManager::ShowLabel(PointerType& pointer, ITutorialPointerDefinition& definition) {
    if (!pointer.Text) return false;
    const std::string key = definition.LocalizationKey();
    SetLabelShown(pointer, !key.empty());
    if (key.empty()) return false;
    pointer.Text->SetText(key);
    // True means that there is a label and it has words, so callers can set arguments on it
    // without another check.
    return true;
}

// The label's object goes with it, so that nothing of a hidden label takes room or is proofread.
void TutorialPointerManager::SetLabelShown(PointerType& pointer, bool shown) {
    if (!pointer.Text) return;
    pointer.Text->SetEnabled(shown);
    pointer.Text->GetSceneObject()->SetActive(shown);
}

// The label turns and flips with the pointer, which keeps it clear of the pointer, but reads level on screen.
void TutorialPointerManager::KeepLabelUpright(PointerType& pointer) {
    // The sequences turn the root, not Rect, so taking Rect's rotation levels the label. This must
    // follow the turning of the root.
    if (pointer.Text) pointer.Text->GetTransform()->SetRotation(pointer.Rect->Rotation());
}

// Words that would run off the screen, as beside a button at its edge, stand on the pointer's other side instead.
void TutorialPointerManager::KeepLabelOnScreen(PointerType& pointer) {
    const Ref<Transform> root = pointer.Root();
    if (!pointer.Text || !root) return;
    const Ref<Transform> label = pointer.Text->GetTransform();
    // The authored place is noted once, before the first move, and restored on each call, so a
    // label mirrored for an earlier target is measured from its proper side again.
    if (!pointer.m_labelPosition) pointer.m_labelPosition = label->LocalPosition();
    label->SetLocalPosition(*pointer.m_labelPosition);
    const Ref<RectTransform> screen = RectTransform::Of(m_canvas->GetSceneObject());
    const Ref<RectTransform> box = RectTransform::Of(pointer.Text->GetSceneObject());
    if (!screen || !box) return;
    const auto overhang = [&] {
        // New words and positions reach the rectangles only through layout, so it is flushed
        // before measuring.
        Layout::Flush();
        const Rect within = screen->ScreenRect();
        const Rect words = box->ScreenRect();
        // Only the left and right edges count. On a screen from 0 to 1080, words from 1000 to 1200
        // overhang by 120.
        return std::max(within.x - words.x, 0.f) + std::max(words.x + words.width - (within.x + within.width), 0.f);
    };
    const float authored = overhang();
    if (authored <= 0) return;
    const Vector3 at = label->Position();
    // Mirrors the label across the root's x: with the root at 900, a label at 1000 goes to 800.
    // Its height stays.
    label->SetPosition({2 * root->Position().x - at.x, at.y, at.z});
    // The other side is kept only if it overhangs less; on a tie the label returns to its authored
    // place.
    if (overhang() >= authored) label->SetLocalPosition(*pointer.m_labelPosition);
}

Routine TutorialPointerManager::OneTargetSequence() {
    if (!m_pointerDefinition) co_return;
    ITutorialPointerDefinition& definition = *m_pointerDefinition;
    PointerType& pointer = Current();
    // The image stays transparent through the wait, until the fade brings it in.
    pointer.Image->SetColor(pointer.Image->GetColor().WithAlpha(0));
    SetPointerPosition(TargetPosition(definition.GetTargetElements().front()), KeepsInBounds());
    if (pointer.Animator) pointer.Animator->Play();
    if (ShowLabel(pointer, definition)) {
        const AuthoredArgument argument = definition.Argument();
        if (!argument.name.empty()) {
            // A value with a slash is passed on as a key to be localized, any other as plain text.
            if (argument.value.find('/') != std::string::npos)
                pointer.Text->SetLocalizableArgument(argument.name, argument.value);
            else
                pointer.Text->SetArgument(argument.name, argument.value);
        }
    }
    if (const Ref<Transform> root = pointer.Root()) {
        // Flipped or not as this definition says, whatever the one before it asked.
        Vector3 scale = root->LocalScale();
        // Taking the absolute value first keeps a second flipped definition from turning the
        // pointer back. The label gets the same scale, so under a flipped root the two minus signs
        // cancel and its words are not mirrored.
        scale.x = definition.Flip() ? -std::abs(scale.x) : std::abs(scale.x);
        if (pointer.Text) pointer.Text->GetTransform()->SetLocalScale(scale);
        root->SetLocalScale(scale);
        root->SetLocalRotation(definition.Rotation());
        KeepLabelUpright(pointer);
    }
    // This comes last because the place, words, flip and rotation all decide where the label
    // falls.
    KeepLabelOnScreen(pointer);
    co_await RealSeconds(definition.WaitBeforeSequence());
    co_await FadeTargetTween(0, 1);
}

Routine TutorialPointerManager::SeveralTargetsSequence() {
    if (!m_pointerDefinition) co_return;
    ITutorialPointerDefinition& definition = *m_pointerDefinition;
    PointerType& pointer = Current();
    pointer.Image->SetColor(pointer.Image->GetColor().WithAlpha(0));
    if (pointer.Animator) pointer.Animator->Play();
    if (ShowLabel(pointer, definition)) {
        const AuthoredArgument argument = definition.Argument();
        if (!argument.name.empty()) pointer.Text->SetArgument(argument.name, argument.value);
    }
    if (const Ref<Transform> root = pointer.Root()) {
        root->SetLocalRotation(definition.Rotation());
        KeepLabelUpright(pointer);
    }
    co_await RealSeconds(definition.WaitBeforeSequence());
    std::vector<TutorialTargetElement>& targets = definition.GetTargetElements();
    // Worked out once, so the list must not shrink while the sequence runs. With three targets it
    // is 2, and the glides go to indices 1 and 2.
    const int last = static_cast<int>(targets.size()) - 1;
    // A pass begins again at the first target; the loop normally ends when SetData or Clear stops
    // the routine.
    while (!targets.empty()) {
        m_currentElementIndex = 0;
        SetPointerPosition(TargetPosition(targets.front()), KeepsInBounds());
        KeepLabelOnScreen(pointer);
        co_await FadeTargetTween(0, 1);
        co_await RealSeconds(m_duration);
        co_await RealSeconds(definition.WaitBeforeSequence());
        while (m_currentElementIndex < last) {
            ++m_currentElementIndex;
            // The position is asked for as each glide begins, so a target that has moved since the
            // last pass is found at its new place.
            const Vector3 to = TargetPosition(targets[static_cast<std::size_t>(m_currentElementIndex)]);
            co_await MoveToTargetTween(GetPointerPosition(), to, definition.MoveDuration(), KeepsInBounds());
            co_await RealSeconds(m_duration);
        }
        m_currentElementIndex = last;
        // Without a wait there is no fade-out: the next pass goes straight to the first target and
        // fades in from 0.
        if (definition.WaitBetweenSequences() > 0) {
            co_await FadeTargetTween(1, 0);
            co_await RealSeconds(definition.WaitBetweenSequences());
        }
    }
}

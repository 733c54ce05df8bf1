/*
 * Runs sequences through private copies, one per original, so that tweens and saved states stay
 * out of the shared assets. Play prepares the current copy if it is not yet prepared, releases it
 * and sets m_animating, which turns away further requests until the completion call clears it.
 * Awake may prepare the default sequence without releasing it, to show its first frame.
 */
#include "ui/animation/UIAnimSequencePlayer.h"

#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Transform.h"
#include "ui/animation/UIAnimSequence.h"

DESCRIBE(UIAnimSequencePlayer) {
    OPTIONAL_FIELDS(m_defaultAnimSequence, m_animSequences);
    FIELDS(PlayOnAwake, SetToInitialStateOnAwake, ResetAfterPlay);
    STATE(m_animating);
    type.Method("Play", &UIAnimSequencePlayer::PlayNamed);
}

void UIAnimSequencePlayer::OnAwake() {
    if (PlayOnAwake) {
        Play();
    } else if (SetToInitialStateOnAwake && CurrentAnimSequence()) {
        CurrentAnimSequence()->Prepare(*this);
    }
}

void UIAnimSequencePlayer::OnDestroy() {
    for (const auto& [original, copy] : m_animSequenceInstances) {
        DestroyNow(copy);
    }
}

void UIAnimSequencePlayer::Play() {
    const Ref<UIAnimSequence> sequence = CurrentAnimSequence();
    // A sequence that already waits in its first frame is not prepared again, since that would
    // save the first frame as the state to return to.
    if (!m_animating && sequence && (sequence->IsPrepared() || sequence->Prepare(*this))) {
        m_animating = true;
        sequence->Release({this, &UIAnimSequencePlayer::OnCompleteTheWholeThing}, m_usesRealTime);
    }
}

void UIAnimSequencePlayer::Play(const std::string& name, bool resetAfterPlay) {
    std::vector<Ref<UIAnimSequence>> known = m_animSequences;
    // Added last, so a listed sequence with the same name is found first. It may be null, hence
    // the check in the search.
    known.push_back(m_defaultAnimSequence);
    const auto named =
        std::ranges::find_if(known, [&](const auto& sequence) { return sequence && sequence->Name() == name; });
    if (m_animating || named == known.end()) {
        return;
    }
    // Another sequence that waits in its first frame would hold its elements there for ever.
    const Ref<UIAnimSequence> former = CurrentAnimSequence();
    m_selectedAnimSequence = CopyOf(*named);
    // If the same copy is asked for, it stays prepared and Play just releases it.
    if (former && former != m_selectedAnimSequence && former->IsPrepared()) {
        former->ResetToPreActionState();
    }
    ResetAfterPlay = resetAfterPlay;
    Play();
}

void UIAnimSequencePlayer::PlayFirst() {
    if (!m_animSequences.empty()) {
        Play(m_animSequences.front()->Name(), false);
    }
}

Observable<> UIAnimSequencePlayer::WhenStill() {
    return m_animating ? Streams::FromSignal(onAnimationCompleted).First() : Streams::Just();
}

Ref<Transform> UIAnimSequencePlayer::FindTargetFromPath(const std::string& path) const {
    return path == "." || path == Name() ? Ref(GetTransform()) : GetTransform()->Find(path);
}

Ref<UIAnimSequence> UIAnimSequencePlayer::CurrentAnimSequence() {
    return m_selectedAnimSequence ? m_selectedAnimSequence : CopyOf(m_defaultAnimSequence);
}

Ref<UIAnimSequence> UIAnimSequencePlayer::CopyOf(const Ref<UIAnimSequence>& sequence) {
    if (!sequence) {
        return nullptr;
    }
    // The lookup inserts an empty entry for a new original, and the reference lets the copy be
    // stored straight into it.
    Ref<UIAnimSequence>& copy = m_animSequenceInstances[sequence];
    if (!copy) {
        copy = DataAsset::Copy(sequence);
    }
    return copy;
}

void UIAnimSequencePlayer::OnCompleteTheWholeThing() {
    // Cleared before the signal, so that a handler can start the next run at once. The reset also
    // comes first, so handlers find the elements restored.
    m_animating = false;
    if (ResetAfterPlay) {
        CurrentAnimSequence()->ResetToPreActionState();
    }
    onAnimationCompleted();
}

/*
 * Runs the reveal popups through a shared base. Init chooses what ends the popup, a tap or a
 * timer, and both lead to RevealPopup::Close, which plays the concrete class's sounds before the
 * base popup closes. The subclasses each keep a flag so that those sounds play once, and the
 * snippet popup also keeps a floater aligned with its moon.
 */
#include "meta/map/reveals/RevealPopups.h"

#include "config/parameters/MetaGameParameters.h"
#include "core/util/scene/TransformExtensions.h"
#include "engine/async/Observable.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

#include <utility>

namespace Kestrom::UI {

DESCRIBE(RevealPopup) {
    FIELDS(m_autoCloseDelay, m_button, m_tapHintText);
}

DESCRIBE(ChapterRevealPopup) {}

DESCRIBE(EpisodeRevealPopup) {}

DESCRIBE(SnippetRevealPopup) {
    FIELDS(m_targetMoonTrans, m_moonToFloaterScaleFactor);
}

void RevealPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Whatever still hangs in the floating reward container is destroyed here, so a floater for
    // this popup has to be added after Init.
    TransformExtensions::DestroyChildren(PopupHost::FloatingRewardContainer()->GetTransform());
    const bool waitsForTap = m_metaGameParameters->Data().metaFlowConfig.TapToRevealEnabled;
    m_tapHintText->SetActive(waitsForTap);
    // Either stream asks for the close at most once: First() ends after one tap, and the timer
    // fires after m_autoCloseDelay, 3 seconds unless the field is set otherwise.
    const Observable<> due = waitsForTap ? m_button->Clicks().First() : Streams::Timer(Seconds(m_autoCloseDelay));
    due.Subscribe(this, &RevealPopup::Close);
}

void RevealPopup::PlayAppearAnimation() {
    AudioWrapper::Instance().SetState("Popup", "progression");
    PlaySound("ui_meta_progress_moon_token_focus");
    Super::PlayAppearAnimation();
}

void RevealPopup::Close() {
    // A tap or the timer can come after another caller has begun the close, and must then neither
    // play sounds nor close again.
    if (IsClosing()) return;
    PlayClosingSounds();
    Super::Close();
}

void ChapterRevealPopup::PlayClosingSounds() {
    // The exchange sets the flag and returns its old value: false on the first call, so the sounds
    // play, and true on later ones.
    if (!std::exchange(m_revealSoundPlayed, true)) PlayRevealSound();
}

void ChapterRevealPopup::PlayRevealSound() const {
    PlaySound("ui_meta_progress_moon_key_use");
    PlaySound("ui_meta_progress_moon_key_fly");
    PlaySound("ui_meta_progress_moon_key_fly_end");
}

void EpisodeRevealPopup::PlayClosingSounds() {
    if (!std::exchange(m_tapToUseSoundPlayed, true)) PlayTapToUseSound();
}

void EpisodeRevealPopup::PlayTapToUseSound() const {
    PlaySound("ui_meta_progress_moon_key_use");
    PlaySound("ui_meta_progress_moon_token_fly");
    PlaySound("ui_meta_progress_moon_token_fly_end");
}

void SnippetRevealPopup::PlayClosingSounds() {
    if (!std::exchange(m_tapToUseSoundPlayed, true)) PlayTapToUseSound();
}

void SnippetRevealPopup::PlayTapToUseSound() const {
    PlaySound("ui_meta_progress_moon_key_use");
    PlaySound("ui_meta_progress_moon_token_fly");
}

void SnippetRevealPopup::OnLateFrame() {
    if (!m_floaterTrans) return;
    m_floaterTrans->SetPosition(m_targetMoonTrans->Position());
    m_floaterTrans->SetLocalRotation(m_targetMoonTrans->LocalRotation());
    // With a factor of 2, a moon at local scale 1.5 gives the floater a local scale of 3.
    m_floaterTrans->SetLocalScale(m_targetMoonTrans->LocalScale() * m_moonToFloaterScaleFactor);
}

} // namespace Kestrom::UI

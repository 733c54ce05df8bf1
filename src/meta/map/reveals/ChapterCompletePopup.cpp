/*
 * Plays the chapter celebration as one coroutine that OnAppeared starts. Init hides the title, the
 * bird and the tap hint, and Celebrate brings them back in order, waiting for the egg's animation
 * and then the bird's. m_canBeClosed stays false until the banner is shown, so earlier taps do
 * nothing.
 */
#include "meta/map/reveals/ChapterCompletePopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/keys/Schedule.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/animation/rig/TrackEntry.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float BannerSeconds = 0.1f;

Wait EndOf(const TrackEntryPtr& animation) {
    // The entry is captured by value, because the wait is polled after this function and its
    // reference parameter are gone.
    return Until([animation] { return animation->IsComplete(); });
}

} // namespace

DESCRIBE(ChapterCompletePopup) {
    FIELDS(m_title, m_tapToContinue, m_birdAnimation, m_eggAnimation, m_raysAnimation, m_eggCracks, m_birdParticles);
    METHODS(OnCloseButtonClicked);
}

void ChapterCompletePopup::Init(const ContentTable& content) {
    m_title->SetActive(false);
    m_birdAnimation->GetSceneObject()->SetActive(false);
    m_tapToContinue->SetActive(false);
    Super::Init(content);
    EventManager::Send(Event_PlayStinger("None", "meta_progress_chapter_complete", true, false, 0));
    PlaySound("ui_meta_progress_chapter_complete_egg_appear");
}

void ChapterCompletePopup::OnCloseButtonClicked() {
    if (m_canBeClosed) Close();
}

void ChapterCompletePopup::OnAppeared() {
    Super::OnAppeared();
    StartRoutine(Celebrate());
}

Routine ChapterCompletePopup::Celebrate() {
    const TrackEntryPtr egg = m_eggAnimation->Play("Egg");
    egg->Event.Add(this, [this](TrackEntry&, const TimedEvent& event) {
        // The cracks follow an event inside the egg's animation, so their timing is set there and
        // not here.
        if (event.name == "Cracks") m_eggCracks->SetActive(true);
    });
    PlaySound("ui_meta_progress_chapter_complete_egg_crack");
    co_await EndOf(egg);

    m_birdAnimation->GetSceneObject()->SetActive(true);
    m_birdParticles->SetActive(true);
    PlaySound("ui_meta_progress_chapter_complete_bird");
    m_raysAnimation->PlayQueued("CHapterCompleteRaysStart");
    m_raysAnimation->PlayQueued("CHapterCompleteRaysTwinkle");
    co_await EndOf(m_birdAnimation->Play("Emerge"));

    // Scaled to 0 before it is activated, so the title does not flash at full size before the
    // tween.
    m_title->GetTransform()->SetLocalScale(Vector3(0));
    m_title->SetActive(true);
    PlaySound("ui_meta_progress_chapter_complete_banner");
    Tween::Scale(m_title, 1, BannerSeconds);
    m_tapToContinue->SetActive(true);
    // The tween is not awaited, so a tap can close the popup while the banner is still growing.
    m_canBeClosed = true;
    m_birdAnimation->Play("idle", true);
}

/*
 * Shows the button once the bonus is active and puts a copy of its potion there. OnStart handles a
 * grant that is already present and one that comes later in the same way, and RunFloater sends off
 * the potion that Init made.
 */
#include "level/hud/brewer/BrewerButton.h"

#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "level/hud/brewer/BrewerManager.h"
#include "level/hud/brewer/BrewerPopup.h"
#include "ui/popups/PopupHost.h"

#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"

DESCRIBE(BrewerButton) {
    FIELDS(m_button, m_potionPosition, m_potionRoot);
    INJECTS(m_eventManager, m_sceneObjectFactory);
}

void BrewerButton::OnStart() {
    GetSceneObject()->SetActive(m_eventManager->Active());
    m_button->OnClick().Add([] { PopupHost::GetOpenedPopup<BrewerPopup>(true); });
    // The manager's subject does not repeat past values, so the present one is put in front.
    // First() then lets Init run once at most.
    m_eventManager->ActiveAsObservable()
        .StartWith(m_eventManager->Active())
        .WhereTrue()
        .First()
        .Subscribe(this, &BrewerButton::Init);
}

void BrewerButton::Init() {
    GetSceneObject()->SetActive(true);
    // Without a template the button still shows, and RunFloater completes at once.
    if (const Ref<RewardObjectFloater> potion = m_eventManager->GetFloater()) {
        m_insantiatedFloater = RewardObjectFloater::Spawn(potion->GetSceneObject(), m_potionPosition,
                                                          m_potionPosition->Position(), *m_sceneObjectFactory);
    }
}

Observable<> BrewerButton::RunFloater(Vector3 target) {
    if (!m_eventManager->Active() || !m_insantiatedFloater) return Streams::Just();
    // It replays, so a caller that subscribes after the potion has landed still gets the
    // completion.
    const ReplaySubject<> arrival;
    m_insantiatedFloater->GetTransform()->SetParent(m_potionRoot);
    m_insantiatedFloater->Init(target, {this, [arrival] { arrival.Complete(); }}, true, true);
    return arrival;
}

/*
 * Answers each activated booster with its configured effect: the object is shown, its clip and
 * sound start together, and when the clip's length has passed the object is hidden and
 * BoosterEnded is sent. The clip's length therefore sets when listeners hear of the end.
 */
#include "level/hud/boosters/BoosterEffectsManager.h"

#include "ui/audio/AudioWrapper.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BoosterEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

DESCRIBE(BoosterEffectsManager::BoosterEffectDef) {
    FIELDS(BoosterType, EffectSceneObject);
    FIELD(AudioEvent).Sound();
}

DESCRIBE(BoosterEffectsManager) {
    FIELDS(m_effects);
}

void BoosterEffectsManager::OnStart() {
    EventManager::Connect(this, &BoosterEffectsManager::OnBoosterActivated);
}

void BoosterEffectsManager::OnBoosterActivated(const Event_BoosterActivated& activated) {
    // The first entry of a type wins; later duplicates are never played.
    const auto effect = std::ranges::find(m_effects, activated.boosterType, &BoosterEffectDef::BoosterType);
    if (effect == m_effects.end()) {
        // Without an entry there is only this error, and no BoosterEnded is sent from here.
        return Debug::LogError(
            Format("Booster effect for '{0}' cannot be found in inspector config.", EnumName(activated.boosterType)));
    }
    const Ref<ClipPlayer> player = effect->EffectSceneObject;
    player->GetSceneObject()->SetActive(true);
    player->Play();
    // The callback holds its own reference to the player, so it does not depend on the entry in
    // m_effects.
    After(this, Seconds(player->Length()), [player] {
        player->GetSceneObject()->SetActive(false);
        EventManager::Send(SimpleEvent::BoosterEnded);
    });
    AudioWrapper::Instance().PostEvent(effect->AudioEvent);
}

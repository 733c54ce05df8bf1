/*
 * Sets up the potion pairs on opening, so that each shows exactly one of its two pictures.
 */
#include "level/hud/brewer/BrewerPopup.h"

#include "level/hud/brewer/BrewerManager.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(BrewerPopup::BrewerPotionPair) {
    FIELDS(boosterType, active, inactive);
}

DESCRIBE(BrewerPopup) {
    FIELDS(m_potions);
    INJECTS(m_brewerManager);
}

void BrewerPopup::Init(const ContentTable& content) {
    Super::Init(content);
    for (const BrewerPotionPair& potion : m_potions) {
        // Without a grant the active booster is None, so pairs that name a booster show as
        // inactive.
        const bool isReady = potion.boosterType == m_brewerManager->ActiveBooster();
        potion.active->SetActive(isReady);
        potion.inactive->SetActive(!isReady);
    }
}

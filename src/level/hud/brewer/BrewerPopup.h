#pragma once

#include "config/items/BoosterType.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

#include "engine/inject/Inject.h"

#include <vector>

class BrewerManager;
class SceneObject;

// Explains the brewer's bonus, and shows which of the three potions is ready.
class BrewerPopup : public UI::Popup {
    DESCRIBED(BrewerPopup, UI::Popup)

public:
    struct BrewerPotionPair {
        DESCRIBED(BrewerPotionPair)

        BoosterType boosterType = BoosterType::None;
        Ref<SceneObject> active;
        Ref<SceneObject> inactive;
    };

    void Init(const ContentTable& content) override;

private:
    std::vector<BrewerPotionPair> m_potions;
    Inject<BrewerManager> m_brewerManager;
};

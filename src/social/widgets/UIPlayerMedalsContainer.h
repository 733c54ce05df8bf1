#pragma once

#include "backend/profile/PlayerMedalContainer.h"
#include "social/widgets/DynamicContent.h"

class Label;
class SceneObject;

// A player's gold, silver and bronze medals, each colour's group shown only when there is one of it (or always, with
// m_showZero). Its provider may be named, else it is the nearest among the parents; with none it shows nothing.
class UIPlayerMedalsContainer : public DynamicContent<IPlayerMedals> {
    DESCRIBED(UIPlayerMedalsContainer, DynamicContent<IPlayerMedals>)

public:
    void Initialize() override {}
    void UpdateContent() override;
    // Null hides the widget.
    void UpdateWithContent(const PlayerMedalContainer* medals);

private:
    void Subscribe() override;
    // False when there is nothing to show.
    bool Show(const PlayerMedalContainer* medals);
    void Hide() const;

    Ref<SceneObject> m_selectedProvider;
    Ref<SceneObject> GoldMedalContainer;
    Ref<SceneObject> SilverMedalContainer;
    Ref<SceneObject> BronzeMedalContainer;
    bool m_showZero = false;
    Ref<Label> m_goldMedalsAmount;
    Ref<Label> m_silverMedalsAmount;
    Ref<Label> m_bronzeMedalsAmount;
};

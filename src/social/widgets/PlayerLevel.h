#pragma once

#include "social/widgets/DynamicContent.h"

class Image;
class Label;
class SceneObject;

// A player's level on its little badge, hidden while the level is not known. Its provider may be named, else it is
// the nearest among the parents; with none it shows nothing.
class PlayerLevel : public DynamicContent<IPlayerLevel> {
    DESCRIBED(PlayerLevel, DynamicContent<IPlayerLevel>)

public:
    void Initialize() override;
    void UpdateContent() override;

private:
    void Subscribe() override;
    void OnStart() override;
    void Show(bool shown) const;

    Ref<SceneObject> m_selectedProvider;
    Ref<Label> m_levelText;
    Ref<Image> m_levelBackground;
};

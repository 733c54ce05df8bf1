#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Label;
class SceneObjectFactory;

// One set of the row toward the big chest: its number until it is done, then a mark.
class ChestProgressUIItem : public Behaviour {
    DESCRIBED(ChestProgressUIItem, Behaviour)

public:
    void Init(int number, bool isCompleted);
    // The mark grows in; the number stays as it was.
    void AnimateCompleted();

private:
    Ref<Label> m_numberText;
    Ref<SceneObject> m_completedIcon;
};

// The row of sets toward the big chest, which closes it. Built once per popup.
class ChestProgressView : public Behaviour {
    DESCRIBED(ChestProgressView, Behaviour)

public:
    void Init(int progress, int maxProgress);
    // The first set not done when the row was built, where a finished set's badge lands.
    Ref<Transform> GetTargetTransform() const;
    void SetNextItemCompleted();

private:
    Ref<ChestProgressUIItem> Target() const;

    Ref<SceneObject> m_chestIcon;
    Ref<SceneObject> m_chestItemPrefab;
    Ref<Transform> m_chestContainer;
    std::vector<Ref<ChestProgressUIItem>> m_chestItems;
    int currentProgress = 0;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};

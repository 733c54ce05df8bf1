#pragma once

#include "engine/scene/Behaviour.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"

#include <string>

// Lets the tutorials find a pig, a block or the sling by its key. A level file gives the key to the objects that its
// tutorials name; an object that starts hidden stays findable, so that a tutorial can show it.
class TutorialReferenceItem : public Behaviour,
                              public DataProvider<TutorialReferenceItemData>,
                              public ILevelDataLoaded {
    DESCRIBED(TutorialReferenceItem, Behaviour)

public:
    const std::string& TutorialKey() const { return tutorialKey; }
    bool DisabledOnStart() const { return disabledOnStart; }
    void OnLevelDataLoaded(CoreLevel& level) override;
    void Setup();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ApplyData(const TutorialReferenceItemData& data) override;
    void FillData(TutorialReferenceItemData& data) override;
    void Register();
    void Unregister();

    bool disabledOnStart = false;
    std::string tutorialKey = "uniqueId";
    int _instanceId = 0;
};

#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"

#include <string>

class MaterialComponent;
class Transform;

// Lets a block carry a live event's token, which destroying the block collects.
class CollectableTokenTargetComponent : public LevelObjectComponent,
                                        public IDestroyable,
                                        public DataProvider<CollectableTokenTargetComponentData> {
    DESCRIBED(CollectableTokenTargetComponent, LevelObjectComponent)

public:
    bool CanSpawn() const;
    // Where a token sits, in the world.
    Vector3 Position() const;
    void Activate(const std::string& eventType);
    bool IsActivated() const { return m_activated; }
    const std::string& EventType() const { return m_eventType; }
    // Completes when its token is collected.
    Observable<> DestroyObservable() const { return m_destroySubject; }

    void OnDestroyed() override;
    // For writing a level: the record takes whether the block may carry a token.
    void OnValidate() {
        if (HasData()) RefreshData();
    }

private:
    void ApplyData(const CollectableTokenTargetComponentData& record) override { m_disabled = record.m_disabled; }
    void FillData(CollectableTokenTargetComponentData& record) override { record.m_disabled = m_disabled; }

    // By default the block's own centre.
    Ref<Transform> m_target;
    bool m_disabled = false;
    InjectSibling<MaterialComponent> m_material;

    Subject<> m_destroySubject;
    bool m_activated = false;
    std::string m_eventType;
};

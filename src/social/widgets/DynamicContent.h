#pragma once

#include <stdexcept>
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "social/widgets/ContentProviders.h"

// A widget that draws one aspect of the nearest provider of TProvider among its parents: a chat row's nick, a member's
// medals. It redraws whenever a provider that also offers IDynamicUpdate announces a change.
template <class TProvider>
class DynamicContent : public Behaviour {
    DESCRIBED(DynamicContent, Behaviour)

public:
    void TriggerUpdate() {
        if (Provider) UpdateContent();
    }
    virtual void UpdateContent() = 0;
    virtual void Initialize() = 0;

    // None until the widget has been enabled.
    Ref<TProvider> Provider;

protected:
    // Takes the provider from the parents, and follows its changes.
    virtual void Subscribe() {
        Provider = GetProvider(GetSceneObject());
        if (!Provider) {
            throw std::runtime_error("Could not find content provider " + TypeOf<TProvider>().FullName() +
                                     " in object " + GetSceneObject()->Name());
        }
        Follow();
    }
    // Follows the provider's changes, when it announces them.
    void Follow() {
        m_updater = Provider.template As<IDynamicUpdate>();
        if (m_updater) m_updater->OnContentUpdate().Add(this, &DynamicContent::TriggerUpdate);
    }

    void OnEnable() override {
        Initialize();
        Subscribe();
        // A row that is set up before its widgets wake is drawn all the same.
        TriggerUpdate();
    }
    void OnDisable() override {
        if (m_updater) m_updater->OnContentUpdate().Remove(this, &DynamicContent::TriggerUpdate);
        m_updater = {};
    }

    template <class T>
    Ref<T> GetComponentOrThrow(bool includeChildren) const {
        const Ref<T> found = includeChildren ? GetComponentInChildren<T>(Inactive::Include) : GetComponent<T>();
        if (!found) {
            throw std::runtime_error("No " + TypeOf<T>().FullName() + " component on " + GetTypeInfo().Name() +
                                     ", gameObject " + GetSceneObject()->Name());
        }
        return found;
    }
    static Ref<TProvider> GetProvider(const SceneObject* object) {
        return object ? object->GetComponentInParent<TProvider>(Inactive::Include) : Ref<TProvider>();
    }

private:
    Ref<IDynamicUpdate> m_updater;
};

template <class TProvider>
void DynamicContent<TProvider>::Describe(TypeBuilder<DynamicContent>& /*type*/) {}

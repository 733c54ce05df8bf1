#pragma once

#include "engine/inject/Container.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

// Binds services into a context. It sits beside a SceneContext, or on the root of the template "GlobalContext". A
// scene's installer can have global services injected.
class Installer : public Behaviour {
    DESCRIBED(Installer, Behaviour)

public:
    virtual void InstallBindings(Container& container) = 0;
    // Once every installer beside it has bound its services, before anything is injected.
    virtual void AfterBindings(Container& /*container*/) {}
};

// On a top-level object, gives its scene a container: runs the installers beside it, injects every object of the
// scene before any creation hook, and starts the services after them. The first one of a run installs the global
// context before its own.
class SceneContext : public Component, public ISceneSetup {
    DESCRIBED(SceneContext, Component)

public:
    // Runs the installers of the template "GlobalContext", if there is one, on the global container. Once per run.
    static void InstallGlobal();

    Ref<Container> GetContainer() const { return m_container; }

private:
    void BeforeSceneWakes(Scene& scene) override;
    void AfterSceneWoke() override;

    Ref<Container> m_container;
};

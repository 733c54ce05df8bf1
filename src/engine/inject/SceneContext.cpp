/*
 * Builds the contexts as a scene comes up: the global one once, then the scene's own on top of it.
 * Installers bind, FinishInstall injects, and the start hooks wait until the scene has woken.
 */
#include "engine/inject/SceneContext.h"

#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Scenes.h"

DESCRIBE(Installer) {}

DESCRIBE(SceneContext) {}

namespace {

constexpr const char* GlobalTemplateName = "GlobalContext";

PerRun<bool> s_isGlobalInstalled;

void RunInstallers(const SceneObject& holder, Container& container) {
    const std::vector<Ref<Installer>> installers = holder.GetComponents<Installer>();
    for (const Ref<Installer>& installer : installers) {
        // Filled from what is bound so far: the parent's services and those of the installers
        // before it.
        container.InjectInto(installer);
        installer->InstallBindings(container);
    }
    for (const Ref<Installer>& installer : installers) {
        installer->AfterBindings(container);
    }
}

} // namespace

void SceneContext::InstallGlobal() {
    if (std::exchange(*s_isGlobalInstalled, true)) {
        return;
    }
    if (const Ref<SceneObject> original = AssetLibrary::Find<SceneObject>(GlobalTemplateName)) {
        const Ref<SceneObject> holder = Instantiate(original);
        holder->KeepAcrossScenes();
        RunInstallers(*holder, Container::Global());
    }
    Container::Global().FinishInstall();
}

void SceneContext::BeforeSceneWakes(Scene& scene) {
    // Taken before the installers run, so top-level objects they add are not queued here;
    // InstantiateQueued queues its own copies.
    const std::vector<Ref<SceneObject>> roots = scene.Roots();
    InstallGlobal();
    m_container = Container::Open(&Container::Global(), scene);
    RunInstallers(*GetSceneObject(), *m_container);
    for (const Ref<SceneObject>& root : roots) {
        m_container->QueueForInject(root);
    }
    m_container->FinishInstall();
}

void SceneContext::AfterSceneWoke() {
    // Called for each such scene, but only the first call runs the global hooks.
    Container::Global().Start();
    m_container->Start();
}

#pragma once

#include <map>
#include <memory>
#include <string>
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

struct SceneLoad;

class IScenePreloader {
public:
    virtual ~IScenePreloader() = default;

    // Gets the scene ready without showing it. Does nothing for one that is shown or already on its way.
    virtual void Preload(const std::string& sceneName) = 0;
    // Shows the scene, anew if it is the one shown. Ticks and completes when it is the active one.
    virtual Observable<> Load(const std::string& sceneName) = 0;
};

// Lets the level scene load while the player is still looking at the map.
class ScenePreloader : public Object, public IScenePreloader, public IDisposable {
    DESCRIBED(ScenePreloader, Object)

public:
    void Preload(const std::string& sceneName) override;
    Observable<> Load(const std::string& sceneName) override;
    void Dispose() override;

private:
    struct PendingLoad {
        std::shared_ptr<SceneLoad> operation;
        ReplaySubject<> loaded;
    };

    PendingLoad& LoadScene(const std::string& sceneName, bool allowSceneActivation);
    PendingLoad& PushToDictionary(const std::string& sceneName, std::shared_ptr<SceneLoad> operation);

    std::map<std::string, PendingLoad> m_sceneLoads;
};

#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class AddressableCache;
class ILevelContentManager;

class ILevelAssetPreloader {
public:
    virtual ~ILevelAssetPreloader() = default;
    // Levels count from 1.
    virtual void StartPreload(int levelNumber) = 0;
};

// Starts loading the templates of a level that is about to be played.
class LevelAssetsPreloader : public Object, public ILevelAssetPreloader {
    DESCRIBED(LevelAssetsPreloader, Object)

public:
    void StartPreload(int levelNumber) override;

private:
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<AddressableCache> m_addressableCache;
};

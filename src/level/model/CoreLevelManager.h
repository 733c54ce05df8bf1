/*
 * Joins the level numbers kept by the base class to the service life cycle of IInitializable, and
 * hands loading on to the core manager.
 */
#pragma once

#include <string>

#include "core/services/IInitializable.h"
#include "level/model/CoreLevelManagerBase.h"

class TemplateManager;
namespace CommonCore {
class CoreManagerBase;
}

// The level manager of this game, which also hands out the bird templates.
class CoreLevelManager : public CoreLevelManagerBase, public IInitializable {
    DESCRIBED(CoreLevelManager, CoreLevelManagerBase)

public:
    // The qualified name matters: a plain Init here would call this override again without end.
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override { CoreLevelManagerBase::Init(onInitDone); }
    bool IsInit() const override { return CoreLevelManagerBase::IsInit(); }
    void BeforeReset() override {}
    // Leaves the level's numbers alone; ResetBeforeLoadLevel is what clears them.
    void Reset() override {}

    Ref<::TemplateManager> TemplateManager() const { return m_templateManager; }
    void LoadLevel(int levelNumber, ::LevelType levelType, const std::string& biomeOverride = {});

private:
    Inject<::TemplateManager> m_templateManager;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
};

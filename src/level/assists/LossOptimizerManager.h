#pragma once

#include "backend/session/LoginState.h"
#include "core/services/IInitializable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class SkerryService;
class SkerryServices;

class ILossOptimizerManager {
public:
    virtual ~ILossOptimizerManager() = default;

    // Always above 0.
    virtual std::optional<float> TryGetDamageAddend(const std::string& levelName, int checkpointIndex,
                                                    int birdsLeft) const = 0;
};

// The addend for a checkpoint that is started with few birds left. It comes from two served files, of which the second
// only replaces the first one's addends. While logged out, the device's copies are used. No failure holds up start-up.
class LossOptimizerManager : public Object, public ILossOptimizerManager, public IInitializable {
    DESCRIBED(LossOptimizerManager, Object)

public:
    static constexpr int TIMEOUT_SECONDS = 30;
    static constexpr const char* LOSS_OPTIMIZER_NAME = "lossOptimiser.json";
    static constexpr const char* LOSS_OPTIMIZER_OVERRIDE_NAME = "lossOptimiserOverride.json";

    struct CheckpointConfig {
        DESCRIBED(CheckpointConfig)

        int checkpointNumber = 0;
        // The most birds that may be left.
        int cutOffPoint = 0;
        float initialInstigatorDamage = 0;
    };

    struct LevelConfig {
        DESCRIBED(LevelConfig)

        std::string levelName;
        std::vector<CheckpointConfig> configs;
    };

    struct LossOptimizerConfig {
        DESCRIBED(LossOptimizerConfig)

        std::string levelTag;
        std::vector<LevelConfig> levelConfigs;
    };

    std::optional<float> TryGetDamageAddend(const std::string& levelName, int checkpointIndex,
                                            int birdsLeft) const override;

    bool IsInit() const override { return m_initialized; }
    void Init(InitCallback onInitDone) override;
    void Reset() override;

private:
    // By level name, without ".json".
    using Table = std::map<std::string, LevelConfig>;

    Routine Load(LoginState state, InitCallback onInitDone);
    Routine LoadConfigFromSkerry(std::string fileName, Table* table);
    Routine LoadCachedConfig(std::string fileName, Table* table);
    Routine PopulateDictionary(std::string path, Table* table);
    std::string DeviceCopyOf(const std::string& fileName) const;

    Inject<SkerryServices> m_skerryServices;
    Inject<SkerryService> m_skerryService;
    SubscriptionBag m_disposables;
    SubscriptionSlot m_loadDisposable;
    Table m_config;
    Table m_overrideConfig;
    bool m_initialized = false;
};

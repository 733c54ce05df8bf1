/*
 * Loads two JSON documents into tables keyed by level name, and answers from them which addend a
 * checkpoint gets when few birds are left. Init waits for a login state, which decides whether
 * both files are fetched or taken from the device. The two loads run side by side, each filling
 * its own table through PopulateDictionary. Until that is done the tables are empty and lookups
 * yield nothing.
 */
#include "level/assists/LossOptimizerManager.h"

#include "backend/session/SkerryAssets.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "content/backend/LoginOutcomes.h"
#include "core/util/logging/Debug.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

namespace {

using Manager = LossOptimizerManager;

// Used both when filling the tables and when searching them, so "a.json" and "a" meet under the
// key "a".
std::string KeyOf(const std::string& levelName) {
    return levelName.ends_with(".json") ? Strings::Replace(levelName, ".json", "") : levelName;
}

// The result points into the table and is invalid once the table is refilled. If a checkpoint
// number occurs twice, the first entry wins.
const Manager::CheckpointConfig* TryGetCheckpointConfig(const std::map<std::string, Manager::LevelConfig>& table,
                                                        const std::string& levelName, int checkpointIndex) {
    const auto level = table.find(KeyOf(levelName));
    if (level == table.end()) {
        return nullptr;
    }
    const auto found =
        std::ranges::find(level->second.configs, checkpointIndex, &Manager::CheckpointConfig::checkpointNumber);
    return found == level->second.configs.end() ? nullptr : &*found;
}

// A file that cannot be read is an empty document.
Manager::LossOptimizerConfig ReadDocument(const std::string& path) {
    const std::string text = Files::TryRead(path).value_or("");
    return text.empty() ? Manager::LossOptimizerConfig() : FromJsonText<Manager::LossOptimizerConfig>(text);
}

} // namespace

DESCRIBE(LossOptimizerManager::CheckpointConfig) {
    type.Field("checkpoint_number", &Self::checkpointNumber).Field("cut_off_point", &Self::cutOffPoint);
    type.Field("initial_instigator_damage", &Self::initialInstigatorDamage);
}

DESCRIBE(LossOptimizerManager::LevelConfig) {
    type.Field("level_name", &Self::levelName).Field("configs", &Self::configs);
}

DESCRIBE(LossOptimizerManager::LossOptimizerConfig) {
    type.Field("level_tag", &Self::levelTag).Field("loss_optimiser_configs", &Self::levelConfigs);
}

DESCRIBE(LossOptimizerManager) {
    INJECTS(m_skerryServices, m_skerryService);
}

std::optional<float> LossOptimizerManager::TryGetDamageAddend(const std::string& levelName, int checkpointIndex,
                                                              int birdsLeft) const {
    const CheckpointConfig* entry = TryGetCheckpointConfig(m_config, levelName, checkpointIndex);
    // The limit is inclusive: with a cut-off of 2, a player with 2 birds left gets the addend and
    // one with 3 does not.
    if (!entry || birdsLeft > entry->cutOffPoint) {
        return std::nullopt;
    }
    // The override is consulted after the main entry has matched, and its own cut-off is ignored.
    // A main addend of 5 with an override of 8 gives 8; an override of 0 switches the addend off.
    const CheckpointConfig* replacement = TryGetCheckpointConfig(m_overrideConfig, levelName, checkpointIndex);
    const float damageAddend = (replacement ? replacement : entry)->initialInstigatorDamage;
    return damageAddend > 0 ? std::optional(damageAddend) : std::nullopt;
}

void LossOptimizerManager::Init(InitCallback onInitDone) {
    LoginOutcomes::UntilLoggedIn(*m_skerryService).Subscribe(m_disposables, [this, onInitDone](LoginState state) {
        m_loadDisposable.Clear();
        m_loadDisposable = Load(state, onInitDone).Start(this);
    });
}

void LossOptimizerManager::Reset() {
    m_disposables.Clear();
    m_loadDisposable.Clear();
}

Routine LossOptimizerManager::Load(LoginState state, InitCallback onInitDone) {
    // Chosen once, so both files take the same route.
    const auto load = state == LoginState::LoggedIn ? &Manager::LoadConfigFromSkerry : &Manager::LoadCachedConfig;
    try {
        co_await WhenAll((this->*load)(LOSS_OPTIMIZER_NAME, &m_config),
                         (this->*load)(LOSS_OPTIMIZER_OVERRIDE_NAME, &m_overrideConfig))
            .Timeout(RealSeconds(TIMEOUT_SECONDS));
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    // Reached after a failed or timed-out load too, so whoever waits for the callback goes on with
    // whatever the tables hold.
    m_initialized = true;
    onInitDone(GetTypeInfo());
}

Routine LossOptimizerManager::LoadConfigFromSkerry(std::string fileName, Table* table) {
    // The role is told by the table's address, not by the file name.
    const bool isOverride = table == &m_overrideConfig;
    std::string path;
    try {
        const SkerryAssets::Paths paths = co_await m_skerryServices->SkerryAssets()->LoadAsset(fileName);
        path = paths.at(fileName);
    } catch (const SkerryAssets::SkerryAssetsException& failure) {
        // A missing override is an ordinary state and goes unlogged.
        if (!isOverride && failure.ErrorCode == Skerry::Assets::ErrorCode::ErrorAssetNotFound) {
            Debug::LogException(failure);
        }
        path = DeviceCopyOf(fileName);
    } catch (const std::exception&) {
        path = isOverride ? DeviceCopyOf(fileName) : "";
    }
    // C++ allows no co_await inside a catch block, so the handlers above just pick a path.
    co_await PopulateDictionary(path, table);
}

Routine LossOptimizerManager::LoadCachedConfig(std::string fileName, Table* table) {
    // Without a device copy the table keeps its contents, whereas PopulateDictionary would clear
    // it.
    if (const std::string path = DeviceCopyOf(fileName); !path.empty()) {
        co_await PopulateDictionary(path, table);
    }
}

Routine LossOptimizerManager::PopulateDictionary(std::string path, Table* table) {
    LossOptimizerConfig document;
    try {
        // The worker reads and parses; the table is not touched until the result is back.
        document = co_await WorkerPool::Run([path] { return ReadDocument(path); });
    } catch (const JsonError& failure) {
        Debug::LogException(failure);
    }
    // Also runs after a parse error, so a malformed document leaves an empty table instead of old
    // entries.
    table->clear();
    for (const LevelConfig& level : document.levelConfigs) {
        // Keeps the first of two levels that share a key.
        table->try_emplace(KeyOf(level.levelName), level);
    }
}

std::string LossOptimizerManager::DeviceCopyOf(const std::string& fileName) const {
    const Ref<SkerryAssets> assets = m_skerryServices->SkerryAssets();
    return assets && assets->Assets() ? assets->Assets()->Get(fileName).value_or("") : "";
}

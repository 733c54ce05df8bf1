#pragma once

#include <map>
#include <string>
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class IUserPrefs;

// Named switches of the level's systems. A persistent one is kept in the player's save file.
class Feature : public Object, public IStartable {
    DESCRIBED(Feature, Object)

public:
    static constexpr const char* RubberBandSystem = "RubberBandSystem";
    static constexpr const char* RandomizationSystem = "RandomizationSystem";
    static constexpr const char* GrumbleMeter = "GrumbleMeter";
    static constexpr const char* MovesConsume = "MovesConsume";
    static constexpr const char* CheerSystem = "CheerSystem";

    void OnContextStart() override;

    // A name that is no switch counts as on.
    bool IsEnabled(const std::string& name) const;
    void SetFlag(const std::string& name, bool enabled, bool persistent = false);

private:
    // The switches, and each one's default, in the same order.
    static constexpr const char* m_featureArray[] = {RubberBandSystem, RandomizationSystem, GrumbleMeter, MovesConsume,
                                                     CheerSystem};
    static constexpr bool s_enabledDefaultValuesArray[] = {false, false, true, true, true};

    Inject<IUserPrefs> m_userPrefs;
    std::map<std::string, bool> m_featureFlags;
};

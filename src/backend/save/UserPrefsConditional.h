#pragma once

#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class UserPrefs;

// Shows its children, or its own object, according to a saved value. It looks again whenever the prefs are saved.
class UserPrefsConditional : public Behaviour {
    DESCRIBED(UserPrefsConditional, Behaviour)

public:
    // With NA it is enough that the key is there.
    enum class Condition { NA, EnableIfTrue, DisableIfTrue };
    friend ENUM_NAMES(Condition, NA, EnableIfTrue, DisableIfTrue);

    void UpdateVisibility();

private:
    void OnStart() override;
    bool ShouldShow() const;

    Inject<UserPrefs> m_userPrefs;
    std::string m_key;
    std::string m_value;
    Condition m_match = Condition::NA;
    bool ToggleSelf = false;
};

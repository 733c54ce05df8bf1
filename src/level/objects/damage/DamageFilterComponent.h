#pragma once

#include "level/model/LevelObjectComponent.h"

#include <string>
#include <vector>

class LevelObject;

// Refuses the damage of attackers that carry a level component of one of the named classes.
class DamageFilterComponent : public LevelObjectComponent {
    DESCRIBED(DamageFilterComponent, LevelObjectComponent)

public:
    bool ShouldReceiveDamageFrom(const LevelObject* toCheck) const;

private:
    std::vector<std::string> m_filteredComponents;
};

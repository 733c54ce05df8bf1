#pragma once

// For components whose numbers, look or sound follow their object's material.
class IMaterialPropertiesChanged {
public:
    virtual ~IMaterialPropertiesChanged() = default;
    virtual void OnMaterialPropertiesChanged() = 0;
};

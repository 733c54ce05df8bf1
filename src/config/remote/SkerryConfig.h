#pragma once

#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/base/Json.h"

// The base of the data assets that a section of the app configuration can replace.
class SkerryConfig : public DisposableDataAsset {
    DESCRIBED(SkerryConfig, DisposableDataAsset)

public:
    // The names of its rule on the backend, and of its section in the document.
    virtual std::string RuleName() const = 0;
    virtual std::string ConfigName() const = 0;

    // The current data, as a section.
    virtual Json ConfigData() const = 0;
    // Both throw JsonError for a section that is not this asset's record.
    virtual void SetConfigData(const Json& section) = 0;
    virtual void CheckData(const Json& section) const = 0;
};

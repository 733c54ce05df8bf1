#pragma once

#include <stdexcept>

// Thrown for an asset, archive or catalog that is missing or damaged.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

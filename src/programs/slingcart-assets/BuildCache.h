#pragma once

#include "programs/slingcart-assets/Content.h"

#include <functional>
#include <string>
#include <string_view>

// Keeps the results of slow work under a hash of what went into it. It lives in the user's cache folder, so every
// checkout shares it. Safe to use from several threads and processes at once.
class BuildCache {
public:
    explicit BuildCache(std::string folder) : m_folder(std::move(folder)) {}

    static std::string DefaultFolder();

    // Calls `make` only when nothing is kept for the key. The key must hold every input, and a version to raise when
    // the code that makes the result changes.
    Content Get(std::string_view key, const std::function<std::string()>& make) const;

    // Forgets what has not been asked for in a long time. Looks at most once a day.
    void Prune() const;

private:
    std::string m_folder;
};

#pragma once

#include "engine/scene/DataAsset.h"
#include "ui/localization/LocalizationKey.h"

// The names and colours of the birds, in the order in which they unlock.
class MetaGameDatabase : public DataAsset {
    DESCRIBED(MetaGameDatabase, DataAsset)

public:
    // As a text's markup takes them.
    const std::vector<std::string>& UnlockBirdsColors() const { return m_unlockBirdsColors; }
    const std::vector<LocalizationKey>& UnlockBirdsNames() const { return m_unlockBirdsNames; }
    std::string GetLocalizedBirdName(int bird) const;

private:
    std::vector<std::string> m_unlockBirdsColors;
    std::vector<LocalizationKey> m_unlockBirdsNames;
};

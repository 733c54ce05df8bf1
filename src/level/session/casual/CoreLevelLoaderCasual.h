#pragma once

#include <memory>
#include <string>

#include "level/session/CoreEnums.h"

// A set of levels, as far as the debug panels show it.
struct LevelsMetaFile {
    std::string tag = "none";
};

namespace CommonCore {

class CoreLevelContentBase {
public:
    virtual ~CoreLevelContentBase() = default;

    virtual CoreEnums::Level::LevelContentType ContentType() const = 0;
    virtual const ::LevelsMetaFile& LevelsMetaFile() const = 0;
};

// The level loader that our casual games have in common. This game's levels come through ILevelContentManager instead.
class CoreLevelLoaderBase {
public:
    virtual ~CoreLevelLoaderBase() = default;

    virtual const CoreLevelContentBase& CurrentLevelContent() const = 0;
    virtual int TotalLevelCount() const = 0;
    virtual std::string LoadLevelJsonByNumber(int levelNumber) const = 0;
    // 12 for "LevelPack12.zip", and 0 for a name without a number.
    virtual int ParseNumberFromLevelPackName(const std::string& name) const = 0;
};

} // namespace CommonCore

class LevelContentCasual : public CommonCore::CoreLevelContentBase {
public:
    CoreEnums::Level::LevelContentType ContentType() const override {
        return CoreEnums::Level::LevelContentType::BuiltIn;
    }
    const ::LevelsMetaFile& LevelsMetaFile() const override { return m_metaFile; }

private:
    ::LevelsMetaFile m_metaFile;
};

// It has a hundred levels, all empty.
class CoreLevelLoaderCasual : public CommonCore::CoreLevelLoaderBase {
public:
    static constexpr std::string_view LEVEL_PACK_PREFIX = "LevelPack";

    const CommonCore::CoreLevelContentBase& CurrentLevelContent() const override { return m_levelContent; }
    int TotalLevelCount() const override { return 100; }
    std::string LoadLevelJsonByNumber(int) const override { return "{}"; }
    int ParseNumberFromLevelPackName(const std::string& name) const override;

private:
    LevelContentCasual m_levelContent;
};

/*
 * Separates what a level loader offers from a minimal implementation of it. CoreLevelLoaderBase
 * finds levels and parses them, and the CoreLevelContentBase it currently holds describes the set
 * they come from. The casual pair implements both with fixed answers: many calls ignore their
 * arguments, and the state kept is the content pointer in the loader and a flag, a meta file and a
 * level list in the content.
 */
#pragma once

#include <memory>
#include <string>

#include "core/util/rules/CoreEnums.h"

// Only shared pointers to these two are passed here, for which a declaration is enough.
class CoreLevelDataBase;
class LevelList;

// A set of levels, as far as the debug panels show it.
struct LevelsMetaFile {
    std::string tag = "none";
};

namespace CommonCore {

class CoreLevelContentBase {
public:
    virtual ~CoreLevelContentBase() = default;

    virtual CoreEnums::Level::LevelContentType ContentType() const = 0;
    virtual bool ProcessingAssets() const = 0;
    virtual void SetProcessingAssets(bool processing) = 0;
    // The leading :: picks the struct, since within this class the plain name means this method.
    virtual const ::LevelsMetaFile& LevelsMetaFile() const = 0;
    virtual void SetLevelsMetaFile(::LevelsMetaFile metaFile) = 0;
    virtual bool LoadLevelListFromJson(const std::string& json) = 0;
    // None until a list is given.
    virtual const std::shared_ptr<::LevelList>& LevelList() const = 0;
    virtual void SetLevelList(std::shared_ptr<::LevelList> list) = 0;
    virtual std::string ContentPath() const = 0;
    virtual void SetMetaData(const std::string& json) = 0;
    virtual void AddLevel(int levelIndex, const std::string& levelName) = 0;
    virtual bool HasLevelByNumber(int levelNumber) const = 0;
    virtual bool MapLevelToLevelPack(const std::string& levelName, int packIndex) = 0;
};

// The level loader that our casual games have in common. This game's levels come through ILevelContentManager instead.
class CoreLevelLoaderBase {
public:
    virtual ~CoreLevelLoaderBase() = default;

    // None when content of another kind was given.
    virtual const std::shared_ptr<CoreLevelContentBase>& CurrentLevelContent() const = 0;
    virtual void SetCurrentLevelContent(std::shared_ptr<CoreLevelContentBase> content) = 0;
    virtual int TotalLevelCount() const = 0;
    virtual std::string LoadLevelJsonByNumber(int levelNumber) const = 0;
    virtual std::string LoadLevelJsonByName(const std::string& fullName) const = 0;
    virtual std::shared_ptr<CoreLevelDataBase> LoadLevelDataFromJson(const std::string& json) const = 0;
    virtual std::string CompressJson(const std::string& json) const = 0;
    virtual void AddNewContentPath(CoreEnums::Level::LevelContentType type, const std::string& path,
                                   bool asDefault) = 0;
    virtual bool SetCurrentContent(CoreEnums::Level::LevelContentType type) = 0;
    // 12 for "LevelPack12.zip", and 0 for a name without a number.
    virtual int ParseNumberFromLevelPackName(const std::string& name) const = 0;
};

} // namespace CommonCore

class LevelContentCasual : public CommonCore::CoreLevelContentBase {
public:
    CoreEnums::Level::LevelContentType ContentType() const override {
        return CoreEnums::Level::LevelContentType::BuiltIn;
    }
    bool ProcessingAssets() const override { return m_processingAssets; }
    void SetProcessingAssets(bool processing) override { m_processingAssets = processing; }
    const ::LevelsMetaFile& LevelsMetaFile() const override { return m_metaFile; }
    void SetLevelsMetaFile(::LevelsMetaFile metaFile) override { m_metaFile = std::move(metaFile); }
    // Reports success without reading the JSON, so LevelList stays whatever SetLevelList last
    // gave.
    bool LoadLevelListFromJson(const std::string&) override { return true; }
    const std::shared_ptr<::LevelList>& LevelList() const override { return m_levelList; }
    void SetLevelList(std::shared_ptr<::LevelList> list) override { m_levelList = std::move(list); }
    std::string ContentPath() const override { return {}; }
    void SetMetaData(const std::string&) override {}
    void AddLevel(int, const std::string&) override {}
    // AddLevel keeps nothing, so this is false for added levels too.
    bool HasLevelByNumber(int) const override { return false; }
    bool MapLevelToLevelPack(const std::string&, int) override { return true; }

private:
    bool m_processingAssets = false;
    ::LevelsMetaFile m_metaFile;
    std::shared_ptr<::LevelList> m_levelList;
};

// It has a hundred levels, all empty.
class CoreLevelLoaderCasual : public CommonCore::CoreLevelLoaderBase {
public:
    static constexpr std::string_view LEVEL_PACK_PREFIX = "LevelPack";

    const std::shared_ptr<CommonCore::CoreLevelContentBase>& CurrentLevelContent() const override {
        return m_levelContent;
    }
    // Only content of the casual kind is kept.
    void SetCurrentLevelContent(std::shared_ptr<CommonCore::CoreLevelContentBase> content) override;
    // The count is fixed and not tied to the content held.
    int TotalLevelCount() const override { return 100; }
    // The number is not checked: 0 or 500 gives the same empty object as 1.
    std::string LoadLevelJsonByNumber(int) const override { return "{}"; }
    // Goes through the lookup by number, so both ways give the same JSON.
    std::string LoadLevelJsonByName(const std::string&) const override { return LoadLevelJsonByNumber(1); }
    // The result is null for any JSON, including the "{}" from above, so callers have to test it.
    std::shared_ptr<CoreLevelDataBase> LoadLevelDataFromJson(const std::string&) const override { return nullptr; }
    // Nothing is compressed, so the text can be read back as it is.
    std::string CompressJson(const std::string& json) const override { return json; }
    void AddNewContentPath(CoreEnums::Level::LevelContentType, const std::string&, bool) override {}
    // Answers true for each type but leaves m_levelContent alone; SetCurrentLevelContent is what
    // replaces it.
    bool SetCurrentContent(CoreEnums::Level::LevelContentType) override { return true; }
    int ParseNumberFromLevelPackName(const std::string& name) const override;

private:
    // A loader starts with empty content, so CurrentLevelContent is null only after content of
    // another kind, or null, was set.
    std::shared_ptr<CommonCore::CoreLevelContentBase> m_levelContent = std::make_shared<LevelContentCasual>();
};

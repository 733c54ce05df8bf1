#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/rules/LevelDifficulty.h"
#include "engine/base/Color.h"
#include "engine/inject/Inject.h"
#include "engine/scene/DataAsset.h"

class ICoreLevelManager;
class ICoreProgressBase;
class ILocalizedElement;
class Image;
class Sprite;

// Something that shows a level's difficulty tag: a background, and a header with its text.
class IDifficultyTag {
public:
    virtual ~IDifficultyTag() = default;
    virtual Ref<Image> Background() const = 0;
    virtual Ref<Image> HeaderImage() const = 0;
    virtual Ref<ILocalizedElement> HeaderText() const = 0;
};

// A popup that also shows the tag on a wrapper, item holders and question texts.
class IDifficultyPopup : public IDifficultyTag {
public:
    virtual Ref<Image> Wrapper() const = 0;
    virtual std::vector<Ref<Image>> ItemContainers() const = 0;
    virtual std::vector<Ref<ILocalizedElement>> QuestionTxt() const = 0;
};

// The parts of a button that show a level's difficulty. Any of them may be left out.
struct BasicDifficultyAssets {
    DESCRIBED(BasicDifficultyAssets)

    static BasicDifficultyAssets Convert(const IDifficultyTag& tag) {
        return {tag.Background(), tag.HeaderImage(), tag.HeaderText()};
    }
    // The authored header text, else the first text below the header.
    Ref<ILocalizedElement> HeaderLocalizedElements() const;

    Ref<Image> background;
    Ref<Image> header;
    Ref<ILocalizedElement> headerText;
};

// Those of a popup.
struct DifficultyAssets : BasicDifficultyAssets {
    DESCRIBED(DifficultyAssets, BasicDifficultyAssets)

    Ref<Image> wrapper;
    std::vector<Ref<Image>> itemContainers;
    std::vector<Ref<ILocalizedElement>> questionTxts;
};

// The look of one difficulty tag.
struct DifficultyData {
    DESCRIBED(DifficultyData)

    LevelDifficultyTag tag = LevelDifficultyTag::Normal;
    Ref<Sprite> header;
    Ref<Sprite> wrapper;
    Ref<Sprite> background;
    Color holder;
    // In place of `holder` in the improved layout of the fail screens.
    Color holderTest;
    std::string headerKey;
    Color textColor;
    Ref<Sprite> playButton;
};

// Dresses buttons and popups for the difficulty of the current saga level.
class IDifficultyContent {
public:
    virtual ~IDifficultyContent() = default;
    // None stands for the current level's tag. Null when there is no such look.
    virtual const DifficultyData* GetContentWithDifficulty(LevelDifficultyTag tag = LevelDifficultyTag::None) const = 0;
    virtual void SetDifficultyContent(const DifficultyAssets& popup, bool improvement = false) const = 0;
    virtual Ref<Sprite> GetWrapper() const = 0;
    virtual void SetPlayButton(const BasicDifficultyAssets& button) const = 0;
};

class DifficultyContent : public DataAsset, public IDifficultyContent {
    DESCRIBED(DifficultyContent, DataAsset)

public:
    LevelDifficultyTag LevelTag() const;
    const DifficultyData* GetContentWithDifficulty(LevelDifficultyTag tag = LevelDifficultyTag::None) const override;
    void SetDifficultyContent(const DifficultyAssets& popup, bool improvement = false) const override;
    Ref<Sprite> GetWrapper() const override;
    void SetPlayButton(const BasicDifficultyAssets& button) const override;

private:
    std::optional<DifficultyData> m_normal;
    std::optional<DifficultyData> m_hard;
    std::optional<DifficultyData> m_extreme;
    Inject<ICoreProgressBase> m_coreProgress;
    Inject<ICoreLevelManager> m_coreLevelManager;
};

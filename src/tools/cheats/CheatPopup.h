#pragma once

#include "core/util/random/RangeFloat.h"
#include "tools/bots/LevelBotData.h"
#include "ui/popups/Popup.h"

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

class AssetDownloadCache;
class Button;
class GameEvent;
class CoreLevel;
class ILevelContentManager;
class IUserPrefs;
class Label;
class LevelBotDataManager;
class RectTransform;
class TabSystem;
class TextInput;
class Toggle;

// The testers' menu: pages of controls behind tabs, each page building its own into a grid of two columns.
class CheatPopup : public UI::Popup {
    DESCRIBED(CheatPopup, UI::Popup)

public:
    bool SupportsLocalizationScreenshots() const override { return false; }
    void Init(const ContentTable& content) override;
    // Raises the event that opens the log console, and closes.
    void OpenDebugLog();
    Ref<IPopupHost> PopupHost() const { return m_host; }

private:
    Ref<::TabSystem> TabSystem;
    Ref<GameEvent> openDebugLogEvent;
};

// Opens the testers' menu from a control of the testers' tools.
class OpenCheats : public Behaviour {
    DESCRIBED(OpenCheats, Behaviour)

public:
    void Open();
};

// Asks for two ranges of two numbers; what is not a number reads as 0.
class RangeInputPopup : public UI::Popup {
    DESCRIBED(RangeInputPopup, UI::Popup)

public:
    bool SupportsLocalizationScreenshots() const override { return false; }
    void Setup(const std::string& title, const std::string& caption1, const std::string& caption2, RangeFloat xRange,
               RangeFloat yRange);
    std::pair<RangeFloat, RangeFloat> GetRangeValues() const;
    static RangeFloat ParseFloat(const std::string& min, const std::string& max);

private:
    Ref<Label> m_titleText;
    Ref<Label> m_caption1;
    Ref<Label> m_caption2;
    Ref<TextInput> m_min1;
    Ref<TextInput> m_max1;
    Ref<TextInput> m_min2;
    Ref<TextInput> m_max2;
};

// A page of the testers' menu. It copies its controls from the widget templates into its content, two narrow ones to a
// row, and a wide one on a row of its own.
class BaseCheatTab : public Behaviour {
    DESCRIBED(BaseCheatTab, Behaviour)

public:
    void Initialize();
    virtual void CreateWidgets() {}

    Ref<Button> AddButton(const std::string& label, std::function<void()> onClick);
    Ref<TextInput> AddInputText(const std::string& text, int width, std::function<void(const std::string&)> onSubmit);
    Ref<Toggle> AddToggle(const std::string& label, bool isOn, std::function<void(bool)> onChange);
    Ref<Label> AddWideInfoLabel(const std::string& text, int width, int height);
    static void SetLabel(const SceneObject& object, const std::string& text);
    void SetRowAndColumnPosition(int row, int column);
    void ClosePopup();
    // Puts the menu on the default layer, under what it opens, and says which layer it was on; none without the menu.
    std::optional<std::string> MovePopupToDefaultSortingLayer();
    void MovePopupToCustomSortingLayer(const std::string& layer);

    const std::string ButtonName = "Button";
    const std::string InputTextField = "InputText";
    const std::string BigInfoLabelName = "WideInfoLabel";

protected:
    Ref<SceneObject> Copy(const std::string& templateName);
    void SetPosition(const Ref<SceneObject>& object, int blockWidth, int blockHeight);
    void AdjustScrollView();

    Ref<Transform> WidgetTemplates;
    Ref<Transform> ContentRoot;
    float UnitWidth = 350;
    float UnitHeight = 100;
    int MaxColumns = 2;
    Ref<CheatPopup> parentPopup;
    Inject<IUserPrefs> m_userPrefs;
    int m_currentRow = 0;
    int m_currentColumn = 0;
};

// The level bot's settings, as the bot reads them at its next start.
class LevelBotCheatTab : public BaseCheatTab {
    DESCRIBED(LevelBotCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;
    std::string GetInfoLabelContent() const;

private:
    void Refresh();
    // Asks for a whole number from 1 to 99 and hands it on.
    void AskForValue(const std::string& title, int value, std::function<void(int)> onValue);

    Inject<LevelBotDataManager> m_levelBotDataManager;
    LevelBotClientConfig m_config;
    Ref<Label> m_infoLabel;
    int m_botTypeIndex = 0;
};

namespace CommonCore {
class CoreManagerBase;
}

// The levels: what the one being played is. Its list of levels, a button each that plays the level at once, is
// filled only by a caller of GenerateLevelList.
class CoreLevelsCheatTab : public BaseCheatTab {
    DESCRIBED(CoreLevelsCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;
    std::string GetInfoLabelContent() const;
    void GenerateLevelList(const std::vector<std::string>& levels);
    void ClearList();

private:
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<AssetDownloadCache> m_assetDownloadCacher;
    Ref<Label> m_coreLevelInfoLabel;
    Ref<CoreLevel> m_oneTapLevel;
    std::vector<Ref<Button>> m_spawnedButtons;
};

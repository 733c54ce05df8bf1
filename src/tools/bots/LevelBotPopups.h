#pragma once

#include "tools/bots/LevelBotData.h"

#include "ui/popups/Popup.h"

#include "engine/inject/Inject.h"

#include <string>
#include <vector>

class ILevelBotManager;
class Image;
class Label;
class LevelBotDataManager;
class Sprite;
class TextInput;
class Toggle;

// The bot's banner: which bot plays, its state and speed. On the map it tells whether the bot plays one level or its
// list; in a level it starts and stops the bot and changes its speed.
class LevelBotPopup : public UI::Popup {
    DESCRIBED(LevelBotPopup, UI::Popup)

public:
    struct TypeItem {
        DESCRIBED(TypeItem)
        ::BotType BotType = ::BotType::Random;
        Ref<Sprite> Sprite;
    };

    bool SupportsLocalizationScreenshots() const override { return false; }
    void Setup(::BotType type);
    void SetStateText(BotState state);
    void RefreshType(::BotType type);
    void SetupMeta(BotPlayMode mode, ::BotType type);
    void SetupIngame(::BotType type);
    void RefreshStartStopButton();
    // Shows a mark for two seconds of real time.
    void ExtraMovesAdded();
    void OnClickCycleTimeScale();
    void OnClickSetStartStop();

private:
    void DeactivateExtraMovesImage();
    void ShowTimeScale();
    // The banner stays while the bot is in use: the back key does not close it.
    void BackButtonPress() override {}

    std::vector<TypeItem> m_typeConfig;
    Ref<Label> m_stateText;
    Ref<Label> m_typeText;
    Ref<Label> m_timeScaleText;
    Ref<Image> m_typeImage;
    Ref<SceneObject> m_extraMovesImage;
    Ref<Transform> m_bannerContent;
    Ref<Transform> m_metaPosition;
    Ref<Transform> m_ingamePosition;
    Ref<SceneObject> m_playModeBanner;
    Ref<SceneObject> m_singleLevelText;
    Ref<SceneObject> m_levelListText;
    Ref<SceneObject> m_timeScaleButton;
    Ref<SceneObject> m_startStopButton;
    Ref<SceneObject> m_playIcon;
    Ref<SceneObject> m_pauseIcon;
    Inject<ILevelBotManager> m_levelBotManager;
};

// A page of text: the level lists of the bot's configuration, or the names among them that no level has.
class LevelListPopup : public UI::Popup {
    DESCRIBED(LevelListPopup, UI::Popup)

public:
    bool SupportsLocalizationScreenshots() const override { return false; }
    void ShowSkerryLevelList();
    void ShowOmittedLevels(const std::vector<std::string>& names);

private:
    Ref<Label> m_title;
    Ref<Label> m_body;
    Inject<LevelBotDataManager> m_dataManager;
};

// One booster that the bot may use: whether, and how likely in percent.
class UILevelBotBooster : public Behaviour {
    DESCRIBED(UILevelBotBooster, Behaviour)

public:
    ::BoosterType BoosterType() const { return m_boosterType; }
    void Setup(LevelBotBoosterConfigItem& item);
    void OnToggle();
    void OnValueEntered();

private:
    ::BoosterType m_boosterType = ::BoosterType::None;
    Ref<Image> m_icon;
    Ref<Toggle> m_toggle;
    Ref<TextInput> m_input;
    LevelBotBoosterConfigItem* m_item = nullptr;
};

// Edits the boosters that the bot may use; the items change in place.
class LevelBotBoosterPopup : public UI::Popup {
    DESCRIBED(LevelBotBoosterPopup, UI::Popup)

public:
    void Setup(std::vector<LevelBotBoosterConfigItem> data);
    const std::vector<LevelBotBoosterConfigItem>& GetData() const { return m_data; }

private:
    std::vector<Ref<UILevelBotBooster>> m_rows;
    std::vector<LevelBotBoosterConfigItem> m_data;
};

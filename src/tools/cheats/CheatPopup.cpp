/*
 * Builds the testers' cheat popup from templates and links its controls to the game's managers.
 * Init initialises the tabs below the popup, and each tab fills itself in CreateWidgets through
 * the Add helpers, which copy a template, wire its handler and put it in the next free cell of a
 * two-column grid. The helpers share the row and column counters, so the order of calls is the
 * layout. The bot tab keeps a config that it replaces with what the data manager returns; the
 * levels tab reports on the running level and lists levels to load.
 */
#include "tools/cheats/CheatPopup.h"

#include "config/build/SceneContainer.h"
#include "content/downloads/AssetDownloadCache.h"
#include "core/events/assets/GameEvent.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/rules/LevelType.h"
#include "level/assists/IInstigatorDamageAddendSetter.h"
#include "level/model/CoreLevel.h"
#include "level/model/CoreLevelLoader.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/randomization/CoreLevelExtraMovesManager.h"
#include "level/model/randomization/CoreLevelRandomizationManager.h"
#include "social/teams/TabSystem.h"
#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotPopups.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/InputValuePopup.h"

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"

#include <algorithm>
#include <charconv>

DESCRIBE(CheatPopup) {
    FIELDS(TabSystem);
    OPTIONAL_FIELDS(openDebugLogEvent);
    METHODS(OpenDebugLog);
}
DESCRIBE(OpenCheats) {
    METHODS(Open);
}
DESCRIBE(RangeInputPopup) {
    FIELDS(m_titleText, m_caption1, m_caption2, m_min1, m_max1, m_min2, m_max2);
}
DESCRIBE(BaseCheatTab) {
    FIELDS(WidgetTemplates, ContentRoot, parentPopup);
    OPTIONAL_FIELDS(UnitWidth, UnitHeight, MaxColumns);
    INJECTS(m_userPrefs);
    STATE(m_currentRow, m_currentColumn);
}
DESCRIBE(LevelBotCheatTab) {
    INJECTS(m_levelBotDataManager);
}
DESCRIBE(CoreLevelsCheatTab) {
    INJECTS(m_levelContentManager, m_coreManager, m_assetDownloadCacher);
}

void CheatPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Inactive tabs are included, so a page that is hidden when the popup opens has its widgets by
    // the time it is selected.
    for (const Ref<BaseCheatTab>& tab : GetComponentsInChildren<BaseCheatTab>(Inactive::Include))
        tab->Initialize();
    SetButtonsInteractable(true);
    // In a level, the page about levels comes first.
    if (Scenes::Active().Name() == SceneContainer::LevelSceneName && TabSystem)
        After(this, NextFrame(), [this] { TabSystem->SelectTabByIndex(1); });
}

void CheatPopup::OpenDebugLog() {
    // The event is an optional field; without it the call just closes the popup.
    if (openDebugLogEvent) openDebugLogEvent->Raise(this);
    Close();
}

void OpenCheats::Open() {
    PopupHost::Show<CheatPopup>();
}

// Fills the four fields with the current ranges, so a popup closed without edits hands back what
// it was given, as far as the printed text keeps the digits.
void RangeInputPopup::Setup(const std::string& title, const std::string& caption1, const std::string& caption2,
                            RangeFloat xRange, RangeFloat yRange) {
    m_titleText->SetText(title);
    m_caption1->SetText(caption1);
    m_caption2->SetText(caption2);
    m_min1->SetText(Format("{0}", xRange.Min));
    m_max1->SetText(Format("{0}", xRange.Max));
    m_min2->SetText(Format("{0}", yRange.Min));
    m_max2->SetText(Format("{0}", yRange.Max));
}

// The pair keeps Setup's order: the first range belongs to caption1, the second to caption2.
std::pair<RangeFloat, RangeFloat> RangeInputPopup::GetRangeValues() const {
    return {ParseFloat(m_min1->Text(), m_max1->Text()), ParseFloat(m_min2->Text(), m_max2->Text())};
}

RangeFloat RangeInputPopup::ParseFloat(const std::string& min, const std::string& max) {
    const auto number = [](const std::string& text) {
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be a number. "1.5" gives 1.5, but an empty field, "1.5x" or "1.5 "
        // gives 0, because parsing fails or stops before the end.
        return error == std::errc() && end == text.data() + text.size() ? value : 0.f;
    };
    return {number(min), number(max)};
}

void BaseCheatTab::Initialize() {
    CreateWidgets();
    // SetPosition moves the row on only once both columns are filled, so a last row with a single
    // control isn't counted yet. The extra row makes room for it; after a full row it leaves a
    // blank one at the bottom.
    ++m_currentRow;
    AdjustScrollView();
}

// Looks only at the direct children of WidgetTemplates and takes the first with exactly this name.
// Null means that no widget was made, and the Add helpers then return before SetPosition, so no
// cell is used up.
Ref<SceneObject> BaseCheatTab::Copy(const std::string& templateName) {
    if (!WidgetTemplates || !ContentRoot) return nullptr;
    for (const Ref<Transform>& child : WidgetTemplates->Children()) {
        if (child->GetSceneObject()->Name() != templateName) continue;
        const Ref<SceneObject> copy = Instantiate(child->GetSceneObject(), ContentRoot.Get());
        // The copy is switched on itself, so the templates can be kept inactive and out of sight.
        copy->SetActive(true);
        return copy;
    }
    return nullptr;
}

// Rows go down the page from its top; a wide control starts a row of its own.
void BaseCheatTab::SetPosition(const Ref<SceneObject>& object, int blockWidth, int blockHeight) {
    const Ref<RectTransform> rect = RectTransform::Of(object.Get());
    // Anchor and pivot are both the top centre of the content, so x is measured from the middle
    // and y runs negative down the page.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({UnitWidth * static_cast<float>(blockWidth), UnitHeight * static_cast<float>(blockHeight)});
    if (blockWidth >= 2) {
        // A wide control can't share a row. If the left cell is already taken, the right one stays
        // empty and the control goes one row down.
        if (m_currentColumn == 1) {
            ++m_currentRow;
            m_currentColumn = 0;
        }
        rect->SetAnchoredPosition({0, -UnitHeight * static_cast<float>(m_currentRow)});
        m_currentRow += blockHeight;
        return;
    }
    // Half a unit to either side puts two one-unit controls edge to edge: with a UnitWidth of 200,
    // the centres are at -100 and 100, and the controls cover -200 to 0 and 0 to 200.
    const float x = m_currentColumn == 0 ? -UnitWidth / 2 : UnitWidth / 2;
    rect->SetAnchoredPosition({x, -UnitHeight * static_cast<float>(m_currentRow)});
    // The row advances after the right-hand control, and by that control's height, so two controls
    // in one row should be equally high.
    if (++m_currentColumn == 2) {
        m_currentRow += blockHeight;
        m_currentColumn = 0;
    }
}

void BaseCheatTab::AdjustScrollView() {
    // Sets the scrolled content's height from the rows used so far. It has to run after the
    // widgets are placed, which is why Initialize calls it last.
    if (const Ref<RectTransform> content = RectTransform::Of(ContentRoot.Get()))
        content->SetSizeDelta({0, UnitHeight * static_cast<float>(m_currentRow)});
}

void BaseCheatTab::SetLabel(const SceneObject& object, const std::string& text) {
    if (const Ref<Label> label = object.GetComponentInChildren<Label>()) label->SetText(text);
}

Ref<Button> BaseCheatTab::AddButton(const std::string& label, std::function<void()> onClick) {
    const Ref<SceneObject> copy = Copy(ButtonName);
    if (!copy) return nullptr;
    // The label joins the template's name, so that copies of one template can be told apart in the
    // scene.
    copy->SetName(copy->Name() + " " + label);
    const Ref<Button> button = copy->GetComponent<Button>();
    button->SetInteractable(true);
    SetLabel(*copy, label);
    button->OnClick().Add(this, std::move(onClick));
    SetPosition(copy, 1, 1);
    return button;
}

Ref<TextInput> BaseCheatTab::AddInputText(const std::string& text, int width,
                                          std::function<void(const std::string&)> onSubmit) {
    const Ref<SceneObject> copy = Copy(InputTextField);
    if (!copy) return nullptr;
    const Ref<TextInput> input = copy->GetComponentInChildren<TextInput>();
    // The starting text is set before the handler is attached, so filling the field can't reach
    // onSubmit.
    input->SetText(text);
    input->Submitted().Add(this, std::move(onSubmit));
    SetPosition(copy, width, 1);
    return input;
}

Ref<Toggle> BaseCheatTab::AddToggle(const std::string& label, bool isOn, std::function<void(bool)> onChange) {
    const Ref<SceneObject> copy = Copy("Toggle");
    if (!copy) return nullptr;
    copy->SetName(copy->Name() + " " + label);
    const Ref<Toggle> toggle = copy->GetComponentInChildren<Toggle>();
    // Shows the stored state without raising a change; otherwise building the page could write the
    // setting back through onChange.
    toggle->SetOnWithoutNotify(isOn);
    toggle->ValueChanged().Add(this, std::move(onChange));
    SetLabel(*copy, label);
    SetPosition(copy, 1, 1);
    return toggle;
}

// Height counts rows: a label of 2 by 4 fills four full rows and moves the next control below
// them.
Ref<Label> BaseCheatTab::AddWideInfoLabel(const std::string& text, int width, int height) {
    const Ref<SceneObject> copy = Copy(BigInfoLabelName);
    if (!copy) return nullptr;
    const Ref<Label> label = copy->GetComponentInChildren<Label>();
    label->SetText(text);
    SetPosition(copy, width, height);
    return label;
}

// Moves the cell that the next widget takes. Widgets already placed stay where they are.
void BaseCheatTab::SetRowAndColumnPosition(int row, int column) {
    m_currentRow = row;
    m_currentColumn = column;
}

void BaseCheatTab::ClosePopup() {
    if (parentPopup) parentPopup->Close();
}

// Returns the layer that the popup was on, for the caller to hand to MovePopupToCustomSortingLayer
// later; nullopt means there is no popup to move back.
std::optional<std::string> BaseCheatTab::MovePopupToDefaultSortingLayer() {
    if (!parentPopup) return std::nullopt;
    const Ref<Canvas> canvas = parentPopup->GetComponent<Canvas>();
    // Read before the change below, or the caller would get the default layer back.
    std::string previous = canvas->SortingLayerName();
    canvas->SetSortingLayer(SortingLayers::Default);
    return previous;
}

void BaseCheatTab::MovePopupToCustomSortingLayer(const std::string& layer) {
    if (parentPopup) parentPopup->GetComponent<Canvas>()->SetSortingLayer(layer);
}

void LevelBotCheatTab::CreateWidgets() {
    LevelBotDataManager& bot = *m_levelBotDataManager;
    // The label and the toggles below start from this config, so it has to be fetched first.
    m_config = bot.GetClientConfig();
    m_botTypeIndex = static_cast<int>(bot.BotType());
    m_infoLabel = AddWideInfoLabel(GetInfoLabelContent(), 2, 2);
    // The toggle handlers store the returned config but don't call Refresh, because the info label
    // prints none of the toggled values.
    AddToggle("Use bot", m_config.InUse, [this](bool on) { m_config = m_levelBotDataManager->SetInUse(on); });
    AddToggle("Use custom move count", m_config.UseCustomMoveCount,
              [this](bool on) { m_config = m_levelBotDataManager->SetUseCustomMoveCount(on); });
    AddToggle("Play level list", m_config.UseLevelListToPlay,
              [this](bool on) { m_config = m_levelBotDataManager->SetLevelListPlay(on); });
    AddToggle("Send logs", m_config.SendLogs, [this](bool on) { m_config = m_levelBotDataManager->SetSendLogs(on); });
    AddToggle("Add extra moves automatically", m_config.UseAutomaticExtraMoves,
              [this](bool on) { m_config = m_levelBotDataManager->SetUseAutomaticExtraMovesAddition(on); });
    AddButton("Change type", [this] {
        // Steps through the types and wraps: with three of them, index 2 becomes (2 + 1) % 3 = 0.
        // The cast below relies on the enum's values running from 0 without gaps.
        m_botTypeIndex = (m_botTypeIndex + 1) % static_cast<int>(NamesOfEnum(BotType{}).Entries().size());
        m_config = m_levelBotDataManager->SetType(static_cast<BotType>(m_botTypeIndex));
        Refresh();
    });
    AddButton("Change play speed", [this] {
        m_config = m_levelBotDataManager->SetTimeScale();
        Refresh();
    });
    AddButton("Set moves per level", [this] {
        AskForValue("Set moves", m_config.MoveCount,
                    [this](int value) { m_config = m_levelBotDataManager->SetMoveCount(value); });
    });
    AddButton("Set automatic move count addition", [this] {
        AskForValue("Set moves", m_config.AutomaticMoveCount,
                    [this](int value) { m_config = m_levelBotDataManager->SetAutomaticMoveCountAddition(value); });
    });
    AddButton("Set turns limit", [this] {
        AskForValue("Set limit", m_config.TurnsLimit,
                    [this](int value) { m_config = m_levelBotDataManager->SetTurnsLimit(value); });
    });
    AddButton("Set random launch values", [this] {
        const Ref<RangeInputPopup> popup = PopupHost::Show<RangeInputPopup>();
        if (!popup) return;
        const auto [x, y] = m_levelBotDataManager->LaunchRanges();
        popup->Setup("Enter ranges", "X launch range", "Y launch range", x, y);
        // The ranges are read when the popup closes, with no separate step to confirm them. A
        // field that isn't a number by then is stored as 0.
        popup->onClose.push_back({this, [this, popup] {
                                      if (!popup) return;
                                      const auto [newX, newY] = popup->GetRangeValues();
                                      m_config = m_levelBotDataManager->SetLaunchRanges(newX, newY);
                                      Refresh();
                                  }});
    });
    AddButton("Setup boosters", [this] {
        const Ref<LevelBotBoosterPopup> popup = PopupHost::Show<LevelBotBoosterPopup>();
        if (!popup) return;
        popup->Setup(m_levelBotDataManager->Boosters());
        popup->onClose.push_back({this, [this, popup] {
                                      if (!popup) return;
                                      // The new config has to be in m_config before Refresh, since
                                      // the label is written from it.
                                      m_config = m_levelBotDataManager->SetBoosterData(popup->GetData());
                                      Refresh();
                                  }});
    });
    AddButton("Clear data", [this] {
        m_config = m_levelBotDataManager->ClearConfig();
        Refresh();
    });
    AddButton("Show level list", [] {
        if (const Ref<LevelListPopup> popup = PopupHost::Show<LevelListPopup>()) popup->ShowSkerryLevelList();
    });
}

void LevelBotCheatTab::Refresh() {
    if (m_infoLabel) m_infoLabel->SetText(GetInfoLabelContent());
}

// Shared by the three buttons that ask for a whole number. It returns at once; the value arrives
// later, when the popup closes.
void LevelBotCheatTab::AskForValue(const std::string& title, int value, std::function<void(int)> onValue) {
    const Ref<InputValuePopup> popup = PopupHost::Show<InputValuePopup>();
    if (!popup) return;
    popup->Setup(value);
    popup->SetTitle(title);
    // onValue is moved into the handler because this call is long over when the popup closes.
    popup->onClose.push_back({this, [this, popup, onValue = std::move(onValue)] {
                                  // An empty field counts as no answer, and the old value stays.
                                  if (!popup || popup->GetValue().empty()) return;
                                  const int entered = popup->GetIntValue();
                                  if (entered <= 0) return;
                                  // Entries are kept to 1 to 99: 150 is stored as 99, while 0 or
                                  // -3 is dropped above without a change.
                                  onValue(std::min(entered, 99));
                                  Refresh();
                              }});
}

// Reads only m_config, so a change shows once the handler has stored the returned config and
// called Refresh.
std::string LevelBotCheatTab::GetInfoLabelContent() const {
    const auto [x, y] = m_config.GetLaunchRanges();
    std::string boosters;
    for (const LevelBotBoosterConfigItem& booster : m_config.Boosters) {
        if (booster.InUse) boosters += std::string(EnumName(booster.BoosterType)) + "   ";
    }
    return Format("Bot type: {0}\n", EnumName(m_config.BotType)) + Format("Moves count: {0}\n", m_config.MoveCount) +
           Format("Random X launch range: {0} - {1}\n", x.Min, x.Max) +
           Format("Random Y launch range: {0} - {1}\n", y.Min, y.Max) +
           Format("Automatic move count: {0}\n", m_config.AutomaticMoveCount) +
           Format("Current time scale: {0}\n", m_config.TimeScale) + "Boosters in use: " + boosters;
}

void CoreLevelsCheatTab::CreateWidgets() {
    // Found before the label is made, because the label's text is read from it. Outside a level it
    // is null and the text is empty.
    m_oneTapLevel = Scenes::FindComponent<CoreLevel>();
    m_coreLevelInfoLabel = AddWideInfoLabel(GetInfoLabelContent(), 2, 4);
    m_spawnedButtons.clear();
}

std::string CoreLevelsCheatTab::GetInfoLabelContent() const {
    if (!m_levelContentManager) return "MISSING REFERENCES TO MANAGERS";
    if (!m_oneTapLevel) return {};
    std::string name = m_oneTapLevel->CurrentLevelName();
    // The number is looked up by the full name, before the ending is cut off for display.
    const int number = m_levelContentManager->GetLevelNumber(name);
    // Drops the five characters of ".json": "forest_12.json" becomes "forest_12".
    if (name.ends_with(".json")) name.resize(name.size() - 5);
    std::string text = Format("Current Level Number: {0}\n", number) + Format("Current Level Loaded: {0}\n", name);

    // The assists' addends are left blank while the level has no loader, or its loader no setter.
    const Ref<CoreLevelLoader> loader = m_oneTapLevel->LevelLoader();
    const Ref<IInstigatorDamageAddendSetter> setter = loader ? loader->InstigatorDamageAddendSetter() : nullptr;
    // Calls read only when there is a setter, so the readers passed in below can use their
    // reference without a check.
    const auto addend = [&setter](auto read) { return setter ? Format("{0:F3}", read(*setter)) : std::string(); };
    text += Format("Current fine tuner addend: {0}\n",
                   addend([](const IInstigatorDamageAddendSetter& s) { return s.AssignedAddends().fineTunerAddend; }));
    text += Format("Current safety net addend: {0}\n",
                   addend([](const IInstigatorDamageAddendSetter& s) { return s.AssignedAddends().safetyNetAddend; }));
    text += Format("Current loss optimizer addend: {0}\n",
                   addend([](const IInstigatorDamageAddendSetter& s) { return s.CurrentLossOptimizerAddend(); }));

    const Ref<CoreLevelExtraMovesManager> extraMoves = m_oneTapLevel->CoreLevelExtraMovesManager();
    const Ref<CoreLevelRandomizationManager> randomization = m_oneTapLevel->CoreLevelRandomizationManager();
    // Without this manager its lines are left out altogether, unlike the addends, which keep their
    // captions.
    if (extraMoves) {
        text += Format("Rubberband system mode: {0}\n", static_cast<int>(extraMoves->SelectedMode()));
        text += Format("Extra moves spawned in Level: {0}\n", extraMoves->TotalExtraMovesSpawnedInLevel());
    }
    const int checkpoints = static_cast<int>(m_oneTapLevel->CheckpointInstances().size());
    // Checkpoints are printed by index, so the first one is "Chp 0".
    for (int index = 0; index < checkpoints; ++index) {
        if (randomization) {
            // The placeholders are swapped: the count is argument 0 and the index argument 1.
            // Three boxes at index 2 give "Chp 2. Mystery Box spawned: 3".
            text += Format("Chp {1}. Mystery Box spawned: {0}\n",
                           randomization->GetSpawnedMysteryBlocksPerCheckpoint(index), index);
        }
        if (extraMoves) {
            text += Format("Chp {1}. Extra moves spawned: {0}\n", extraMoves->GetSpawnedExtraMovesPerCheckpoint(index),
                           index);
        }
    }
    return text;
}

// Each plays its level as a saga level, without asking to download.
void CoreLevelsCheatTab::GenerateLevelList(const std::vector<std::string>& levels) {
    // Buttons go on from the current cell, so a second list is added below the first unless
    // ClearList runs in between.
    for (const std::string& level : levels) {
        const int number = m_levelContentManager->GetLevelNumber(level);
        std::string name = level;
        if (name.ends_with(".json")) name.resize(name.size() - 5);
        const std::string label =
            Format("{0}. {1} {2} ({3})", number, name, EnumName(m_levelContentManager->GetLevelDifficultyTag(number)),
                   static_cast<int>(m_levelContentManager->GetLevelDifficulty(number)));
        // The handler captures the number, not the name, so a click needs no further lookup.
        const Ref<Button> button = AddButton(label, [this, number] {
            // Consent is set before the load is requested, so it is already in place when loading
            // begins.
            m_assetDownloadCacher->SetDownloadConsent(true);
            if (m_coreManager) m_coreManager->LoadLevel(number, LevelType::Saga);
            ClosePopup();
        });
        // Only buttons that were really made are remembered, for ClearList to remove.
        if (button) m_spawnedButtons.push_back(button);
    }
}

void CoreLevelsCheatTab::ClearList() {
    // Row 5 is where the list starts on a new page: the info label takes rows 0 to 3, which leaves
    // the counter at 4, and Initialize adds one. If the label's height changes, this number has to
    // change with it.
    SetRowAndColumnPosition(5, 0);
    for (const Ref<Button>& button : m_spawnedButtons) {
        // Only the list's own buttons are destroyed; the info label isn't among them and stays.
        if (button) Destroy(button->GetSceneObject());
    }
    // Emptied so that the next call doesn't go over buttons already destroyed.
    m_spawnedButtons.clear();
}

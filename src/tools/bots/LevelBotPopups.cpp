/*
 * Shows the bot's banner, text pages about its level lists, and the editor for its boosters. A
 * click on the banner goes to the bot manager first, and the banner then redraws from the
 * manager's answers, as it keeps no speed or running state of its own. SetupMeta and SetupIngame
 * switch the same banner between its map and level layouts. The booster popup owns the edited
 * items, while its rows hold pointers into them and write each change straight through.
 */
#include "tools/bots/LevelBotPopups.h"

#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotManager.h"

#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

DESCRIBE(LevelBotPopup::TypeItem) {
    FIELDS(BotType, Sprite);
}
DESCRIBE(LevelBotPopup) {
    FIELDS(m_typeConfig, m_stateText, m_typeText, m_timeScaleText, m_typeImage, m_extraMovesImage, m_bannerContent,
           m_metaPosition, m_ingamePosition, m_playModeBanner, m_singleLevelText, m_levelListText, m_timeScaleButton,
           m_startStopButton, m_playIcon, m_pauseIcon);
    METHODS(OnClickCycleTimeScale, OnClickSetStartStop);
    INJECTS(m_levelBotManager);
}
DESCRIBE(LevelListPopup) {
    FIELDS(m_title, m_body);
    INJECTS(m_dataManager);
}
DESCRIBE(UILevelBotBooster) {
    FIELDS(m_boosterType, m_icon, m_toggle, m_input);
    METHODS(OnToggle, OnValueEntered);
}
DESCRIBE(LevelBotBoosterPopup) {
    FIELDS(m_rows);
}

namespace {

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string Speed(float scale) {
    // A whole speed is printed as an integer, so 2.0 shows as "x2", while 1.5 keeps its fraction.
    return std::floor(scale) == scale ? Format("x{0}", static_cast<int>(scale)) : Format("x{0}", scale);
}

} // namespace

void LevelBotPopup::Setup(::BotType type) {
    SetStateText(BotState::Standby);
    RefreshType(type);
}

void LevelBotPopup::SetStateText(BotState state) {
    m_stateText->SetText(LowerCase(std::string(EnumName(state))));
}

void LevelBotPopup::RefreshType(::BotType type) {
    // The first entry for the type wins. A type without an entry gets no sprite, but its name is
    // still shown.
    const auto item = std::ranges::find(m_typeConfig, type, &TypeItem::BotType);
    m_typeImage->SetSprite(item != m_typeConfig.end() ? item->Sprite : nullptr);
    m_typeText->SetText(std::string(EnumName(type)));
    // Hides a mark left from before, so that it does not carry over into another layout.
    m_extraMovesImage->SetActive(false);
    ShowTimeScale();
}

void LevelBotPopup::ShowTimeScale() {
    m_timeScaleText->SetText(Speed(m_levelBotManager->CurrentTimeScale()));
}

void LevelBotPopup::SetupMeta(BotPlayMode mode, ::BotType type) {
    m_playModeBanner->SetActive(true);
    // The speed and start/stop buttons belong to play inside a level, so the map layout hides
    // them.
    m_timeScaleButton->SetActive(false);
    m_startStopButton->SetActive(false);
    m_bannerContent->SetPosition(m_metaPosition->Position());
    m_singleLevelText->SetActive(mode == BotPlayMode::SingleLevel);
    m_levelListText->SetActive(mode == BotPlayMode::LevelList);
    RefreshType(type);
}

void LevelBotPopup::SetupIngame(::BotType type) {
    m_playModeBanner->SetActive(false);
    m_timeScaleButton->SetActive(true);
    m_startStopButton->SetActive(true);
    m_bannerContent->SetPosition(m_ingamePosition->Position());
    RefreshType(type);
    // Comes last and overwrites the state text from the manager's flag; a caller that wants
    // another text must set it afterwards.
    RefreshStartStopButton();
}

void LevelBotPopup::RefreshStartStopButton() {
    const bool active = m_levelBotManager->IsActive();
    // The icon shows what a click will do, pause while the bot runs and play while it stands,
    // whereas the text tells the present state.
    m_pauseIcon->SetActive(active);
    m_playIcon->SetActive(!active);
    SetStateText(active ? BotState::Playing : BotState::Paused);
}

void LevelBotPopup::ExtraMovesAdded() {
    m_extraMovesImage->SetActive(true);
    // Real seconds keep the mark readable at any game speed; at speed 5, two seconds of game time
    // would pass in 0.4 real seconds.
    After(this, RealSeconds(2), [this] { DeactivateExtraMovesImage(); });
}

void LevelBotPopup::DeactivateExtraMovesImage() {
    m_extraMovesImage->SetActive(false);
}

void LevelBotPopup::OnClickCycleTimeScale() {
    // The manager has to change first, since the label is drawn from its new speed.
    m_levelBotManager->CycleTimeScale();
    ShowTimeScale();
}

void LevelBotPopup::OnClickSetStartStop() {
    m_levelBotManager->SetStartStop();
    RefreshStartStopButton();
}

void LevelListPopup::ShowSkerryLevelList() {
    const std::string dashes(70, '-');
    const auto yes = [](bool value) { return std::string(value ? "True" : "False"); };
    // All three sources are printed, disabled ones too, in the order in which the manager tries
    // them when it builds its list.
    const auto names = m_dataManager->LevelNames();
    const auto numbers = m_dataManager->LevelNumbers();
    const auto range = m_dataManager->LevelRange();
    std::string body = "Level names (enabled: " + yes(names.Enabled) + ")\n" + dashes + "\n";
    for (std::size_t index = 0; index < names.Levels.size(); ++index)
        body += Format("Level #{0}: {1}\n", index + 1, names.Levels[index]);
    body += "\nLevel numbers (enabled: " + yes(numbers.Enabled) + ")\n" + dashes + "\n";
    for (std::size_t index = 0; index < numbers.Levels.size(); ++index)
        body += Format("Level #{0}: {1}\n", index + 1, numbers.Levels[index]);
    body += "\nLevel range (enabled: " + yes(range.Enabled) + ")\n" + dashes + "\n";
    body += Format("First level: {0}\nLast level: {1}\n", range.First, range.Last);
    m_title->SetText("Level lists");
    m_body->SetText(body);
}

void LevelListPopup::ShowOmittedLevels(const std::vector<std::string>& names) {
    std::string body;
    // The number counts the omitted names, not their places in the configuration: a single missing
    // name is #1 wherever it stood.
    for (std::size_t index = 0; index < names.size(); ++index)
        body += Format("Level #{0}: {1}\n", index + 1, names[index]);
    m_title->SetText("Level Bot cannot find levels!");
    m_body->SetText(body);
}

void UILevelBotBooster::Setup(LevelBotBoosterConfigItem& item) {
    // The row keeps a pointer and not a copy, so the item must stay at its address for as long as
    // the row is used.
    m_item = &item;
    // Both controls are filled without notification, so that loading the values does not count as
    // an edit. OnToggle is then called by hand to colour the icon.
    m_input->SetTextWithoutNotify(std::to_string(item.Probability));
    m_toggle->SetOnWithoutNotify(item.InUse);
    OnToggle();
}

void UILevelBotBooster::OnToggle() {
    // A row that was given no item ignores input.
    if (!m_item) return;
    m_item->InUse = m_toggle->IsOn();
    m_icon->SetColor(m_item->InUse ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
}

// No range is checked: what is not a whole number counts as 0.
void UILevelBotBooster::OnValueEntered() {
    if (!m_item) return;
    const std::string& text = m_input->Text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "35" gives 35 and "-5" gives -5, but "35%", an empty field
    // and a number too large for int give 0.
    m_item->Probability = error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The rows edit the popup's own copy of the items, which the cheats take back when it closes.
void LevelBotBoosterPopup::Setup(std::vector<LevelBotBoosterConfigItem> data) {
    // The data moves in before the rows are bound, because they point into m_data. Adding or
    // removing items afterwards would leave those pointers invalid.
    m_data = std::move(data);
    for (LevelBotBoosterConfigItem& item : m_data) {
        // Empty row slots are skipped. An item whose booster has no row cannot be edited, but
        // stays in the data and comes back unchanged from GetData.
        const auto row = std::ranges::find_if(m_rows, [&](const Ref<UILevelBotBooster>& each) {
            return each && each->BoosterType() == item.BoosterType;
        });
        if (row != m_rows.end()) (*row)->Setup(item);
    }
}

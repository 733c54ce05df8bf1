/*
 * Decides what the popup pictures and says, asking the provider for the game's state on each call
 * and writing the outcome into the layout it is handed. The stakes are added first, if the retry
 * count allows. Then one positive theme is chosen by a fixed priority, and a second step empties
 * the container, sets it up for that theme and fills it. The popup can run these last two steps
 * again on their own when its state changes. Event rewards are worked out afresh both for the
 * choice and for the filling.
 */
#include "level/results/continues/OutOfMovesLogic.h"

#include "backend/operations/IEventManager.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "level/flow/tokens/IEventConfigurationManager.h"

namespace {

using enum OutOfMovesLogic::PositiveEnforcement;

constexpr std::size_t MostEventRewards = 3;
constexpr const char* CompleteText = "OUTOFMOVES/Complete";
constexpr const char* ImprovementText = "OUTOFMOVES/Improvement";

// The orb's index picks its offset, so each list needs an entry for every orb that AddStreakOrbs
// makes: 2 for AngerOrb1, 3 for AngerOrb2. With fewer, `at` would throw.
const std::vector<Vector2> TwoOrbs = {{-25, 25}, {25, -25}};
const std::vector<Vector2> ThreeOrbs = {{0, 30}, {35, -35}, {-35, -35}};

std::string OwnTextOf(OutOfMovesLogic::PositiveEnforcement enforcement) {
    return "OUTOFMOVES/" + EnumName(enforcement); // unchecked
}

} // namespace

bool OutOfMovesLogic::ShowLossAversionFromConfig() const {
    const int attempts = m_provider.DisableLossAversionOnNextAttempts();
    // -1 passes at every retry count and 0 at none. Any positive limit is inclusive: 2 passes
    // counts 0, 1 and 2, and stops at 3.
    return attempts == -1 || (attempts != 0 && attempts >= m_provider.LastLevelRetryCount());
}

void OutOfMovesLogic::SetLossAversionIcons(IOutOfMovesLayout& layout, bool isSLTLevel) const {
    if (ShowLossAversionFromConfig()) {
        AddStakes(layout, isSLTLevel);
    }
    // Done whether or not the stakes were shown, since the limit on attempts covers only the
    // stakes.
    SetPositiveEnforcement(ShowPositiveEnforcement(isSLTLevel), layout);
}

void OutOfMovesLogic::AddStakes(IOutOfMovesLayout& layout, bool isSLTLevel) const {
    for (const Ref<ICollectionEventManager>& event : m_provider.ActiveCollectionEventManagers()) {
        if (event->PendingScore() > 0) {
            // A skin that keeps the default tokens has no picture of its own.
            const Ref<IEventConfiguration> skin =
                m_provider.EventConfigurationManager()->TryGetEventConfiguration(event.Get());
            const Ref<Sprite> token = skin && skin->TokenImage() ? skin->TokenImage() : event->CollectionSprite();
            layout.AddLossAversionItems(token, event->PendingScore(), false);
        }
    }
    // The tests run from left to right, so a missing event is never asked anything. Being active
    // is not enough: the player must also take part.
    if (const Ref<IEventManager> teams = m_provider.TeamVsTeamEvent();
        teams && teams->IsEventActive() && teams->IsParticipatingInEvent()) {
        layout.AddLossAversionItems(SpriteType::TeamVsTeamEventToken, teams->IsTokenDoublerActive() ? 2 : 1, false);
    }
    if (isSLTLevel) {
        layout.AddLossAversionItems(SpriteType::SLTLifeToken, 1, false);
    }
    const LevelRewards rewards = m_provider.CurrentLevelRewards();
    if (!rewards.IgnoreWinStreak && rewards.AngeredShots > 0) {
        layout.AddLossAversionItems(SpriteType::WinStreakToken, rewards.AngeredShots, m_provider.IsBrisaTest());
    }
    if (!rewards.IgnoreWinStreak && rewards.ExtraSuns > 0) {
        layout.AddLossAversionItems(SpriteType::SunToken, rewards.ExtraSuns, false);
    }
}

// The first match wins, so a chest hides event rewards and an event reward hides the streak. Both
// chests together have a theme of their own, so that neither is dropped.
OutOfMovesLogic::PositiveEnforcement OutOfMovesLogic::ShowPositiveEnforcement(bool isSLTLevel) const {
    if (!m_provider.LayoutConfig().positiveEnforcement) {
        return None;
    }
    if (m_provider.HasStarChestReward()) {
        return m_provider.HasSunChestReward() ? StarSun : Star;
    }
    if (m_provider.HasSunChestReward()) {
        return Sun;
    }
    if (HasEventReward()) {
        return Kiosk;
    }
    // The streak counts as 0 where it is hidden or the level is SLT. Only levels 1 and 2 have a
    // theme here; any other level gives None.
    const int streak = !isSLTLevel && m_provider.WinStreakVisible() ? m_provider.WinStreakLevel() : 0;
    return streak == 1 ? AngerOrb1 : streak == 2 ? AngerOrb2 : None;
}

void OutOfMovesLogic::SetPositiveEnforcement(PositiveEnforcement enforcement, IOutOfMovesLayout& layout) const {
    // Clearing comes before filling because this also runs on a popup that is already open, where
    // the last theme's items would otherwise stay beside the new ones.
    layout.ClearContainer();
    layout.SetContainer(enforcement == None, m_provider.IsTutorialLevel(), m_provider.WinStreakVisible());
    switch (enforcement) {
        case None: break;
        case StarSun:
        case Star:
        case Sun:
            // StarSun passes both this test and the next, so it gets both chests, the star chest
            // first. Star and Sun each pass one.
            if (enforcement != Sun) {
                CreateItem(SpriteType::StarChest, layout, false, 0, None);
            }
            if (enforcement != Star) {
                CreateItem(SpriteType::SunChest, layout, false, 0, None);
            }
            layout.SetPositiveText(m_provider.LayoutConfig().improvement ? ImprovementText : CompleteText, {});
            break;
        case Kiosk: AddEventRewards(layout); break;
        case MaxWinstreak:
        case AngerOrb1:
        case AngerOrb2: AddStreakOrbs(enforcement, layout); break;
    }
}

void OutOfMovesLogic::AddEventRewards(IOutOfMovesLayout& layout) const {
    const EventRewards event = GetEventRewards();
    for (const SinglePlayerEventResponse::PricedReward& reward : event.rewards) {
        // A reward is pictured by its first item alone, and one without items is left out, as
        // `front` needs an item to read.
        if (!reward.Items.empty()) {
            CreateItem(layout.SpriteTypeOf(reward.Items.front().itemID), layout, false, 0, None);
        }
    }
    layout.SetPositiveText(OwnTextOf(Kiosk), m_provider.GetEventTokenName(event.skin));
}

void OutOfMovesLogic::AddStreakOrbs(PositiveEnforcement enforcement, IOutOfMovesLayout& layout) const {
    // MaxWinstreak shares the count of 3 with AngerOrb2, but CreateItem shows its orbs as plain
    // pictures and ignores their index.
    const int count = enforcement == AngerOrb1 ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        CreateItem(SpriteType::WinStreakToken, layout, m_provider.IsBrisaTest(), i, enforcement);
    }
    layout.SetPositiveText(
        enforcement == MaxWinstreak || m_provider.IsBrisaTest() ? OwnTextOf(enforcement) : CompleteText, {});
}

void OutOfMovesLogic::CreateItem(SpriteType type, IOutOfMovesLayout& layout, bool isAbTest, int i,
                                 PositiveEnforcement pos) const {
    // Only the two AngerOrb themes, under the test and outside tutorial levels, reach the offset
    // lists. Callers with other themes may therefore pass any index.
    if ((pos != AngerOrb1 && pos != AngerOrb2) || !isAbTest || m_provider.IsTutorialLevel()) {
        layout.AddPositiveItem(type);
    } else {
        layout.AddPositiveOrb(type, (pos == AngerOrb1 ? TwoOrbs : ThreeOrbs).at(i));
    }
}

OutOfMovesLogic::EventRewards OutOfMovesLogic::GetEventRewards() const {
    for (const Ref<ICollectionEventManager>& manager : m_provider.ActiveCollectionEventManagers()) {
        // The cast gives null for an event of another kind, which has no priced rewards to look
        // at.
        const auto event = std::dynamic_pointer_cast<SinglePlayerEventResponse>(manager->CollectionEvent());
        if (!event) {
            continue;
        }
        EventRewards within{.rewards = {},
                            .skin = event->EventSkinConfiguration ? event->EventSkinConfiguration->skin : ""};
        for (int index = 0; index < std::ssize(event->PricedRewards); ++index) {
            const bool isOpen = std::ranges::count(event->Progress.RewardsPurchased, index) == 0;
            // Each price is held against the whole score, not against what dearer rewards would
            // leave. With 40 tokens banked and 15 pending, open rewards at 30 and 50 both qualify,
            // though together they cost 80; one at 60 does not.
            if (isOpen && manager->PendingScore() + event->Progress.Score >= event->PricedRewards[index].Price) {
                within.rewards.push_back(event->PricedRewards[index]);
            }
        }
        if (!within.rewards.empty()) {
            // Sorting before the cut keeps the dearest three. Rewards of equal price stay in the
            // event's order.
            std::ranges::stable_sort(within.rewards, std::greater(), &SinglePlayerEventResponse::PricedReward::Price);
            // The minimum keeps `resize` from padding a shorter list with blank rewards.
            within.rewards.resize(std::min(within.rewards.size(), MostEventRewards));
            return within;
        }
    }
    return {};
}

std::string OutOfMovesLogic::GetCharacter() const {
    const GameParameterDataBase::FailScreenLayoutConfig config = m_provider.LayoutConfig();
    // This comes before the test for positive enforcement, so a player short of coins meets this
    // character even where that is switched off.
    if (config.skipOpenShopPopup && !m_provider.CanBuyMoves()) {
        return "cobb";
    }
    if (!config.positiveEnforcement || config.characters.empty()) {
        return {};
    }
    return config.showPigsNoEnforcement && ShowPositiveEnforcement(false) == None ? "pigs" : config.characters;
}

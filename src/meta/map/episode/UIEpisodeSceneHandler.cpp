/*
 * Builds the map page for the number of snippets last shown, and picks the reveal for what has
 * been earned since. The stored number is the shared state: Initialize seeds it and builds the
 * page from it, CheckChapterStatus compares it with the present number, and HandleUnlock turns the
 * difference into one routine. HandleCompleteCheckChapterStatus then stores the new number and
 * presents an unlocked avatar. Storing it before the comparison would make the difference vanish,
 * and the reveal with it.
 */
#include "meta/map/episode/UIEpisodeSceneHandler.h"

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/ChapterConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "economy/chests/StarChestManager.h"
#include "economy/gifts/UnlockPopup.h"
#include "economy/intro/IntroManager.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/episode/UISnippet.h"
#include "meta/map/episode/UISnippetBubble.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>

// Building the picture, and choosing what to reveal. The reveals themselves are in UIEpisodeSceneReveals.cpp.

DESCRIBE(UIEpisodeSceneHandler) {
    FIELDS(m_revealFlyerTemplate, m_revealFlyerOrigin, m_showMenuDelay, m_postShowMenuDelay, m_chapterIntroDelay,
           m_snippetRevealConfig, m_chapterFlyerTemplate, m_transitionEffectPosition);
    INJECTS(m_sceneObjectFactory, m_chapterManager, m_coreProgress, m_badgeSpriteMapping, m_playerProfile,
            m_endGameEventManager, m_userPrefs, m_introManager, m_metaGameParameters, m_starChestManager,
            m_transitionEffects);
}

Observable<> UIEpisodeSceneHandler::Initialize() {
    if (!m_userPrefs->HasString(LAST_SNIPPET_UNLOCKED)) {
        // Seeding with the present number makes earlier progress count as already shown, while 0
        // during the welcome flow leaves its moon to be revealed.
        SetLastSnippetAmount(m_introManager->WelcomeStarChestFlowActive() ? 0
                                                                          : m_chapterManager->CurrentSnippetAmount());
    }
    return CreateScene(LastSnippetAmount()).AsObservable();
}

bool UIEpisodeSceneHandler::HasActionsPending() const {
    // This tests whether there is an avatar, not its value, so a badge with id 0 counts too.
    return NewAvatar() ||
           m_chapterManager->CheckForSnippetUnlock(LastSnippetAmount(), m_chapterManager->CurrentSnippetAmount());
}

Routine UIEpisodeSceneHandler::CheckChapterStatus() {
    // Ending here leaves the stored number as it was, so the same unlock is still found by a later
    // call on an active page.
    if (!GetSceneObject()->IsActiveInHierarchy()) co_return;
    if (m_endGameEventManager->HasReachedMaxSagaLevel()) {
        co_await CheckReachedMaxSagaLevel(LastSnippetAmount());
    } else {
        co_await HandleUnlock(LastSnippetAmount(), m_chapterManager->CurrentSnippetAmount(), false);
    }
}

// Runs the unlock once for each new cap. With a cap of 500, the first call stores 500 and goes to
// HandleUnlock; further calls find 500 and merely complete, until the cap changes.
Routine UIEpisodeSceneHandler::CheckReachedMaxSagaLevel(int previous) {
    const int cap = m_endGameEventManager->GetCachedMaxSagaLevel();
    if (m_userPrefs->GetInt(LAST_MAX_SAGA_LEVEL_CHAPTER_UNLOCKED) == cap) return HandleCompleteCheckChapterStatus();
    m_userPrefs->SetInt(LAST_MAX_SAGA_LEVEL_CHAPTER_UNLOCKED, cap);
    return HandleUnlock(previous, m_chapterManager->CurrentSnippetAmount(), true);
}

// Tests from the widest unlock to the narrowest, since progress that opens a chapter can pass the
// narrower checks as well, and just the first match is played. Without a page there is nothing to
// animate, so the progress is simply stored.
Routine UIEpisodeSceneHandler::HandleUnlock(int previous, int current, bool isPastCap) {
    if (!m_episodeScene) return HandleCompleteCheckChapterStatus();
    if (m_chapterManager->CheckForChapterUnlock(previous, current)) {
        // The route past the cap takes the previous number, the ordinary one the present number.
        return isPastCap ? HandleChapterUnlockReachedMaxSagaLevel(previous) : HandleChapterUnlock(current);
    }
    if (m_chapterManager->CheckForEpisodeUnlock(previous, current)) return HandleEpisodeUnlock(current);
    if (!m_chapterManager->CheckForSnippetUnlock(previous, current)) return HandleCompleteCheckChapterStatus();
    return m_chapterManager->IsSagaComplete() ? HandleSagaComplete(current) : HandleSnippetUnlock(current, isPastCap);
}

Routine UIEpisodeSceneHandler::HandleCompleteCheckChapterStatus() {
    const bool isPastCap = m_endGameEventManager->HasReachedMaxSagaLevel();
    // Past the cap the number is worked out for the level after it, so a cap of 500 is counted as
    // level 501. It is stored before the popup opens, so leaving during the popup does not lose
    // it.
    SetLastSnippetAmount(m_chapterManager->CalculateSnippetAmount(
        isPastCap ? m_endGameEventManager->GetCachedMaxSagaLevel() + 1 : m_coreProgress->CurrentSagaLevel()));
    if (const std::optional<int> avatar = NewAvatar()) {
        const Ref<UnlockPopup> popup = PopupHost::GetOpenedPopup<UnlockPopup>(true);
        popup->Setup(*avatar);
        // The routine lasts until the popup closes, so a caller that awaits it does not go on
        // underneath.
        co_await popup->OnCloseAsObservable();
    }
}

void UIEpisodeSceneHandler::OnDestroy() {
    if (m_handle.IsValid()) m_handle.Release();
}

int UIEpisodeSceneHandler::LastSnippetAmount() const {
    // The fallback equals the present number, so a missing entry reads as nothing new.
    return m_userPrefs->GetInt(LAST_SNIPPET_UNLOCKED, m_chapterManager->CurrentSnippetAmount());
}

void UIEpisodeSceneHandler::SetLastSnippetAmount(int amount) {
    m_userPrefs->SetInt(LAST_SNIPPET_UNLOCKED, amount);
}

bool UIEpisodeSceneHandler::SnippetBubblesEnabled() const {
    return m_metaGameParameters->Data().metaFlowConfig.MoonBubblesEnabled;
}

// Gives the first newly unlocked badge in the mapping's order, so one check presents at most one
// avatar even when several are new.
std::optional<int> UIEpisodeSceneHandler::NewAvatar() const {
    for (const Badge& badge : m_badgeSpriteMapping->AllPlayerBadges()) {
        if (m_playerProfile->IsUnlockedNow(PaddockMeta::PlayerProfile::UnlockType::PlayerBadge, badge.id))
            return badge.id;
    }
    return std::nullopt;
}

Routine UIEpisodeSceneHandler::CreateScene(int snippetAmount) {
    if (!co_await LoadTemplate(snippetAmount)) {
        Debug::LogErrorFormat("[UIEpisodeSceneHandler] No episode map for snippet amount {0}", LastSnippetAmount());
        // The first page stands in for one that cannot be loaded. If that fails too, the routine
        // ends without announcing the biome.
        if (!co_await LoadTemplate(0)) co_return;
    }
    // The audio theme follows the player's level, not the number of snippets that the page was
    // built for.
    if (const ChapterConfig* chapter = m_chapterManager->GetNearestChapterConfig(m_coreProgress->CurrentSagaLevel())) {
        EventManager::Send(Event_OnBiomeLoaded(chapter->audioTheme, false));
    }
}

// Loads the page that holds this number of snippets and builds it. A false result means that its
// config or its asset is missing, and in both cases BuildScene has not run, so the fields for the
// page keep their former contents.
Task<bool> UIEpisodeSceneHandler::LoadTemplate(int snippetAmount) {
    const int chapterIndex = m_chapterManager->GetChapterIndexBySnippetAmount(snippetAmount);
    const int episodeIndex = m_chapterManager->GetEpisodeIndexBySnippetAmount(snippetAmount);
    const ChapterConfig* chapter = m_chapterManager->GetChapterConfig(chapterIndex);
    if (!chapter || !chapter->GetEpisodeConfig(episodeIndex)) co_return false;

    // A copy of the config, so that it stays valid across the wait below.
    const EpisodeConfig episode = *chapter->GetEpisodeConfig(episodeIndex);
    // The new handle is requested before the old one is released, so an asset that both refer to
    // is held throughout.
    const AssetHandle previous =
        std::exchange(m_handle, LoadAddressable(m_chapterManager->GetEpisodeTemplate(episode)));
    if (previous.IsValid()) previous.Release();
    co_await Until([this] { return m_handle.IsDone(); });
    if (!m_handle.Result()) co_return false;
    // The welcome chest's moon brings the first page's snippet_0, which no episode lists, and counts among its moons.
    const bool hasWelcomeMoon = chapterIndex == 0 && episodeIndex == 0 &&
                                (m_introManager->WelcomeStarChestFlowActive() || m_introManager->WelcomeChestClaimed());
    // The number revealed is local to the page: 7 stored with 5 on earlier pages gives 2. It comes
    // from the stored progress, so a page loaded ahead of it, with 9 before it, gets -2.
    BuildScene(episode, m_handle.Result(),
               LastSnippetAmount() - m_chapterManager->GetTotalSnippetAmountUpToCurrent(chapterIndex, episodeIndex),
               hasWelcomeMoon);
    co_return true;
}

// A reference that is missing or fails to load gives a handle without a result.
AssetHandleOf<Ref<SceneObject>> UIEpisodeSceneHandler::LoadAddressable(const AssetReference& reference) {
    return KeyedAssets::Load<SceneObject>(reference);
}

void UIEpisodeSceneHandler::BuildScene(const EpisodeConfig& episode, const SceneObject* original, int revealed,
                                       bool hasWelcomeMoon) {
    m_episodeScene = m_sceneObjectFactory->Create(original, Vector3(0), 0, GetTransform());
    RectTransformExtensions::Reset(*RectTransform::Of(m_episodeScene));
    m_snippetBubbles = m_episodeScene->GetComponentsInChildren<UISnippetBubble>();
    m_snippets = m_episodeScene->GetComponentsInChildren<UISnippet>();
    m_moonIds.clear();
    const bool holdsWelcomeSnippet = std::ranges::any_of(
        m_snippets, [](const Ref<UISnippet>& snippet) { return snippet->Id() == WELCOME_CHEST_SNIPPET; });
    // Added just when the episode does not list it, so the welcome moon is never counted twice:
    // four listed snippets and this one make five moons.
    if (hasWelcomeMoon && holdsWelcomeSnippet && episode.GetSnippetOrder(WELCOME_CHEST_SNIPPET) < 0) {
        m_moonIds.push_back(WELCOME_CHEST_SNIPPET);
    }
    for (const SnippetConfig& snippet : episode.snippets)
        m_moonIds.push_back(snippet.viewId);

    for (const Ref<UISnippet>& snippet : m_snippets) {
        const int listedOrder = episode.GetSnippetOrder(snippet->Id());
        // An unlisted snippet has a negative order and would always show. Raising it to 0 during
        // the welcome flow hides it until one snippet is revealed.
        const int order = m_introManager->WelcomeStarChestFlowActive() ? std::max(listedOrder, 0) : listedOrder;
        // What the episode does not list is scenery, even on a map that is ahead of the stored progress.
        const bool isEarned = order < std::max(revealed, 0);
        snippet->GetSceneObject()->SetActive(isEarned);

        const Ref<UISnippetBubble> bubble = FindBubble(snippet->Id());
        if (!bubble || snippet->Id() == WELCOME_CHEST_SNIPPET) continue;
        bubble->GetSceneObject()->SetActive(SnippetBubblesEnabled() && !isEarned);
        // The labels are set on hidden bubbles too, so one that is switched on later already has
        // its text.
        InitSnippetBubble(*bubble, order);
    }
}

// Gives the moons showing and the moons in all, such as 2 and 5. An id without a snippet on the
// page still counts in the total, and without a page there is no result.
std::optional<std::pair<int, int>> UIEpisodeSceneHandler::MoonsOnPage() const {
    if (!m_episodeScene) return std::nullopt;
    const auto shown = [this](const std::string& id) {
        return std::ranges::any_of(m_snippets, [&](const Ref<UISnippet>& snippet) {
            return snippet->Id() == id && snippet->GetSceneObject()->IsActive();
        });
    };
    return std::pair(static_cast<int>(std::ranges::count_if(m_moonIds, shown)), static_cast<int>(m_moonIds.size()));
}

// Orders start at 0 and labels at 1. With an episode start of 21 and an interval of 5, order 2 is
// labelled 3 and names level 21 + 5 * 3 = 36.
void UIEpisodeSceneHandler::InitSnippetBubble(UISnippetBubble& bubble, int order) const {
    const int level = m_coreProgress->CurrentSagaLevel();
    const int start = m_chapterManager->GetEpisodeStartLevel(m_chapterManager->GetEpisodeIndex(level));
    // The welcome chest's interval of one is over by the time a bubble's level comes, so it would name too early a one.
    bubble.SetLabels(order + 1, start + m_starChestManager->GetStarChestIntervalFromConfig(level) * (order + 1));
}

// The result is empty when no bubble has the id, so callers must test it before use; among
// duplicates the first wins.
Ref<UISnippetBubble> UIEpisodeSceneHandler::FindBubble(const std::string& id) const {
    for (const Ref<UISnippetBubble>& bubble : m_snippetBubbles) {
        if (bubble->Id() == id) return bubble;
    }
    return {};
}

#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/map/screen/ILobbyAsyncInitializable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BadgeSpriteMapping;
class ChapterManager;
class CoreProgressBase;
class EndGameEventManager;
struct EpisodeConfig;
class ITransitionEffects;
class IUserPrefs;
class IntroManager;
class MetaGameParameters;
class RewardObjectFloater;
class SceneObject;
class SceneObjectFactory;
class SnippetRevealConfig;
class StarChestManager;
class Transform;
class UISnippet;
class UISnippetBubble;
namespace PaddockMeta {
class PlayerProfile;
}
namespace UI {
class Popup;
}
namespace Kestrom::UI {
class ChapterIntroPopup;
}

// The picture behind the map's buttons: one episode, with the snippets earned so far. It remembers how far the player
// has seen it, and when the mailbox asks, plays the rest as one reveal: of a snippet, an episode or a chapter.
class UIEpisodeSceneHandler : public Behaviour, public ILobbyAsyncInitializable {
    DESCRIBED(UIEpisodeSceneHandler, Behaviour)

public:
    static constexpr const char* WELCOME_CHEST_SNIPPET = "snippet_0";
    static constexpr const char* LAST_SNIPPET_UNLOCKED = "LastSnippetUnlocked";
    static constexpr const char* LAST_MAX_SAGA_LEVEL_CHAPTER_UNLOCKED = "LastLevelChapterUnlocked";

    Observable<> Initialize() override;
    // Whether a check would show anything.
    bool HasActionsPending() const;
    Routine CheckChapterStatus();
    // The episode of the step after that amount; failing that, the first; failing that, nothing.
    Routine CreateScene(int snippetAmount);
    // How many of the page's moons have brought their piece to life, of how many it holds; nothing before the page has
    // been built.
    std::optional<std::pair<int, int>> MoonsOnPage() const;

private:
    using Bubbles = std::vector<Ref<UISnippetBubble>>;

    void OnDestroy() override;

    int LastSnippetAmount() const;
    void SetLastSnippetAmount(int amount);
    bool SnippetBubblesEnabled() const;
    // The id of an avatar that the player has not been shown yet.
    std::optional<int> NewAvatar() const;

    Task<bool> LoadTemplate(int snippetAmount);
    static AssetHandleOf<Ref<SceneObject>> LoadAddressable(const AssetReference& reference);
    void BuildScene(const EpisodeConfig& episode, const SceneObject* original, int revealed, bool hasWelcomeMoon);
    void InitSnippetBubble(UISnippetBubble& bubble, int order) const;
    Ref<UISnippetBubble> FindBubble(const std::string& id) const;
    // Gives those that were showing.
    Bubbles HideBubbles();
    Routine AnimateVisibleBubbles(Bubbles bubbles);

    Routine CheckReachedMaxSagaLevel(int previous);
    Routine HandleUnlock(int previous, int current, bool isPastCap);
    Routine HandleEpisodeUnlock(int current);
    Routine HandleChapterUnlock(int current);
    // Fills the bubbles of the new map in for the outer sequence, and calls back when the title card closes.
    Routine HandleChapterUnlockInternal(int current, std::function<void()> onComplete,
                                        std::shared_ptr<Bubbles> bubbles);
    // Past the saga's cap, progress may run beyond the chapters there are maps for.
    Routine HandleChapterUnlockReachedMaxSagaLevel(int previous);
    Ref<Kestrom::UI::ChapterIntroPopup> ShowChapterUnlockPopups(int current);
    // The last chapter has no next one to unlock, and is celebrated instead.
    Routine HandleSagaComplete(int current);
    Routine HandleSnippetUnlock(int current, bool isPastCap);
    // Those between the last one shown and the latest appear without a reveal of their own.
    void ShowSkippedSnippets(int current);
    Task<Ref<RewardObjectFloater>> ShowSnippetRevealPopup();
    Ref<RewardObjectFloater> CreateRevealFloater() const;
    Routine BurstBubble(Ref<UISnippetBubble> bubble);
    Routine RevealSnippet(Ref<UISnippet> snippet, bool isFirst);
    Ref<SceneObject> SpawnEffect(const SceneObject* original, Vector3 position);
    Routine FinishSequence();
    Routine HandleCompleteCheckChapterStatus();

    Ref<SceneObject> m_revealFlyerTemplate;
    Ref<Transform> m_revealFlyerOrigin;
    // Whole seconds before the menu returns, and after.
    float m_showMenuDelay = 0;
    float m_postShowMenuDelay = 0;
    // From the chapter menu's closing to the title card's transition.
    float m_chapterIntroDelay = 0;
    Ref<SnippetRevealConfig> m_snippetRevealConfig;
    Ref<SceneObject> m_chapterFlyerTemplate;
    Ref<Transform> m_transitionEffectPosition;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ChapterManager> m_chapterManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IntroManager> m_introManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<StarChestManager> m_starChestManager;
    Inject<ITransitionEffects> m_transitionEffects;

    Ref<SceneObject> m_episodeScene;
    Bubbles m_snippetBubbles;
    std::vector<Ref<UISnippet>> m_snippets;
    // The snippets that the page's episode lists, each of which a moon brings.
    std::vector<std::string> m_moonIds;
    // Those of the running reveal.
    std::vector<Ref<SceneObject>> m_effects;
    AssetHandleOf<Ref<SceneObject>> m_handle;
};

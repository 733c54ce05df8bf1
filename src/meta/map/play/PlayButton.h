#pragma once

#include "core/util/rules/LevelDifficulty.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/session/DifficultyContent.h"
#include "meta/map/play/GenericPlayButton.h"

class Button;
class ClipPlayer;
class LocalizedRichText;
class SceneObject;

// The saga's play button, which shows the next level's number and difficulty.
class PlayButton : public GenericPlayButton, public IDifficultyTag {
    DESCRIBED(PlayButton, GenericPlayButton)

public:
    Ref<Image> Background() const override { return m_difficultyAssets.background; }
    Ref<Image> HeaderImage() const override { return m_difficultyAssets.header; }
    Ref<ILocalizedElement> HeaderText() const override { return m_difficultyAssets.headerText; }

    void UpdateLevelNumber(int level, bool withEffects, LevelDifficultyTag tag) override;
    int GetNextLevelIndex() const override;

    // Whether the difficulty bubble shows above the button.
    Signal<bool> RaiseNewState;

private:
    void OnStart() override;
    // Past the last level the button keeps no number, nor the last one's difficulty.
    void ShowNoMoreLevels();

    Ref<LocalizedRichText> m_localizedText;
    Ref<SceneObject> m_levelChangeParticles;
    Ref<ClipPlayer> m_levelChangeClip;
    BasicDifficultyAssets m_difficultyAssets;
    Inject<IDifficultyContent> m_difficultyContent;
};

// The parts of a next-level button that its popup fills in.
class PlayButtonVisuals : public Behaviour {
    DESCRIBED(PlayButtonVisuals, Behaviour)

public:
    Ref<Button> PlayButton;
    Ref<LocalizedRichText> LevelText;
};

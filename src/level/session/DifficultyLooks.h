/*
 * Two scripts share one start hook and differ only in which parts they hand to the injected
 * difficulty content. SetDifficulty can be called again at any time to repaint after the level has
 * changed.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "level/session/DifficultyContent.h"

class MetaGameParameters;

// Scripts that dress their object for the current level's difficulty, by default when it starts.
class DifficultyBase : public Behaviour {
    DESCRIBED(DifficultyBase, Behaviour)
public:
    virtual void SetDifficulty() = 0;

protected:
    Inject<IDifficultyContent> m_diffContent;

private:
    void OnStart() override;

    // Turn it off for an object that is dressed by an explicit call to SetDifficulty.
    bool m_setOnstart = true;
};

class PlayButtonDifficulty : public DifficultyBase {
    DESCRIBED(PlayButtonDifficulty, DifficultyBase)
public:
    void SetDifficulty() override { m_diffContent->SetPlayButton(m_assets); }

private:
    BasicDifficultyAssets m_assets;
};

class PopupDifficulty : public DifficultyBase {
    DESCRIBED(PopupDifficulty, DifficultyBase)
public:
    void SetDifficulty() override;

private:
    DifficultyAssets m_assets;
    Inject<MetaGameParameters> m_metaGame;
};

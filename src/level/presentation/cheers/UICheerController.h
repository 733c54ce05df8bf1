/*
 * Declares the cheers and the queue through which the HUD shows them. A caller asks with
 * PlayEffect and can wait for the end of the whole run through IsAnimatingAsObservable, as the
 * value stays true from the first queued cheer to the last.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/async/ReactiveValue.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class ClipPlayer;
class ICheatManager;
class LocalizedRichText;

enum class Cheer { Flawless, AlmostThere, NailedIt, SecondChance, ThreeBirdsLeft, TwoBirdsLeft, OneBirdLeft };
ENUM_NAMES(Cheer, Flawless, AlmostThere, NailedIt, SecondChance, ThreeBirdsLeft, TwoBirdsLeft, OneBirdLeft)

// The part of the HUD that shows cheers, one at a time and in the order they were asked for.
class UICheerController : public Behaviour {
    DESCRIBED(UICheerController, Behaviour)

public:
    struct CheerEffect {
        DESCRIBED(CheerEffect)

        Cheer cheer = Cheer::Flawless;
        Ref<SceneObject> sceneObject;
        std::string cheerText;
    };

    void PlayEffect(Cheer cheer);
    bool IsAnimating() const { return m_isAnimating.Value(); }
    Observable<bool> IsAnimatingAsObservable() const { return m_isAnimating; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void StartEffect(bool withSound);
    void EndEffect();

    std::vector<CheerEffect> m_effects;
    // Sent when a run starts; while it is empty, nothing is sent.
    std::string m_soundEvent;
    // Holds copies of the entries; the front is the one on screen.
    std::deque<CheerEffect> m_playQueue;
    ReactiveValue<bool> m_isAnimating;
    InjectOptional<ICheatManager> m_cheatManager;
};

/*
 * Runs a payment's coins as a timed series, in which every coin shares one landing handler. The
 * handler lowers the counter, plays the sound and counts the landings in s_coinSoundCount, which
 * FlyingSequence sets to zero before the first coin leaves. The landing that brings the count to
 * amountParticles calls onComplete.
 */
#include "economy/floaters/FloatingCoin.h"

#include "core/util/scene/LevelFactories.h"
#include "economy/bars/CoinsBar.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/async/Streams.h"
#include "engine/async/Task.h"
#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "ui/audio/AudioWrapper.h"

namespace {

constexpr double SecondsBetweenCoins = 0.1;
constexpr const char* CountParameter = "count_coin";

PerRun<int> s_coinSoundCount;

Routine SpawnFlyerAsync(Ref<SceneObject> floaterTemplate, Vector3 start, Vector3 target, Ref<Transform> parent,
                        int amount, Ref<SceneObjectFactory> factory, Delegate<> onLanded) {
    // The parent and the factory are tested again after each wait, since they may be gone by then.
    // Five coins leave at about 0, 0.1, 0.2, 0.3 and 0.4 seconds.
    for (int coin = 0; coin < amount && parent && factory; ++coin) {
        RewardObjectFloater::Spawn(floaterTemplate, parent, start, *factory)->Init(target, onLanded, true, true);
        co_await RealSeconds(SecondsBetweenCoins);
    }
}

} // namespace

void FloatingCoin::FlyingSequence(Vector3 start, Vector3 target, Ref<SceneObject> floaterTemplate, int coinUpdateValue,
                                  Ref<IUIBar> uiBar, Ref<Transform> parentContainer, int amountParticles,
                                  Ref<SceneObjectFactory> sceneObjectFactory, Delegate<> onComplete) {
    *s_coinSoundCount = 0;
    const auto land = [=] {
        IAudioWrapper& audio = AudioWrapper::Instance();
        // Taken off at each landing, not split between them: 5 coins with a coinUpdateValue of 10
        // lower the counter by 50.
        if (uiBar) uiBar->UpdateVisualCoins(-coinUpdateValue);
        audio.SetParameter(CountParameter, static_cast<float>(*s_coinSoundCount));
        audio.PostEvent("ui_resource_coin_count");
        // The sound parameter is set before this increment, so five coins play with 0 to 4, and
        // the fifth landing passes on to onComplete.
        if (++*s_coinSoundCount != amountParticles) return;
        onComplete();
        *s_coinSoundCount = 0;
        audio.SetParameter(CountParameter, 0);
    };
    SpawnFlyerAsync(floaterTemplate, start, target, parentContainer, amountParticles, sceneObjectFactory,
                    {Owner::Run(), land})
        .AsObservable()
        .TakeUntil(Streams::FromSignal(Scenes::Unloaded()))
        .Subscribe(Owner::Run());
}

#include "tools/cheats/ThreadSleeper.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(ThreadSleeper) {
    OPTIONAL_FIELDS(sleepTimeMs, variationPercentage);
}

void ThreadSleeper::SetSleepTimeout(int sleepMs, float variation) {
    sleepTimeMs = sleepMs;
    variationPercentage = variation;
}

void ThreadSleeper::Sleep(int milliseconds) {
    Time::Block(milliseconds / 1000.0);
}

// Drawn from the cosmetic source, so that a slow device plays a seeded run as a fast one does.
int ThreadSleeper::NextSleep() const {
    const float variation =
        variationPercentage > 0 ? CosmeticRandom().Range(-variationPercentage, variationPercentage) : 0;
    return int(float(sleepTimeMs) * (1 + variation));
}

void ThreadSleeper::OnFrame() {
    Sleep(NextSleep());
}

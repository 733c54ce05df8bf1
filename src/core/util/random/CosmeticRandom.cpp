#include "core/util/random/CosmeticRandom.h"

#include "engine/base/PerRun.h"

#include <optional>

namespace {

PerRun<std::optional<RandomSource>> s_source;

} // namespace

RandomSource& CosmeticRandom() {
    // Seeded from a copy of the shared source, so that it differs from run to run and takes nothing from that.
    if (!*s_source) s_source->emplace(RandomSource(Random::Shared()).NextBits());
    return **s_source;
}

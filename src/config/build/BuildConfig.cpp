/*
 * Loads the build configuration from a JSON text asset on first use and answers from the stored
 * copy after that. Current calls TryInit itself, so the getters built on it need no start-up call.
 * Without a readable configuration they return the struct's default values.
 */
#include "config/build/BuildConfig.h"

#include "config/cheats/CheatConditional.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(BuildConfig::GameConfig) {
    FIELDS(cheats, versionMajor, versionMinor, versionPatch, svnRevision, environment, provider, bundleIdentifier,
           enableAnalytics, uploadAssetBundles, crashServiceSecret, enableLogger, distributionChannel,
           compressedTextures, halfSizeTextures, compressedAudio, adpcmAudio);
}

namespace {

PerRun<std::optional<BuildConfig::GameConfig>> s_gameConfig;

} // namespace

bool BuildConfig::TryInit() {
    // Only a successful load is kept: after a failure the optional is still empty, and the next
    // call looks for the asset again.
    if (!s_gameConfig->has_value()) {
        if (const Ref<TextAsset> file = Resources::Find<TextAsset>(CONFIG_FILE)) {
            *s_gameConfig = TryFromJsonText<GameConfig>(file->Text());
            // A development build is made for testers, so its pipeline turns their tools on.
            if (s_gameConfig->has_value() && CheatConditional::CheatsAreCompiledIn()) (*s_gameConfig)->cheats = true;
        }
    }
    return s_gameConfig->has_value();
}

std::string BuildConfig::BuildVersion() {
    const GameConfig& config = Current();
    return Format("{0}.{1}.{2}", config.versionMajor, config.versionMinor, config.versionPatch);
}

const BuildConfig::GameConfig& BuildConfig::Current() {
    // Static, because the function returns a reference that must outlive the call.
    static const GameConfig defaults;
    return TryInit() ? **s_gameConfig : defaults;
}

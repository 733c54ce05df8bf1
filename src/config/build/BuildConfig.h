#pragma once

#include <string>
#include "engine/reflect/Described.h"

// What the build pipeline wrote into "gameConfig". Without that asset every question has a fixed answer.
class BuildConfig {
public:
    static constexpr const char* CONFIG_FILE = "gameConfig";

    struct GameConfig {
        DESCRIBED(GameConfig)

        bool cheats = false;
        int versionMajor = 0;
        int versionMinor = 0;
        int versionPatch = 0;
        std::string svnRevision = "0";
        std::string environment = "local";
        std::string provider = "Simulator";
        std::string bundleIdentifier = "com.kestrom.slingcart";
        bool enableAnalytics = false;
        bool uploadAssetBundles = false;
        std::string crashServiceSecret;
        bool enableLogger = false;
        std::string distributionChannel = "Kestrom";
        bool compressedTextures = false;
        bool halfSizeTextures = false;
        bool compressedAudio = false;
        bool adpcmAudio = false;
    };

    // Whether there is a configuration; reads it the first time.
    static bool TryInit();

    static bool Cheats() { return Current().cheats; }
    // "major.minor.patch"
    static std::string BuildVersion();
    static std::string SvnRevision() { return Current().svnRevision; }
    // "prod", "stage", or anything else for development.
    static std::string Environment() { return Current().environment; }
    static std::string PaymentProvider() { return Current().provider; }
    static std::string BundleIdentifier() { return Current().bundleIdentifier; }
    static bool EnableAnalytics() { return Current().enableAnalytics; }
    static bool IsUploadAssetBundles() { return Current().uploadAssetBundles; }
    // Never log or show it.
    static std::string CrashServiceSecret() { return Current().crashServiceSecret; }
    static std::string BrackenBackend() { return "production"; }
    static std::string BrackenDistributionChannel() { return TryInit() ? Current().distributionChannel : ""; }
    static bool EnableLogger() { return Current().enableLogger; }
    static bool EnableSkerryHttpRequestsLogger() { return false; }
    static bool CompressedTextures() { return Current().compressedTextures; }
    static bool HalfSizeTextures() { return Current().halfSizeTextures; }
    static bool CompressedAudio() { return Current().compressedAudio; }
    static bool ADPCMAudio() { return Current().adpcmAudio; }
    // Kept for the build tools that call them; the settings are never printed.
    static void PrintConfig() {}
    static void PrintConfig(const class TextAsset&) {}

private:
    static const GameConfig& Current();
};

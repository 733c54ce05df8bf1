// Where the app configuration comes from: the backend, the user's cache, or the shipped assets.

#include "backend/config/DefaultAppConfig.h"
#include "backend/kit/AppConfiguration.h"
#include "backend/kit/Signatures.h"
#include "backend/session/KitCall.h"
#include "backend/session/SkerryService.h"
#include "backend/session/SkerryServices.h"
#include "config/build/BuildConfig.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"

namespace {

// The document and its signature are stored as a pair in the user's data folder. The packaged copy
// has its own name, so writing it leaves that pair untouched.
constexpr const char* DocumentFile = "appConfig.json";
constexpr const char* SignatureFile = "appConfig.signature";
constexpr const char* PackagedDocumentFile = "packagedAppConfig.json";

} // namespace

// Without an access token the backend is not asked at all. With one, either ending of the fetch
// settles the status before the wait is over, so the check at the end sees the final outcome. A
// status of None raises no signal, and the login that waits for this load then ends logged out.
Routine SkerryServices::LoadAppConfigData() {
    if (GetAccessToken().empty()) {
        LoadCachedAppConfigData();
    } else {
        KitCall fetch;
        m_appConfig->Fetch(fetch.Ends([this](const std::string& json) { AdoptFetchedAppConfig(json); }),
                           fetch.Ends([this] { LoadCachedAppConfigData(); }));
        co_await fetch.Done();
    }
    if (m_appConfigStatus != AppConfigStatus::None) onAppConfigFetched();
}

// Fetched needs both a document that reads well and a successful write to the cache. If either
// fails, the configuration is taken from the cache instead, even when the new document had already
// been set.
void SkerryServices::AdoptFetchedAppConfig(const std::string& json) {
    const std::string signature = m_appConfig->Signature();
    if (!SetAppConfigData(json, signature)) {
        Debug::LogError("[LoadAppConfigData] Couldn't deserialize appConfig.json");
    } else if (WriteAppConfigCache(json, signature)) {
        m_appConfigStatus = AppConfigStatus::Fetched;
        return;
    }
    LoadCachedAppConfigData();
}

void SkerryServices::LoadCachedAppConfigData() {
    // Clearing first means that a failed read leaves None and an empty document, not the values of
    // an earlier load.
    ResetAppConfigData();
    const std::string folder = m_userPrefs->UserDataPath();
    // Only a missing file leads to the built-in document.
    if (!Files::Exists(Files::Join(folder, DocumentFile))) {
        UseBuiltItAppConfig();
        return;
    }
    const std::string json = Files::TryRead(Files::Join(folder, DocumentFile)).value_or("");
    if (SetAppConfigData(json, Files::TryRead(Files::Join(folder, SignatureFile)).value_or(""))) {
        m_appConfigStatus = AppConfigStatus::Cached;
    } else {
        Debug::LogError("[LoadCachedAppConfigData] Failed to deserialize cached appConfig.json");
    }
}

void SkerryServices::UseBuiltItAppConfig() {
    // No backend signature comes with this document, so one is computed here from the same text
    // that goes to the cache. The text has to be dumped before the document is moved away. The
    // status becomes Cached whether or not the write succeeds.
    Json document = BuiltInAppConfig().BuildBundledAppConfig();
    const std::string json = document.Dump();
    m_appConfigData = {std::move(document), CalculateSignature(json)};
    WriteAppConfigCache(json, m_appConfigData.AppConfigSignature);
    m_appConfigStatus = AppConfigStatus::Cached;
}

// The text read last and its document are kept: each start of the services reads the configuration again, mostly as
// it was, and what was read as it stands need not be read and checked anew, nor applied again by those that use it.
bool SkerryServices::SetAppConfigData(const std::string& json, const std::string& signature) {
    // The signature counts too: the same text with another signature is parsed again. So is the
    // same text once another built-in configuration is the one to check against.
    if (m_lastAppConfig.Revision() != 0 && m_lastAppConfigCheck == &BuiltInAppConfig() && json == m_lastAppConfigText &&
        signature == m_lastAppConfig.AppConfigSignature) {
        m_appConfigData = m_lastAppConfig;
        return true;
    }
    try {
        Json document = Json::Parse(json);
        BuiltInAppConfig().CheckDocument(document);
        m_appConfigData = {std::move(document), signature};
        // Kept only after parsing and checking have passed, so a text that fails never replaces
        // the last good one. The status is left to the caller, who knows where the text came from.
        m_lastAppConfig = m_appConfigData;
        m_lastAppConfigText = json;
        m_lastAppConfigCheck = &BuiltInAppConfig();
        return true;
    } catch (const JsonError&) {
        Debug::LogError("[SetAppConfigData] failed to deserialize appConfig json");
        ResetAppConfigData();
        return false;
    }
}

void SkerryServices::ResetAppConfigData() {
    m_appConfigData.Reset();
    m_appConfigStatus = AppConfigStatus::None;
}

bool SkerryServices::WriteAppConfigCache(const std::string& json, const std::string& signature) const {
    try {
        Files::WriteAtomically(Files::Join(m_userPrefs->UserDataPath(), DocumentFile), json);
        Files::WriteAtomically(Files::Join(m_userPrefs->UserDataPath(), SignatureFile), signature);
        return true;
    } catch (const FileError& error) {
        Debug::LogErrorFormat("[LoadAppConfigData] {0}", error.what());
        return false;
    }
}

// Any environment other than "prod" or "stage" gets the development configuration.
// SetAppConfigData compares the address of the result, so this must return the held object and not
// a copy.
const DefaultAppConfig& SkerryServices::BuiltInAppConfig() const {
    const std::string environment = BuildConfig::Environment();
    if (environment == "prod") return *ProdAppConfig;
    return environment == "stage" ? *StageAppConfig : *DevAppConfig;
}

// Signs the exact text: the same document dumped with other spacing would be another input.
std::string SkerryServices::CalculateSignature(const std::string& contents) const {
    return Skerry::Signatures::OfConfiguration(m_skerryService->GetSkerrySecret(), contents);
}

// The bytes FB FF give "+/8=" in plain Base64 and "-_8=" here.
std::string SkerryServices::Base64URLEncode(std::string_view content) {
    std::string text = Crypto::ToBase64(content);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

void SkerryServices::ComparePackagedConfigs() const {
    Files::Write(Files::Join(m_userPrefs->UserDataPath(), PackagedDocumentFile),
                 BuiltInAppConfig().BuildBundledAppConfig().Dump());
}

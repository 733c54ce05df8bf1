/*
 * Fetches and changes the player's consents on the backend and answers eligibility questions from
 * a cached list. The requests all go through Exchange(), which replaces the whole cache with the
 * list in the reply before it calls back. The static queries read only that cache, so they return
 * false until a request has succeeded in this run.
 */
#include "backend/kit/Consents.h"

#include <array>
#include <optional>

#include "backend/kit/DeviceInfo.h"
#include "backend/kit/Session.h"
#include "engine/base/PerRun.h"
#include "engine/net/Url.h"

namespace Skerry {
namespace {

constexpr const char* ServiceName = "consent/1";
constexpr const char* AgeCheckId = "agecheck";

// In the order of their enumerations.
constexpr std::array<std::string_view, 4> AnswerNames = {"NotAnswered", "Obsolete", "Yes", "No"};
// IsFeatureEligible() indexes this by the value of Fev, so both must change together: Surveys is 6
// and finds "agecheck-surveys".
constexpr std::array FeatureConsentIds = {
    "agecheck-att",
    "agecheck-login-3rd-party",
    "agecheck-login-1st-party",
    "agecheck-push-messages",
    "agecheck-ml-experiments",
    "agecheck-social-sharing",
    "agecheck-surveys",
    "agecheck-text-chat",
    "agecheck-text-input",
    "gdpr.personalised-offers",
};

PerRun<std::optional<std::vector<Consents::Consent>>> s_cache;

// Null means either that no list has been loaded or that the list lacks the id. The pointer leads
// into the cache, so it must not be kept past the next successful Exchange().
const Consents::Consent* FindCached(const std::string& id) {
    if (!*s_cache) return nullptr;
    const auto found = std::ranges::find(**s_cache, id, &Consents::Consent::Id);
    return found == (*s_cache)->end() ? nullptr : &*found;
}

Consents::Consent ReadConsent(const Json& json) {
    Consents::Consent consent{.Id = json.At("id").AsString(), .Version = json["version"].StringOr("")};
    const auto answer = std::ranges::find(AnswerNames, json["answer"].StringOr(""));
    // The position in AnswerNames is the enumeration's value, so "Yes" at 2 becomes Answer::Yes. A
    // missing or unknown name leaves NotAnswered.
    if (answer != AnswerNames.end()) consent.Answer = static_cast<Consents::Answer>(answer - AnswerNames.begin());
    for (const Json& section : json["sections"].Items()) {
        consent.Sections.push_back({section["id"].StringOr(""), section["text"].StringOr(""),
                                    section["locale"].StringOr(""), section["url"].StringOr("")});
    }
    for (const auto& [name, value] : json["properties"].Members()) {
        consent.Properties[name] = value.StringOr("");
    }
    for (const auto& [name, value] : json["answerProperties"].Members()) {
        consent.AnswerProperties[name] = value.StringOr("");
    }
    for (const Json& grant : json["grants"].Items()) {
        consent.Grants.push_back(grant.StringOr(""));
    }
    consent.Modified = json["modified"].Int64Or(0);
    consent.AnswerEnabled = json["answerEnabled"].BoolOr(false);
    return consent;
}

Consents::ErrorCode ErrorCodeOf(const Reply& reply) {
    using enum Consents::ErrorCode;
    if (reply.IsNetworkFailure()) return NetworkError;
    return reply.Error() == "InvalidParameters" ? InvalidParameters : OtherError;
}

} // namespace

const Consents::Section* Consents::Consent::FindSection(const std::string& id) const {
    const auto found = std::ranges::find(Sections, id, &Section::Id);
    return found == Sections.end() ? nullptr : &*found;
}

Consents::Consents(Session& session) : Service("Consents", &session) {}

void Consents::GetConsents(const std::string& locale, SuccessCallback onSuccess, ErrorCallback onError) {
    Exchange({"GET", ServiceName, "player/consents"}, locale, onSuccess, onError);
}

void Consents::UpdateAnswer(const std::string& id, const std::string& version, Answer answer, SuccessCallback onSuccess,
                            ErrorCallback onError) {
    // The answer travels as its name, from the same table that ReadConsent() searches.
    Json body =
        Json::Object({{"id", id}, {"version", version}, {"answer", AnswerNames[static_cast<std::size_t>(answer)]}});
    Exchange({"POST", ServiceName, "player/answers", std::move(body)}, "", onSuccess, onError);
}

void Consents::SetPlayerAge(int age, SuccessCallback onSuccess, ErrorCallback onError) {
    Exchange({"POST", ServiceName, "player/age", Json::Object({{"age", age}})}, "", onSuccess, onError);
}

bool Consents::ShouldPromptForAgeCheck() {
    const Consent* ageCheck = FindCached(AgeCheckId);
    // An Obsolete answer does not prompt again.
    return ageCheck && ageCheck->Answer == Answer::NotAnswered;
}

bool Consents::IsFeatureEligible(Fev feature) {
    // Without a list nothing is eligible, whereas a loaded list without an age check leaves every
    // feature open.
    if (!*s_cache) return false;
    if (!FindCached(AgeCheckId)) return true;
    const Consent* consent = FindCached(FeatureConsentIds[static_cast<std::size_t>(feature)]);
    if (!consent || consent->Answer == Answer::No) return false;
    // NotAnswered and Obsolete fall back on the consent's own default; an explicit No has already
    // been refused above, whatever the default says.
    const auto fallback = consent->Properties.find("default-answer");
    return consent->Answer == Answer::Yes ||
           (fallback != consent->Properties.end() && fallback->second == "answer-yes");
}

void Consents::Exchange(Call call, const std::string& locale, SuccessCallback onSuccess, ErrorCallback onError) {
    // The path must arrive without a query of its own. The calls that pass an empty locale get the
    // device's.
    call.path += "?locale=" + Url::Escape(DeviceInfo::LocaleOr(locale));
    Send(std::move(call), [=](const Reply& reply) {
        if (!reply.Succeeded()) return onError(ErrorCodeOf(reply), reply.message);
        // Built apart from the cache, so that a malformed entry ends in onError with the previous
        // list still whole.
        std::vector<Consent> consents;
        try {
            for (const Json& consent : reply.body.At("consents").Items()) {
                consents.push_back(ReadConsent(consent));
            }
        } catch (const JsonError& error) {
            return onError(ErrorCode::OtherError, error.what());
        }
        *s_cache = consents;
        // Passes the local list, not the cached one, so it stays valid even if the cache is
        // replaced during the callback.
        onSuccess(consents);
    });
}

} // namespace Skerry

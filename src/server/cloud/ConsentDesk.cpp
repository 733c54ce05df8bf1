/*
 * Records players' answers to a fixed set of consents and shows them back with texts in the
 * request's language. Store stamps each answer with the consent's current version, and Describe
 * later compares that stamp with the version in force. The two routes that take answers reply with
 * the full list, so the client sees the outcome at once. Consents with a "minimumAge" are closed
 * to the answer route and settled by the age route. The erasure table holds a due time, set by a
 * control and reported by a route of its own.
 */
#include "server/cloud/ConsentDesk.h"

#include "engine/base/Strings.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {
namespace {

constexpr int MaxAge = 150;
constexpr const char* FallbackLanguage = "en";

// The request's language, if the text has it.
std::string LanguageFor(const Request& request, const Json& text) {
    // Only the first two characters count, so "de-AT" finds the text under "de".
    const std::string wanted = request.Value("locale").substr(0, 2);
    return text.Has(wanted) ? wanted : FallbackLanguage;
}

// A page is a text in each language, or other such pages one after the other.
std::string PageText(const Json& pages, const Json& page, const Request& request) {
    if (!page.Has("pages")) return page[LanguageFor(request, page)].AsString();
    std::vector<std::string> texts;
    // Each part picks its language by itself: one without the wanted language falls back while its
    // neighbours do not. The names lead one level down, so a part must hold its texts directly.
    for (const Json& name : page["pages"].Items()) {
        const Json& part = pages.At(name.AsString());
        texts.push_back(part[LanguageFor(request, part)].AsString());
    }
    return Strings::Join(texts, "\n\n");
}

} // namespace

ConsentDesk::ConsentDesk(Host& host, Accounts& accounts)
    : m_host(host), m_accounts(accounts), m_consents(host.ReadDocument("consents.json")) {
    // One row for each player and consent: a new answer replaces the old one, and no history is
    // kept.
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS consent_answers (
        player TEXT REFERENCES players(id) ON DELETE CASCADE, consent TEXT,
        version TEXT NOT NULL, answer TEXT NOT NULL, modified INTEGER NOT NULL, PRIMARY KEY (player, consent)))");
    host.database.Run(R"(CREATE TABLE IF NOT EXISTS erasures (
        player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE, due INTEGER NOT NULL))");

    host.AddCloudRoute("GET", "consent/1", "player/consents", std::bind_front(&ConsentDesk::List, this));
    host.AddCloudRoute("POST", "consent/1", "player/answers", std::bind_front(&ConsentDesk::TakeAnswer, this));
    host.AddCloudRoute("POST", "consent/1", "player/age", std::bind_front(&ConsentDesk::TakeAge, this));
    host.AddCloudRoute("GET", "consent/1", "player/erasure", std::bind_front(&ConsentDesk::ErasureState, this));
    // The handler owns its copy of the pages, read once at construction.
    host.router.Add("GET", "/cloud/pages/{name}", [pages = host.ReadDocument("pages.json")](const Request& request) {
        if (!pages.Has(request.Value("name"))) throw Refusal(Status::NotFound, "NotFound");
        return Response{.contentType = "text/plain; charset=utf-8",
                        .body = PageText(pages, pages[request.Value("name")], request)};
    });

    // Goes straight to Store, past the version and "minimumAge" checks of TakeAnswer, so it can
    // also settle a consent that otherwise depends on the age.
    host.controls.AddAction("answer-consent ID Yes|No",
                            [this](const auto& words) { Store(m_accounts.LatestPlayer(), words[0], words[1]); });
    host.controls.AddAction("schedule-erasure SECONDS", [this](const auto& words) {
        m_host.database.Run("INSERT OR REPLACE INTO erasures VALUES (?, ?)",
                            {m_accounts.LatestPlayer(), m_host.Now() + ParseMilliseconds(words[0])});
    });
}

Response ConsentDesk::List(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    Json consents = Json::Array();
    for (const auto& [id, consent] : m_consents.Members()) {
        consents.Add(Describe(playerId, id, request));
    }
    return Response::Of(Json::Object({{"consents", std::move(consents)}}));
}

Response ConsentDesk::TakeAnswer(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const Json body = request.BodyObject();
    const std::string& id = body.At("id").AsString();
    const Json& consent = m_consents.At(id);
    // The client names the version that it showed. If that is not the current one, the answer is
    // refused, since Store would otherwise stamp it with a version that the player has not seen.
    if (consent.Has("minimumAge") || body["version"] != consent["version"]) {
        throw Refusal(Status::BadRequest, "InvalidParameters");
    }
    Store(playerId, id, body.At("answer").AsString());
    return List(request);
}

Response ConsentDesk::TakeAge(const Request& request) {
    const std::string playerId = m_accounts.Authenticate(request);
    const int age = request.BodyObject().At("age").AsInt();
    if (age < 0 || age > MaxAge) throw Refusal(Status::BadRequest, "InvalidParameters");
    // One age settles every age-bound consent, replacing earlier answers. With a "minimumAge" of
    // 16, an age of 16 stores "Yes" and 15 stores "No".
    for (const auto& [id, consent] : m_consents.Members()) {
        if (consent.Has("minimumAge")) Store(playerId, id, age >= consent["minimumAge"].AsInt() ? "Yes" : "No");
    }
    return List(request);
}

Response ConsentDesk::ErasureState(const Request& request) {
    const auto row =
        m_host.database.First("SELECT due FROM erasures WHERE player = ?", {m_accounts.Authenticate(request)});
    // Due times are kept in milliseconds and reported in whole seconds. Without a row the time is
    // 0, which alone would look long past, so "erased" also asks for the row.
    const std::int64_t due = row ? row->Int(0) : 0;
    return Response::Of(
        Json::Object({{"scheduledErasure", due / MillisecondsPerSecond}, {"erased", row && due <= m_host.Now()}}));
}

void ConsentDesk::Store(const std::string& playerId, const std::string& consentId, const std::string& answer) {
    // Checked here because the answer route and the control both pass on text as they received it.
    if (answer != "Yes" && answer != "No") throw Refusal(Status::BadRequest, "InvalidParameters");
    const std::string& version = m_consents.At(consentId).At("version").AsString();
    m_host.database.Run("INSERT OR REPLACE INTO consent_answers VALUES (?, ?, ?, ?, ?)",
                        {playerId, consentId, version, answer, m_host.Now()});
}

Json ConsentDesk::Describe(const std::string& playerId, const std::string& consentId, const Request& request) const {
    const Json& consent = m_consents[consentId];
    Json sections = Json::Array();
    for (const auto& [id, section] : consent["sections"].Members()) {
        const std::string language = LanguageFor(request, section);
        const std::string url =
            section.Has("url") ? request.UrlOf(section["url"].AsString() + "?locale=" + language) : "";
        // "locale" is the language actually used, which may be the fallback and not the one
        // requested.
        sections.Add(Json::Object({{"id", id}, {"text", section[language]}, {"locale", language}, {"url", url}}));
    }

    const std::string& version = consent.At("version").AsString();
    const auto stored =
        m_host.database.First("SELECT version, answer, modified FROM consent_answers WHERE player = ? AND consent = ?",
                              {playerId, consentId});
    std::string answer = "NotAnswered";
    // An answer counts only for the version it was given to: a "Yes" to version "1" reads
    // "Obsolete" once the consent is at "2". The row stays, so "modified" still tells when that
    // answer was given.
    if (stored) answer = stored->Text(0) == version ? stored->Text(1) : "Obsolete";

    return Json::Object({
        {"id", consentId},
        {"version", version},
        {"answer", answer},
        {"sections", std::move(sections)},
        {"properties", consent["properties"]},
        {"modified", stored ? stored->Int(2) : 0},
        {"answerEnabled", !consent.Has("minimumAge")},
    });
}

} // namespace Server

/*
 * Hands the app configuration, signed, to players with a valid access token, and lets a control
 * read or change any value in it while the server runs. Changes live only in the document in
 * memory, so they show in the next answer and are gone after a restart.
 */
#include "server/cloud/Configuration.h"

#include <sstream>

#include "backend/kit/Signatures.h"
#include "backend/settings/BuildSettings.h"
#include "server/Host.h"
#include "server/cloud/Accounts.h"

namespace Server {

Configuration::Configuration(Host& host, Accounts& accounts) : m_document(host.ReadDocument("appConfig.json")) {
    host.AddCloudRoute("GET", "configmaster/1", "configuration", [this, &accounts](const Request& request) {
        accounts.Authenticate(request);
        if (m_document.IsNull()) throw Refusal(Status::NotFound, "NotFound");
        // The signature covers this exact text, which is sent as a string, so it can be checked
        // without writing the JSON out again.
        const std::string text = m_document.Dump();
        const std::string signature =
            Skerry::Signatures::OfConfiguration(BuildSettings::ClientSecret(), m_signsWrongly ? "" : text);
        return Response::Of(Json::Object({{"payload", text}, {"signature", signature}}));
    });

    host.controls.Add("config PATH [VALUE]", [this](const auto& words) {
        Json& value = ValueAt(words[0]);
        if (words.size() == 1) return value.Dump(2);
        // What parses as JSON keeps its type, so 5 becomes a number and true a boolean; anything
        // else, such as hello, is stored as text.
        value = Json::TryParse(words[1]).value_or(words[1]);
        ++m_revision;
        return std::string();
    });
    host.controls.AddAction("sign-config-wrongly", [this](const auto&) { m_signsWrongly = true; });
}

Json& Configuration::ValueAt(const std::string& path) {
    Json* value = &m_document;
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        // Whether a step is an index or a key depends on the value reached so far: in "a.0.b" the
        // 0 picks the first element if "a" is an array, and otherwise the member named "0". An
        // empty path takes no step and gives the whole document.
        value = value->IsArray() ? &(*value)[std::stoul(step)] : &(*value)[step];
    }
    return *value;
}

} // namespace Server

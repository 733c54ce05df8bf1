#pragma once

#include <string>

#include "engine/base/Json.h"

namespace Server {

class Accounts;
class Host;

// Serves the app configuration, signed. The document is the build's "appConfig.json", made from the same sources as
// the configuration that the game ships with.
class Configuration {
public:
    Configuration(Host& host, Accounts& accounts);

    const Json& Document() const { return m_document; }
    // Rises with every change, so that whoever has parsed the document knows when to do so again.
    int Revision() const { return m_revision; }

private:
    // The value at a path of member names and list indexes joined by dots. Missing members are added.
    Json& ValueAt(const std::string& path);

    Json m_document;
    int m_revision = 1;
    bool m_signsWrongly = false;
};

} // namespace Server

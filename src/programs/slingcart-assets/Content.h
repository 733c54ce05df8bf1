#pragma once

#include <functional>
#include <string>

// Bytes that the asset build deals in, known by a digest. The bytes themselves are only fetched when something needs
// them, so an output that has not changed is never read or made.
class Content {
public:
    Content(std::string bytes = "");
    Content(std::string digest, std::function<std::string()> fetch);

    const std::string& Digest() const { return m_digest; }
    std::string Bytes() const { return m_fetch(); }

private:
    std::string m_digest;
    std::function<std::string()> m_fetch;
};

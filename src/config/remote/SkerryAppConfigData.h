#pragma once

#include "engine/reflect/Serialize.h"

#include <cstdint>
#include <memory>

// The app configuration: one JSON document with a section for each SkerryConfig, and the signature by which the game
// server knows it. Each owner reads its own section, so that this header knows none of their records.
class SkerryAppConfigData {
public:
    SkerryAppConfigData() = default;
    SkerryAppConfigData(Json document, std::string signature)
        : AppConfigSignature(std::move(signature)),
          m_document(std::make_shared<const Json>(std::move(document))),
          m_revision(++s_lastRevision) {}

    // Null when the document has none.
    const Json& Section(std::string_view configName) const { return m_document ? m_document->Get(configName) : s_none; }
    // Tells one document from another: copies share it and its number, and no document is 0.
    std::uint64_t Revision() const { return m_revision; }

    template <class T>
    std::optional<T> Read(std::string_view configName) const {
        const Json& section = Section(configName);
        return section.IsNull() ? std::nullopt : std::optional(FromJson<T>(section));
    }

    void Reset() { *this = {}; }

    std::string AppConfigSignature;

private:
    static inline const Json s_none;
    static inline std::uint64_t s_lastRevision = 0;

    std::shared_ptr<const Json> m_document;
    std::uint64_t m_revision = 0;
};

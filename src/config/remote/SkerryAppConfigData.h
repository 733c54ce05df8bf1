#pragma once

#include "engine/reflect/Serialize.h"

// The app configuration: one JSON document with a section for each SkerryConfig, and the signature by which the game
// server knows it. Each owner reads its own section, so that this header knows none of their records.
class SkerryAppConfigData {
public:
    SkerryAppConfigData() = default;
    SkerryAppConfigData(Json document, std::string signature)
        : AppConfigSignature(std::move(signature)), m_document(std::move(document)) {}

    // Null when the document has none.
    const Json& Section(std::string_view configName) const { return m_document.Get(configName); }

    template <class T>
    std::optional<T> Read(std::string_view configName) const {
        const Json& section = Section(configName);
        return section.IsNull() ? std::nullopt : std::optional(FromJson<T>(section));
    }

    void Reset() { *this = {}; }

    std::string AppConfigSignature;

private:
    Json m_document;
};

#pragma once

#include <map>
#include <optional>
#include <string>

// The facts that go with a ticket to customer support. Only the parameters are sent.
struct SupportDeskReportContext {
    enum class ReportEntryPoint { None, ReportPlayer, ReportMessage };

    // Ignored for an empty key or no value; a later value replaces an earlier one.
    void AddParam(const std::string& key, const std::optional<std::string>& value) {
        if (!key.empty() && value) Params[key] = *value;
    }

    ReportEntryPoint Context = ReportEntryPoint::None;
    std::string ReportedPlayerId;
    std::map<std::string, std::string> Params;
};

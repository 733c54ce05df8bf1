/*
 * Reads the event table from XML into a map keyed by event name, and lists the fields of the
 * range, preset and config types for reflection.
 */
#include "ui/audio/AudioEvent.h"

#include "engine/base/Xml.h"
#include "engine/reflect/Describe.h"

DESCRIBE(CooldownRange) {
    FIELDS(Min, Max);
}

DESCRIBE(DelayRange) {
    FIELDS(Min, Max);
}

DESCRIBE(AudioEventPreset) {
    FIELDS(Name, Probability, Cooldown, Delay, Keywords);
}

DESCRIBE(AudioEventConfig) {
    FIELDS(EventName, AudioEventPreset, Probability, Cooldown, Delay);
}

std::optional<AudioEvent::Table> AudioEvent::ParseTable(std::string_view xml) {
    const std::optional<XmlElement> root = XmlElement::Parse(xml);
    // Only text that cannot be parsed or has another root gives none. A proper root without rows
    // gives an empty table, which counts as read.
    if (!root || root->name != "ArrayOfAudioEvent") return std::nullopt;

    Table table;
    for (const XmlElement& row : root->children) {
        if (row.name != "AudioEvent") continue;
        const AudioEvent event{.Name = row["Name"].text,
                               .Soundbank = row["Soundbank"].text,
                               .Probability = row["Probability"].AsFloat(),
                               .Cooldown = {row["Cooldown"]["Min"].AsFloat(), row["Cooldown"]["Max"].AsFloat()},
                               .Delay = {row["Delay"]["Min"].AsFloat(), row["Delay"]["Max"].AsFloat()},
                               .AudioEventPreset = row["AudioEventPreset"].text};
        // Leaves an entry that is already there untouched, which is how the first row of a name
        // wins.
        table.try_emplace(event.Name, event);
    }
    return table;
}

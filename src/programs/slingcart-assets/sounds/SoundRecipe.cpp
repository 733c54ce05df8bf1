/*
 * Renders a recipe in two stages: RenderDry makes the raw sound from layers, notes or a tune, and
 * Render finishes it the same way whatever its source. Notes are first rewritten as ABC text, so
 * they go through the same player as a tune. The constructor makes sure that exactly one source is
 * present and that the number of takes is in range, and the later steps rely on both.
 */
#include "programs/slingcart-assets/sounds/SoundRecipe.h"

#include <array>

#include <fmt/core.h>

#include "engine/assets/AssetError.h"
#include "programs/slingcart-assets/sounds/Mastering.h"
#include "programs/slingcart-assets/sounds/SoundLayer.h"
#include "programs/slingcart-assets/sounds/SoundTools.h"

namespace {

// Raise it with every change to how sounds are rendered.
constexpr int RenderingVersion = 2;
// Indexed by take, and used for layers only: the second take turns 440 Hz into 409.2 Hz. The
// constructor's limit follows the array's length, but its message spells out the 4.
constexpr std::array<float, 4> TakeTunings = {1, 0.93f, 1.07f, 0.87f};
constexpr int DefaultTempo = 120;

Json::ItemList Lines(const Json& json) {
    return json.IsString() ? Json::ItemList{json} : json.Items();
}

// Each line is a voice, such as "12: ceg c'4": a General MIDI instrument, then ABC notes in sixteenths.
std::string TuneOfNotes(const Json& notes, int tempo) {
    std::string tune = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n", tempo);
    int voice = 0;
    for (const Json& item : Lines(notes)) {
        const std::string& line = item.AsString();
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) throw AssetError("notes start with their instrument, as in \"12: ceg\"");
        // As the first voice, "12: ceg" becomes V:1 with program 12 and the notes " ceg", closed
        // by a bar line.
        tune += fmt::format("V:{}\n%%MIDI program {}\n%%MIDI nobeataccents\n{}|\n", ++voice, line.substr(0, colon),
                            line.substr(colon + 1));
    }
    return tune;
}

} // namespace

SoundRecipe::SoundRecipe(Json json, std::string tune) : m_json(std::move(json)), m_tune(std::move(tune)) {
    // The three answers add up as 0 or 1 each, so only a sum of 1 means a single source.
    if (m_json.Has("layers") + m_json.Has("notes") + m_json.Has("tune") != 1)
        throw AssetError("a sound has either \"layers\", \"notes\" or a \"tune\"");
    if (Takes() < 1 || Takes() > std::ssize(TakeTunings)) throw AssetError("a sound has 1 to 4 takes");
}

std::string SoundRecipe::CacheKey(int take) const {
    // The tune's text is part of the key because the JSON holds only its name, and an edit to the
    // tune must change the key.
    return fmt::format("sound {} take {} {} {}", RenderingVersion, take, m_json.Dump(), m_tune);
}

Waveform SoundRecipe::RenderDry(int take) const {
    if (m_json.Has("tune")) return SoundTools::PlayTune(m_tune);
    if (m_json.Has("notes"))
        return Mastering::ToMono(
            SoundTools::PlayTune(TuneOfNotes(m_json["notes"], m_json["tempo"].IntOr(DefaultTempo))));

    Waveform mix;
    // A fixed seed per take gives the same noise in every build. The layers draw from one
    // generator in turn, so their order matters.
    std::mt19937 random(take + 1);
    for (const Json& line : Lines(m_json["layers"]))
        SoundLayer(line.AsString()).MixInto(mix, TakeTunings[take], random);
    return mix;
}

Waveform SoundRecipe::Render(int take) const {
    Waveform sound = RenderDry(take);
    // This has to precede AddRoom, which divides by the peak.
    if (sound.Peak() == 0) throw AssetError("it is silent");
    Mastering::RemoveRumble(sound);
    // The room comes before the loop or the trim, since it lengthens the sound with echoes.
    if (m_json.Has("room")) sound = SoundTools::AddRoom(std::move(sound), m_json["room"].AsFloat());

    const bool loops = m_json.Has("loop");
    if (loops) {
        Mastering::FoldIntoLoop(sound, m_json["loop"].AsFloat());
    } else {
        Mastering::TrimTail(sound);
    }
    Mastering::Normalise(sound, loops, m_json["level"].FloatOr(0));
    return sound;
}

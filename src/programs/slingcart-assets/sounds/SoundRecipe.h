#pragma once

#include <string>

#include "engine/audio/Waveform.h"
#include "engine/base/Json.h"

// How one named sound is made: synthesised layers, a short run of notes or a whole ABC tune, in a room, brought to the
// common loudness. docs/engine/audio.md gives the format.
class SoundRecipe {
public:
    // `tune` is the text of the ABC file that the recipe names, if it does.
    SoundRecipe(Json json, std::string tune);

    // How many slightly different renderings the mixer gets to choose from.
    int Takes() const { return m_json["takes"].IntOr(1); }
    // Changes whenever the take would sound different.
    std::string CacheKey(int take) const;
    // Throws when the recipe is wrong or a tool fails.
    Waveform Render(int take) const;

private:
    Waveform RenderDry(int take) const;

    const Json m_json;
    std::string m_tune;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/ui/text/ShapedText.h"

// A typeface with its fallbacks. A character is taken from the first of its files that has it, and failing that from
// the fallback fonts, depth first. Glyphs are rasterised when first drawn, so any character can be shown at any time.
class Font : public DataAsset {
    DESCRIBED(Font, DataAsset)

public:
    // Empty when the bytes, or the file, are not a font.
    static Ref<Font> FromBytes(const std::string& name, std::string bytes);
    static Ref<Font> FromFile(const std::string& path);
    // The font files installed on the device, sorted.
    static std::vector<std::string> SystemFontPaths();

    bool HasCharacter(char32_t character, bool searchFallbacks = true) const;

    const std::vector<Ref<Font>>& Fallbacks() const { return m_fallbacks; }
    void SetFallbacks(std::vector<Ref<Font>> fallbacks);
    // Rises whenever any font's fallbacks change, so that labels know to shape their text again.
    static int Generation();
    // Hears of the letters that a label was given and that neither its font nor the fallbacks have, so that fallbacks
    // that have them may be sought; the label shows them as soon as they are found. Until the handler tells that the
    // search has ended, they keep their place in the text unseen rather than show as boxes. A letter is sought once
    // until the fallbacks next change.
    static void SetMissingLettersHandler(std::function<void(const std::u32string&)> handler);
    static void ReportMissingLetters(const std::u32string& letters);
    static void MissingLettersSought(const std::u32string& letters);
    static bool IsBeingSought(char32_t letter);

    // What the tag <b> switches to; may be empty.
    const Ref<Font>& Bold() const { return m_bold; }
    // Its own faces and then the fallbacks'.
    FaceList AllFaces() const;

private:
    const FaceList& OwnFaces() const;
    void CollectFaces(FaceList& faces, std::vector<const Font*>& visited) const;

    std::vector<std::string> m_files;
    std::vector<Ref<Font>> m_fallbacks;
    Ref<Font> m_bold;
    mutable FaceList m_faces;
};

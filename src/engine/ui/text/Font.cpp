/*
 * Turns a font's file names into faces and keeps the run's record of letters reported as missing.
 * Shipped faces are opened when first needed and shared between fonts that name the same file. A
 * reported letter is first being sought and, once MissingLettersSought is called for it, counts as
 * sought until the fallbacks change. The generation rises both when a search ends and when
 * fallbacks change, so text shaped earlier can be told to be out of date.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetCheck.h"

namespace {

constexpr const char* FileKind = "fontfile";
constexpr const char* SystemFontFolder = "/usr/share/fonts";

PerRun<std::map<std::string, std::shared_ptr<FontFace>>> s_shippedFaces;
PerRun<int> s_generation;
PerRun<std::function<void(const std::u32string&)>> s_missingLetters;
// Those of the missing letters that are being sought, and those that have been since the fallbacks last changed.
PerRun<std::u32string> s_beingSought;
PerRun<std::u32string> s_sought;

bool Holds(const std::u32string& letters, char32_t letter) {
    return letters.find(letter) != std::u32string::npos;
}

std::shared_ptr<FontFace> ShippedFace(const std::string& name) {
    std::shared_ptr<FontFace>& face = (*s_shippedFaces)[name];
    // A file that could not be read leaves a null entry, so the next request tries again.
    if (!face) {
        // A font that ships as a file of its own is mapped, so that only what the texts need of it is in memory: for
        // a font of many scripts, a small part.
        const std::optional<std::string> file = AssetStore::Current().FileOf(FileKind, name);
        if (std::shared_ptr<const std::string_view> mapped = file ? Files::Map(*file) : nullptr) {
            face = FontFace::FromBytes(std::move(mapped));
        } else {
            face = FontFace::FromBytes(AssetStore::Current().Read(FileKind, name).value_or(""));
        }
    }
    return face;
}

const NameCheck s_fileCheck(FileKind,
                            [](const std::string& name, Object*) { return AssetStore::Current().Has(FileKind, name); });

} // namespace

DESCRIBE(Font) {
    FIELD(m_files).Names(FileKind);
    OPTIONAL_FIELDS(m_fallbacks, m_bold);
}

Ref<Font> Font::FromBytes(const std::string& name, std::string bytes) {
    std::shared_ptr<FontFace> face = FontFace::FromBytes(std::move(bytes));
    if (!face) {
        return nullptr;
    }
    Ref<Font> font = Create<Font>();
    font->SetName(name);
    font->m_faces.push_back(std::move(face));
    return font;
}

Ref<Font> Font::FromFile(const std::string& path) {
    return FromBytes(std::filesystem::path(path).stem(), Files::TryRead(path).value_or(""));
}

std::vector<std::string> Font::SystemFontPaths() {
    std::vector<std::string> paths;
    std::error_code error;
    // Errors come back as codes: a missing folder gives an empty list, and a failure part-way
    // keeps the paths found so far.
    for (std::filesystem::recursive_directory_iterator file(SystemFontFolder, error), end; !error && file != end;
         file.increment(error)) {
        const std::string extension = file->path().extension();
        if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") {
            paths.push_back(file->path());
        }
    }
    // The order of a directory walk is unspecified.
    std::ranges::sort(paths);
    return paths;
}

bool Font::HasCharacter(char32_t character, bool searchFallbacks) const {
    return std::ranges::any_of(searchFallbacks ? AllFaces() : OwnFaces(),
                               [character](const auto& face) { return face->Has(character); });
}

void Font::SetFallbacks(std::vector<Ref<Font>> fallbacks) {
    m_fallbacks = std::move(fallbacks);
    // New fallbacks may have letters that an earlier search did not find. Letters still being
    // sought stay listed, as their search has yet to report.
    s_sought->clear();
    ++*s_generation;
}

int Font::Generation() {
    return *s_generation;
}

void Font::SetMissingLettersHandler(std::function<void(const std::u32string&)> handler) {
    *s_missingLetters = std::move(handler);
    s_beingSought->clear();
    s_sought->clear();
}

void Font::ReportMissingLetters(const std::u32string& letters) {
    if (!*s_missingLetters) return;
    std::u32string wanted;
    for (const char32_t letter : letters) {
        // Because each letter is recorded at once, this also removes repeats within one call:
        // "aab" asks for "ab".
        if (Holds(*s_sought, letter) || Holds(*s_beingSought, letter)) continue;
        wanted += letter;
        *s_beingSought += letter;
    }
    // The letters are recorded before the call, so the handler may answer from inside it.
    if (!wanted.empty()) (*s_missingLetters)(wanted);
}

// Set new fallbacks before calling this: SetFallbacks clears the sought letters, so in the other
// order a letter still missing could be sought again.
void Font::MissingLettersSought(const std::u32string& letters) {
    std::erase_if(*s_beingSought, [&letters](char32_t letter) { return Holds(letters, letter); });
    *s_sought += letters;
    // Those that were not found show as boxes from now on.
    ++*s_generation;
}

bool Font::IsBeingSought(char32_t letter) {
    return Holds(*s_beingSought, letter);
}

FaceList Font::AllFaces() const {
    FaceList faces;
    std::vector<const Font*> visited;
    CollectFaces(faces, visited);
    return faces;
}

const FaceList& Font::OwnFaces() const {
    // If no file could be read the list stays empty, and the next call tries and logs again.
    if (m_faces.empty()) {
        for (const std::string& file : m_files) {
            if (std::shared_ptr<FontFace> face = ShippedFace(file)) {
                m_faces.push_back(std::move(face));
            } else {
                Log::Error("The font " + Name() + " cannot read its file " + file);
            }
        }
    }
    return m_faces;
}

void Font::CollectFaces(FaceList& faces, std::vector<const Font*>& visited) const {
    // Stops circles of fallbacks and repeats. If A falls back to B and C, and both of those to D,
    // the order is A, B, D, C.
    if (std::ranges::find(visited, this) != visited.end()) {
        return;
    }
    visited.push_back(this);
    std::ranges::copy(OwnFaces(), std::back_inserter(faces));
    for (const Ref<Font>& fallback : m_fallbacks) {
        if (fallback) {
            fallback->CollectFaces(faces, visited);
        }
    }
}

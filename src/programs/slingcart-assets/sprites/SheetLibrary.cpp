/*
 * Turns SVG sheets into sprite drawings that stand alone, in two passes. The first parses each
 * sheet, indexes its ids and styles, and gathers sprites and shared elements into one table of
 * ids. The second gives each sprite its own writer, which starts at the sprite and follows
 * references until no new element turns up. It has to wait for the whole first pass, since a
 * sprite may refer to a sheet that is read later. Nodes are only handles into the sheets'
 * documents, so the sheets must stay alive until the last drawing is written.
 */
#include "programs/slingcart-assets/sprites/SheetLibrary.h"

#include "engine/assets/AssetError.h"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace {

constexpr std::string_view SettingPrefix = "data-";
constexpr std::string_view UrlOpening = "url(#";
constexpr std::string_view KnownSettings[] = {"pivot", "box", "slice", "texture", "scale", "ppu", "atlas", "page"};

struct Sheet {
    const SourceFile* source = nullptr;
    pugi::xml_document document;
    std::string styles;
    // Ids at any depth, so that a gradient inside a group can be referred to as well.
    std::unordered_map<std::string, pugi::xml_node> elements;
    std::vector<pugi::xml_node> sprites;

    bool IsShared() const { return source->path.ends_with(".defs.svg"); }
};

struct Element {
    const Sheet* sheet;
    pugi::xml_node node;
};

using ElementsById = std::unordered_map<std::string, Element>;

// pugixml has decoded the text it read, so it must be encoded again on its way out; a quote, for
// one, becomes the character reference numbered 34.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (character == '&' || character == '<' || character == '"') {
            escaped += fmt::format("&#{};", static_cast<int>(character));
        } else {
            escaped += character;
        }
    }
    return escaped;
}

void Index(Sheet& sheet, pugi::xml_node node) {
    if (std::string_view(node.name()) == "style") {
        sheet.styles += node.text().get();
    }
    if (const pugi::xml_attribute id = node.attribute("id"); id && !sheet.elements.emplace(id.value(), node).second) {
        throw AssetError(fmt::format("the id \"{}\" is given twice", id.value()));
    }
    for (const pugi::xml_node child : node.children()) {
        Index(sheet, child);
    }
}

// Keeps gradients, filters and the like at the top level from becoming sprites; their ids can
// still be referred to.
bool DrawsSomething(pugi::xml_node node) {
    static const std::set<std::string_view> Drawn = {"g",       "use",  "path",    "rect",     "circle",
                                                     "ellipse", "line", "polygon", "polyline", "text"};
    return Drawn.contains(node.name());
}

void Load(Sheet& sheet) {
    const std::string text = sheet.source->Read();
    if (const pugi::xml_parse_result result = sheet.document.load_buffer(text.data(), text.size()); !result) {
        const auto end = text.begin() + std::min<ptrdiff_t>(result.offset, std::ssize(text));
        throw AssetError(fmt::format("line {}: {}", std::count(text.begin(), end, '\n') + 1, result.description()));
    }
    Index(sheet, sheet.document.document_element());
    for (const pugi::xml_node node : sheet.document.document_element().children()) {
        if (!sheet.IsShared() && node.attribute("id") && DrawsSomething(node)) {
            sheet.sprites.push_back(node);
        }
    }
}

// Writes one sprite and whatever it refers to. Ids are renumbered, since those of different sheets may clash.
class DrawingWriter {
public:
    DrawingWriter(const ElementsById& everywhere, const std::string& sharedStyles)
        : m_everywhere(everywhere), m_styles(sharedStyles) {}

    SpriteDrawing Write(const Element& sprite) {
        // What is drawn in `currentColor` is white unless told otherwise, so that the game can tint it.
        const char* color = sprite.node.parent().attribute("color").as_string("#FFF");
        m_markup = fmt::format(R"(<use href="#{}" color="{}"/><defs>)", IdOf(sprite), Escape(color));
        // Writing an element may add to the list.
        for (size_t index = 0; index < m_used.size(); ++index) {
            // A copy, because the list may move its elements when it grows.
            const Element element = m_used[index];
            AddStyles(*element.sheet);
            WriteNode(*element.sheet, element.node, fmt::format(" id=\"e{}\"", index));
        }
        SpriteDrawing drawing{sprite.sheet->source, sprite.node.attribute("id").value()};
        drawing.markup = fmt::format("<style>{}</style>{}</defs>", Escape(m_styles), m_markup);
        AddSettings(sprite, drawing);
        return drawing;
    }

private:
    // Finds any id of the sheet itself, but of the other sheets that are not shared only the
    // sprites, not the elements inside them.
    Element Resolve(const Sheet& sheet, const std::string& id) const {
        if (const auto own = sheet.elements.find(id); own != sheet.elements.end()) {
            return {&sheet, own->second};
        }
        if (const auto other = m_everywhere.find(id); other != m_everywhere.end()) {
            return other->second;
        }
        throw AssetError(fmt::format("\"#{}\" is not in this sheet, nor a sprite, nor in a *.defs.svg", id));
    }

    // The number is the element's place in m_used, from which Write makes the same id. A known
    // element is not added again, so a part used twice is written once and circular references
    // come to an end. Numbers follow the order of first use, which keeps the markup, and with it
    // the cache key, the same for the same input.
    std::string IdOf(const Element& element) {
        const auto [entry, isNew] = m_numbers.try_emplace(element.node, m_used.size());
        if (isNew) {
            m_used.push_back(element);
        }
        return fmt::format("e{}", entry->second);
    }

    std::string WithUrlsRenumbered(const Sheet& sheet, std::string text) {
        for (size_t at = text.find(UrlOpening); at != std::string::npos; at = text.find(UrlOpening, at)) {
            at += UrlOpening.size();
            const size_t length = text.find(')', at) - at;
            // In "url(#glow)" the name starts at 5 and is 4 long; if its number is 3, the text
            // becomes "url(#e3)". The search then goes on from the new id.
            text.replace(at, length, IdOf(Resolve(sheet, text.substr(at, length))));
        }
        return text;
    }

    void AddStyles(const Sheet& sheet) {
        // Shared styles are in m_styles from the start; those of another sheet are added once,
        // however many of its elements are used.
        if (!sheet.IsShared() && m_styled.insert(&sheet).second) {
            m_styles += WithUrlsRenumbered(sheet, sheet.styles);
        }
    }

    // A local xlink:href comes out as plain href. Old ids and data-* settings are left out: Write
    // gives new ids, and settings travel beside the markup.
    void WriteAttribute(const Sheet& sheet, std::string_view name, const std::string& value) {
        if (name.ends_with("href") && value.starts_with('#')) {
            m_markup += fmt::format(" href=\"#{}\"", IdOf(Resolve(sheet, value.substr(1))));
        } else if (name != "id" && !name.starts_with(SettingPrefix)) {
            m_markup += fmt::format(" {}=\"{}\"", name, Escape(WithUrlsRenumbered(sheet, value)));
        }
    }

    void WriteNode(const Sheet& sheet, pugi::xml_node node, std::string_view idAttribute) {
        if (node.type() != pugi::node_element) {
            m_markup += Escape(node.value());
            return;
        }
        m_markup += fmt::format("<{}{}", node.name(), idAttribute);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            WriteAttribute(sheet, attribute.name(), attribute.value());
        }
        m_markup += '>';
        for (const pugi::xml_node child : node.children()) {
            // Children lose their ids. One that is referred to is also written as an entry of its
            // own, so no id appears twice.
            WriteNode(sheet, child, "");
        }
        m_markup += fmt::format("</{}>", node.name());
    }

    static void AddOwnSettings(pugi::xml_node node, SpriteDrawing& drawing) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (!name.starts_with(SettingPrefix)) {
                continue;
            }
            const std::string_view setting = name.substr(SettingPrefix.size());
            if (std::find(std::begin(KnownSettings), std::end(KnownSettings), setting) == std::end(KnownSettings)) {
                throw AssetError(fmt::format("{}: unknown setting \"{}\"", drawing.name, name));
            }
            // The first value stays, so the order of calls in AddSettings decides: a sprite's
            // scale of 2 outlasts its sheet's 1.
            drawing.settings.try_emplace(std::string(setting), attribute.value());
        }
    }

    // A sprite's own settings come first, then those of the one it is an unmoved copy of, then the sheet's.
    void AddSettings(const Element& sprite, SpriteDrawing& drawing) const {
        const pugi::xml_node node = sprite.node;
        AddOwnSettings(node, drawing);
        const std::string target = node.attribute("href").value();
        // A moved copy no longer lies where the original's box and pivot say, so it takes none of
        // its settings. Only one step is followed, not a copy of a copy.
        if (target.starts_with('#') && !node.attribute("transform") && !node.attribute("x") && !node.attribute("y")) {
            AddOwnSettings(Resolve(*sprite.sheet, target.substr(1)).node, drawing);
        }
        AddOwnSettings(node.parent(), drawing);
    }

    const ElementsById& m_everywhere;
    std::string m_styles;
    std::string m_markup;
    std::vector<Element> m_used;
    std::map<pugi::xml_node, size_t> m_numbers;
    std::set<const Sheet*> m_styled;
};

} // namespace

std::vector<SpriteDrawing> SheetLibrary::ReadDrawings(AssetBuild& build) {
    Faults& faults = build.GetFaults();
    // A deque, as pointers to earlier sheets must stay valid while more are added.
    std::deque<Sheet> sheets;
    std::string sharedStyles;
    ElementsById everywhere;
    std::vector<Element> sprites;
    for (const SourceFile* source : build.Take(".svg")) {
        Sheet& sheet = sheets.emplace_back();
        sheet.source = source;
        faults.Catch(source->path, [&sheet] { Load(sheet); });
        for (const pugi::xml_node node : sheet.sprites) {
            sprites.push_back({&sheet, node});
            // Of two sprites with one id in different sheets, the one read later is found here.
            // Shared elements give way to sprites, whichever is read first.
            everywhere.insert_or_assign(node.attribute("id").value(), sprites.back());
        }
        if (sheet.IsShared()) {
            sharedStyles += sheet.styles;
            for (const auto& [id, node] : sheet.elements) {
                everywhere.try_emplace(id, Element{&sheet, node});
            }
        }
    }

    std::vector<SpriteDrawing> drawings(sprites.size());
    // From here on the tables are only read and each task fills its own slot, so no lock is
    // needed.
    AssetBuild::InParallel(sprites.size(), [&](size_t index) {
        faults.Catch(sprites[index].sheet->source->path,
                     [&] { drawings[index] = DrawingWriter(everywhere, sharedStyles).Write(sprites[index]); });
    });
    // A drawing that failed still has its default null source.
    std::erase_if(drawings, [](const SpriteDrawing& drawing) { return !drawing.source; });
    return drawings;
}

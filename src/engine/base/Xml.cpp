/*
 * Parses with pugixml and copies the tree into XmlElement values, so that nothing refers to the
 * parser's memory afterwards.
 */
#include "engine/base/Xml.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

namespace {

XmlElement Convert(const pugi::xml_node& node) {
    // Only the first piece of text directly inside the element is taken; text after a child
    // element is not.
    XmlElement element{node.name(), node.child_value()};
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

} // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return std::nullopt;
    return Convert(parsed.document_element());
}

const XmlElement& XmlElement::operator[](std::string_view childName) const {
    // One shared empty element stands for every miss, so lookups can be chained through absent
    // children.
    static const XmlElement missing;
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? missing : *found;
}

float XmlElement::AsFloat() const {
    float number = 0;
    // On failure from_chars leaves the number untouched, hence the 0 above.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An element of an XML document, with its text and its child elements. Attributes are not kept.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<XmlElement> children;

    // The root element of a UTF-8 document; none when it is not well formed.
    static std::optional<XmlElement> Parse(std::string_view document);

    // The first child of that name, or an empty element.
    const XmlElement& operator[](std::string_view childName) const;
    // The text as a decimal number with a point; 0 when it is none.
    float AsFloat() const;
};

#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Lumo {

// A version number of the form major.minor.patch. A part that is missing or is no number reads as 0.
class Version {
public:
    explicit Version(std::string_view text = {});

    int Major() const { return m_major; }
    int Minor() const { return m_minor; }
    int Patch() const { return m_patch; }
    std::string ToString() const;
    // -1, 0 or 1.
    int CompareTo(const Version& other) const { return (*this > other) - (*this < other); }

    std::strong_ordering operator<=>(const Version&) const = default;

private:
    static constexpr char m_versionSeparator = '.';

    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
};

} // namespace Lumo

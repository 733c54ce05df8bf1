/*
 * Reads a version from text and writes it back with the same separator, always with three parts.
 */
#include "core/util/platform/Version.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Lumo {

Version::Version(std::string_view text) {
    std::vector<std::string> parts = Strings::Split(text, std::string(1, m_versionSeparator));
    parts.resize(3);
    m_major = Strings::ParseInt(parts[0]).value_or(0);
    m_minor = Strings::ParseInt(parts[1]).value_or(0);
    m_patch = Strings::ParseInt(parts[2]).value_or(0);
}

std::string Version::ToString() const {
    return Format("{0}{3}{1}{3}{2}", m_major, m_minor, m_patch, m_versionSeparator);
}

} // namespace Lumo

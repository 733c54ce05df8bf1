/*
 * Joins, shortens and completes paths as text, passing each result through NormalizeSlashes.
 */
#include "core/util/files/PathUtils.h"

#include "engine/base/Strings.h"

#include <filesystem>

namespace PathUtils {

std::string NormalizeSlashes(std::string_view path) {
    return Strings::Replace(path, "\\", "/");
}

std::string Combine(std::string_view path1, std::string_view path2) {
    // An empty second path is left out, since joining it would add a trailing slash.
    return NormalizeSlashes(path2.empty() ? path1 : (std::filesystem::path(path1) / path2).string());
}

std::string Combine(const std::vector<std::string>& parts) {
    return NormalizeSlashes(Strings::Join(parts, "/"));
}

std::string GetRelativePath(std::string_view absolutePath) {
    const std::string path = NormalizeSlashes(absolutePath);
    const size_t found = path.find("/Assets/");
    // Skips the slash that was matched: "C:/Game/Assets/a.png" gives "Assets/a.png".
    return found == std::string::npos ? path : path.substr(found + 1);
}

std::string GetFullPath(std::string_view relativePath) {
    // Completes the path from the current directory and folds "." and ".." as text, so the file
    // need not exist.
    return NormalizeSlashes(std::filesystem::absolute(relativePath).lexically_normal().string());
}

} // namespace PathUtils

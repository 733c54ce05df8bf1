#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths as text. Every result has forward slashes.
namespace PathUtils {

std::string NormalizeSlashes(std::string_view path);
// An absolute second path replaces the first.
std::string Combine(std::string_view path1, std::string_view path2);
// Joins with "/", trimming nothing.
std::string Combine(const std::vector<std::string>& parts);
// The path from its first "Assets" folder on, or all of it when it has none.
std::string GetRelativePath(std::string_view absolutePath);
std::string GetFullPath(std::string_view relativePath);

} // namespace PathUtils

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Thrown when the file system refuses something. The message names the path and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole-file reading and writing. Paths are UTF-8 with forward slashes, and contents are bytes.
// Whatever writes a file also makes the folders that lead to it.
namespace Files {

bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
int64_t Size(const std::string& path);
// Nanoseconds since 1970, by the device's real clock.
int64_t ModifiedTime(const std::string& path);

std::string Read(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
// The bytes of a file as the system maps them, so that only the parts that are read come into memory; none where the
// file cannot be mapped. A file replaced by another of its name, as WriteAtomically does, keeps them as they were.
std::shared_ptr<const std::string_view> Map(const std::string& path);

void Write(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
// Readers see the old contents or the new, never a part. For files that can be made again.
void WriteAtomically(const std::string& path, std::string_view bytes);
// The same, and the new contents are on the disk on return, so a crash or power cut loses nothing. For saves:
// only the user can read the file.
void Replace(const std::string& path, std::string_view bytes);

// Both overwrite the destination.
void Copy(const std::string& from, const std::string& to);
void Move(const std::string& from, const std::string& to);
// False when there was no such file.
bool Delete(const std::string& path);

void CreateFolder(const std::string& path);
// With all that it holds. Does nothing when there is no such folder.
void DeleteFolder(const std::string& path);

// Sorted names within the folder; empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);
// Sorted paths, relative to the folder, of the files at any depth.
std::vector<std::string> ListRecursively(const std::string& folder);

std::string Join(std::string_view folder, std::string_view name);
// For "a/b/c.tar.gz": "a/b", "c.tar.gz", "c.tar" and ".gz".
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string ExtensionOf(std::string_view path);
// Whether a path from outside stays within the folder it is joined to: not empty, not absolute and without "..".
bool IsSafeRelativePath(std::string_view path);

} // namespace Files

// A fresh folder among the system's temporary files, deleted with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return Files::Join(m_path, name); }

private:
    std::string m_path;
};

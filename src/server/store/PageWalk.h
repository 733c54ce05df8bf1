#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Server {

// Walks the trees of pages in a SQLite file, and its log of writes, to see that no page is claimed twice: a damaged
// pointer in one table that leads into another table's pages lets a write to the first spread into the second, and a
// look-over of one table at a time never sees it. A tree given as shallow is walked without its overflow pages, the
// long rows' tails that hold most of a log table, so that the walk reads few of its pages however full it is.
class PageWalk {
public:
    struct Tree {
        std::string name;
        std::int64_t root = 0;
        bool isShallow = false;
    };

    // Throws std::runtime_error for a file that cannot be read, or whose first page is not of a SQLite file.
    explicit PageWalk(const std::filesystem::path& file);
    ~PageWalk();
    PageWalk(const PageWalk&) = delete;
    PageWalk& operator=(const PageWalk&) = delete;

    // What is wrong, or nothing: a page claimed twice, one beyond the file's end, or one that is not what its tree
    // needs there. The schema's own tree, on the first page, is walked with the others.
    std::optional<std::string> FindFault(const std::vector<Tree>& trees);

private:
    // The page as the last committed write left it, or nothing when it is beyond the file.
    std::optional<std::string> Page(std::int64_t number) const;
    void ReadLog();

    int m_file = -1;
    int m_log = -1;
    std::int64_t m_pageBytes = 0;
    std::int64_t m_usableBytes = 0;
    std::int64_t m_pageCount = 0;
    std::int64_t m_firstFreeTrunk = 0;
    // Where each page that the log holds stands in it, by page number less one.
    std::vector<std::int64_t> m_logged;
};

} // namespace Server

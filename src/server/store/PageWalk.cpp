/*
 * Reads the pages of a SQLite file straight from disk and reports the first sign that two owners
 * share one. The constructor takes the page size from the file's header, lets ReadLog find the
 * newer copies in the "-wal" file, and only then reads page 1 again for the page count and the
 * free list, since the log may hold a newer page 1. FindFault then walks each tree and the free
 * list, fetching pages through Page, which prefers the log's copy. Each page found is entered in
 * one table of claims, and a second entry for the same page is the fault.
 */
#include "server/store/PageWalk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace Server {
namespace {

constexpr std::size_t FileHeaderBytes = 100;
constexpr std::size_t LogHeaderBytes = 32;
constexpr std::size_t FrameHeaderBytes = 24;
// The lowest bit is left clear here: ReadLog masks it off to compare, and reads it as the byte
// order of the checksum.
constexpr std::uint32_t LogMagic = 0x377f0682;

enum PageKind : unsigned char { IndexInterior = 2, TableInterior = 5, IndexLeaf = 10, TableLeaf = 13 };

// The four bytes 00 00 10 00 give 4096. Each byte goes through unsigned char first, or one above
// 0x7f would be widened as a negative number and spoil the higher bits. The caller sees to it that
// four bytes are there.
std::uint32_t Big32(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t index) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + index]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t Big16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

// All or nothing: pread may deliver less than was asked for, so the loop goes on from where it
// stopped, and the end of the file or an error before `count` bytes gives no value.
std::optional<std::string> ReadAt(int file, std::int64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t read = 0;
    while (read < count) {
        const ssize_t got = pread(file, bytes.data() + read, count - read, static_cast<off_t>(offset + read));
        if (got <= 0) return std::nullopt;
        read += static_cast<std::size_t>(got);
    }
    return bytes;
}

// The log's running checksum, over words of the byte order that its magic number names.
void AddToChecksum(const std::string& bytes, std::size_t from, std::size_t to, bool isBigEndian,
                   std::array<std::uint32_t, 2>& sum) {
    for (std::size_t at = from; at + 8 <= to; at += 8) {
        const auto word = [&](std::size_t offset) {
            const std::uint32_t big = Big32(bytes, at + offset);
            return isBigEndian ? big : __builtin_bswap32(big);
        };
        // The two sums feed each other and wrap at 32 bits. From 0 and 0, the words 1 and 2 give 1
        // and 3, and the words 3 and 4 after them give 7 and 14.
        sum[0] += word(0) + sum[1];
        sum[1] += word(4) + sum[0];
    }
}

// A varint of the file's format: at most nine bytes, the high bit of each but the ninth saying that more follow.
std::optional<std::uint64_t> ReadVarint(const std::string& page, std::size_t& at) {
    // Leaves `at` just past the varint, so calls can follow one another. The bytes 0x81 0x00 give
    // 1, then 1 << 7 | 0 = 128. A varint that the page's end cuts off gives nothing.
    std::uint64_t value = 0;
    for (int index = 0; index < 9; ++index) {
        if (at >= page.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(page[at++]);
        // The ninth byte gives all its eight bits, which makes 8 * 7 + 8 = 64.
        if (index == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7f);
        if ((byte & 0x80) == 0) return value;
    }
    return value;
}

} // namespace

PageWalk::PageWalk(const std::filesystem::path& file) {
    m_file = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_file < 0) throw std::runtime_error("it cannot be read");
    const auto header = ReadAt(m_file, 0, FileHeaderBytes);
    if (!header || header->compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) {
        throw std::runtime_error("its first page is not of a database");
    }
    // The field has 16 bits and cannot hold 65536, which is written as 1.
    m_pageBytes = Big16(*header, 16) == 1 ? 65536 : Big16(*header, 16);
    // Byte 20 says how many bytes at the end of each page are set aside; the payload sums in
    // FindFault need the size without them.
    m_usableBytes = m_pageBytes - static_cast<unsigned char>((*header)[20]);
    if (m_pageBytes < 512 || (m_pageBytes & (m_pageBytes - 1)) != 0 || m_usableBytes < 480) {
        throw std::runtime_error("its first page names no size of page");
    }
    struct stat status {};
    fstat(m_file, &status);
    // ReadLog replaces this count when the log holds a commit, so it has to be set before.
    m_pageCount = status.st_size / m_pageBytes;
    const std::filesystem::path log = file.string() + "-wal";
    // A missing log is no error: m_log stays negative and every page comes from the file.
    m_log = open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_log >= 0) ReadLog();

    const auto first = Page(1);
    if (!first) throw std::runtime_error("its first page is missing");
    // The count in the header holds when the file was last written by a version that keeps it.
    if (m_logged.empty() && Big32(*first, 24) == Big32(*first, 92) && Big32(*first, 28) > 0) {
        m_pageCount = Big32(*first, 28);
    }
    // Zero means that there are no free pages.
    m_firstFreeTrunk = Big32(*first, 32);
}

PageWalk::~PageWalk() {
    if (m_log >= 0) close(m_log);
    close(m_file);
}

// The log holds the newer copies of pages, in frames that each name their page; a frame that ends a write names the
// file's size after it. What follows the last whole write, or a frame whose checksum fails, was never committed.
void PageWalk::ReadLog() {
    const auto header = ReadAt(m_log, 0, LogHeaderBytes);
    // Each early return leaves m_logged empty and the count as it was, so the walk goes by the
    // file alone.
    if (!header || (Big32(*header, 0) & ~1U) != LogMagic || Big32(*header, 8) != m_pageBytes) return;
    const bool isBigEndian = (Big32(*header, 0) & 1U) != 0;
    std::array<std::uint32_t, 2> sum{};
    // The sum runs on from the header through every frame and is never reset, so a frame only
    // checks out when all before it did.
    AddToChecksum(*header, 0, 24, isBigEndian, sum);
    if (sum[0] != Big32(*header, 24) || sum[1] != Big32(*header, 28)) return;

    // `written` takes every valid frame, and `committed` is its copy at the last commit. With
    // frames for page 3, for page 5 with a commit, and for page 3 again without one, page 3 is
    // read from the first frame.
    std::unordered_map<std::int64_t, std::int64_t> written;
    std::unordered_map<std::int64_t, std::int64_t> committed;
    std::int64_t committedPages = 0;
    const auto frameBytes = static_cast<std::int64_t>(FrameHeaderBytes) + m_pageBytes;
    for (std::int64_t offset = LogHeaderBytes;; offset += frameBytes) {
        const auto frame = ReadAt(m_log, offset, static_cast<std::size_t>(frameBytes));
        // The two numbers from the log's header are repeated in each frame that belongs to it; a
        // frame with others is left over from an earlier round of the log.
        if (!frame || Big32(*frame, 8) != Big32(*header, 16) || Big32(*frame, 12) != Big32(*header, 20)) break;
        // Only the first eight bytes of the frame's header count, then the page itself. The bytes
        // between hold the repeated numbers and the checksum.
        AddToChecksum(*frame, 0, 8, isBigEndian, sum);
        AddToChecksum(*frame, FrameHeaderBytes, frame->size(), isBigEndian, sum);
        if (sum[0] != Big32(*frame, 16) || sum[1] != Big32(*frame, 20)) break;
        // Points past the frame's header at the page's content. A later frame of the same page
        // replaces the earlier one.
        written[Big32(*frame, 0)] = offset + static_cast<std::int64_t>(FrameHeaderBytes);
        if (Big32(*frame, 4) != 0) {
            committedPages = Big32(*frame, 4);
            committed = written;
        }
    }
    if (committedPages == 0) return;
    m_pageCount = committedPages;
    m_logged.assign(static_cast<std::size_t>(m_pageCount), -1);
    for (const auto& [page, offset] : committed) {
        // A later commit may have shrunk the file, so pages beyond its final size are dropped.
        if (page >= 1 && page <= m_pageCount) m_logged[static_cast<std::size_t>(page - 1)] = offset;
    }
}

std::optional<std::string> PageWalk::Page(std::int64_t number) const {
    if (number < 1 || number > m_pageCount) return std::nullopt;
    const auto index = static_cast<std::size_t>(number - 1);
    if (index < m_logged.size() && m_logged[index] >= 0) {
        return ReadAt(m_log, m_logged[index], static_cast<std::size_t>(m_pageBytes));
    }
    return ReadAt(m_file, (number - 1) * m_pageBytes, static_cast<std::size_t>(m_pageBytes));
}

std::optional<std::string> PageWalk::FindFault(const std::vector<Tree>& trees) {
    // Which tree claimed each page, by its index in `all` plus one; the free list counts as one more.
    std::vector<std::uint32_t> claims(static_cast<std::size_t>(m_pageCount), 0);
    // The schema's tree comes first and so claims as 1. With two trees given, they claim as 2 and
    // 3 and the free list as 4, while 0 marks a page that nobody has claimed.
    std::vector<Tree> all = {{.name = "sqlite_schema", .root = 1}};
    all.insert(all.end(), trees.begin(), trees.end());
    const auto freeList = static_cast<std::uint32_t>(all.size() + 1);
    const auto nameOf = [&](std::uint32_t claim) {
        return claim == freeList ? std::string("the free pages") : "the table " + all[claim - 1].name;
    };
    std::optional<std::string> fault;
    const auto claim = [&](std::int64_t page, std::uint32_t claimer) {
        if (page < 1 || page > m_pageCount) {
            fault = fmt::format("{} points at page {}, beyond the file's {}", nameOf(claimer), page, m_pageCount);
            return false;
        }
        // A page that its own tree reaches twice is refused as well, so pointers that run in a
        // circle end in a fault and not in an endless walk.
        std::uint32_t& owner = claims[static_cast<std::size_t>(page - 1)];
        if (owner != 0) {
            fault = fmt::format("page {} is claimed by {} and by {}", page, nameOf(owner), nameOf(claimer));
            return false;
        }
        owner = claimer;
        return true;
    };

    // An overflow chain, as long as its row's payload says, each page naming the next.
    const auto claimOverflow = [&](std::int64_t first, std::uint64_t tailBytes, std::uint32_t claimer, bool isShallow) {
        // The first four bytes of an overflow page name the next one. With 4096 usable bytes each
        // carries 4092, so a tail of 5000 takes two pages.
        const auto perPage = static_cast<std::uint64_t>(m_usableBytes - 4);
        std::int64_t page = first;
        for (std::uint64_t left = tailBytes; left > 0; left -= std::min(left, perPage)) {
            if (!claim(page, claimer)) return false;
            // Only the chain's first page is claimed, and it is not read.
            if (isShallow) return true;
            const auto read = Page(page);
            // Page -1 is out of range, so this call serves only to set the fault.
            if (!read) return claim(-1, claimer);
            page = Big32(*read, 0);
        }
        return true;
    };

    const auto spoilt = [&](std::int64_t number, std::uint32_t claimer) {
        return fmt::format("page {} of {} is spoilt", number, nameOf(claimer));
    };
    for (std::uint32_t claimer = 1; claimer <= all.size() && !fault; ++claimer) {
        const Tree& tree = all[claimer - 1];
        // A shallow tree's leaves are claimed from the pages above them, and never read: every leaf of a tree stands
        // as deep as the first one.
        std::optional<int> leafDepth;
        if (tree.isShallow) {
            int depth = 0;
            // Goes down by the first child of each page until one is not an interior page. A root
            // that is itself a leaf gives depth 0.
            for (std::int64_t number = tree.root; !leafDepth; ++depth) {
                const auto page = Page(number);
                if (!page) return fmt::format("page {} of {} cannot be read", number, nameOf(claimer));
                const std::size_t start = number == 1 ? FileHeaderBytes : 0;
                const auto kind = static_cast<unsigned char>((*page)[start]);
                if (kind != IndexInterior && kind != TableInterior) {
                    leafDepth = depth;
                } else if (depth > 40 || Big16(*page, start + 3) == 0 || Big16(*page, start + 12) + 4 > page->size()) {
                    return spoilt(number, claimer);
                } else {
                    // The cell pointers of an interior page start at byte 12; the first leads to a
                    // cell that begins with its child's page number.
                    number = Big32(*page, Big16(*page, start + 12));
                }
            }
        }
        struct Pending {
            std::int64_t page;
            int depth;
        };
        std::vector<Pending> pending = {{tree.root, 0}};
        // A root that is taken already has set the fault, which also keeps the free list from
        // being walked.
        if (!claim(tree.root, claimer)) break;
        while (!pending.empty() && !fault) {
            const auto [number, depth] = pending.back();
            pending.pop_back();
            // These leaves were claimed when their parent was read. The root is read even as a
            // leaf, so that its kind is still checked.
            if (leafDepth && depth >= *leafDepth && number != tree.root) continue;
            const auto page = Page(number);
            if (!page) return fmt::format("page {} of {} cannot be read", number, nameOf(claimer));
            const std::size_t start = number == 1 ? FileHeaderBytes : 0;
            const auto kind = static_cast<unsigned char>((*page)[start]);
            if (kind != IndexInterior && kind != TableInterior && kind != IndexLeaf && kind != TableLeaf) {
                return fmt::format("page {} of {} is not a page of a table", number, nameOf(claimer));
            }
            const bool isInterior = kind == IndexInterior || kind == TableInterior;
            const bool isIndex = kind == IndexInterior || kind == IndexLeaf;
            const std::size_t cells = Big16(*page, start + 3);
            // An interior page's header is four bytes longer, for the last child at byte 8, which
            // has no cell of its own.
            const std::size_t pointers = start + (isInterior ? 12 : 8);
            // The count of cells comes from the page and may be damaged, so the whole array of
            // pointers must fit before any is read.
            if (pointers + 2 * cells > page->size()) return spoilt(number, claimer);
            const auto descend = [&](std::int64_t child) {
                if (claim(child, claimer)) pending.push_back({child, depth + 1});
            };
            if (isInterior) descend(Big32(*page, start + 8));
            // The payloads that a cell holds may run on into overflow pages.
            const auto usable = static_cast<std::uint64_t>(m_usableBytes);
            // The most that a cell keeps on its own page before it spills. With 4096 usable bytes
            // that is 1002 for an index and 4061 for a table, and the least, below, is 489.
            const std::uint64_t mostHere = isIndex ? (usable - 12) * 64 / 255 - 23 : usable - 35;
            const std::uint64_t leastHere = (usable - 12) * 32 / 255 - 23;
            for (std::size_t cell = 0; cell < cells && !fault; ++cell) {
                std::size_t at = Big16(*page, pointers + 2 * cell);
                if (isInterior) {
                    if (at + 4 > page->size()) return spoilt(number, claimer);
                    descend(Big32(*page, at));
                    at += 4;
                }
                // These cells hold a child and a row number but no payload, unlike the interior
                // cells of an index.
                if (kind == TableInterior) continue;
                const auto payload = ReadVarint(*page, at);
                // A table's leaf has the row number after the length; it is read only to move `at`
                // on to the payload.
                if (!payload || (!isIndex && !ReadVarint(*page, at))) return spoilt(number, claimer);
                if (*payload <= mostHere) continue;
                // Sized so that the tail fills whole overflow pages where it can. A table row of
                // 5000 bytes gives 489 + 4511 % 4092 = 908, which leaves 4092, just one page. One
                // of 4070 gives 4070, over 4061, so 489 stay and 3581 spill.
                const std::uint64_t spread = leastHere + (*payload - leastHere) % (usable - 4);
                const std::uint64_t here = spread <= mostHere ? spread : leastHere;
                // The four bytes after the part kept here name the first overflow page.
                if (at + here + 4 > page->size()) return spoilt(number, claimer);
                claimOverflow(Big32(*page, at + here), *payload - here, claimer, tree.isShallow);
            }
        }
    }
    // The free list's trunk pages, each with the free pages that it lists.
    for (std::int64_t trunk = m_firstFreeTrunk; trunk != 0 && !fault;) {
        // Claimed before it is read, so a list that leads back to one of its own pages stops here.
        if (!claim(trunk, freeList)) break;
        const auto page = Page(trunk);
        if (!page) return fmt::format("free page {} cannot be read", trunk);
        const std::size_t listed = Big32(*page, 4);
        // Eight bytes come first, the next trunk and the count, so a page of 4096 bytes has room
        // for 1022 numbers.
        if (8 + 4 * listed > page->size()) return fmt::format("free page {} is spoilt", trunk);
        for (std::size_t index = 0; index < listed && !fault; ++index) {
            // A listed page is claimed but not read, as its content no longer matters.
            claim(Big32(*page, 8 + 4 * index), freeList);
        }
        trunk = Big32(*page, 0);
    }
    // Pages that nobody claimed are not reported.
    return fault;
}

} // namespace Server

#include "engine/base/Object.h"

#include "engine/base/PerRun.h"

#include <array>
#include <stdexcept>
#include <vector>
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif

namespace {

PerRun<int> s_lastInstanceId;

// Set once the thread's store is gone: what is freed after it goes back to the heap.
thread_local bool t_isClosed = false;

// The blocks of freed objects, by size, kept for the next objects of that size. Sizes step by 16 bytes from 24, so
// that a block takes no more of the heap than the object would have alone. A kept block is fenced off from the
// address checker, which so still catches a pointer that outlived its object.
class KeptBlocks {
public:
    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks() {
        t_isClosed = true;
        for (std::size_t kind = 0; kind < Kinds; ++kind) {
            for (void* block : m_kept[kind]) {
                Unfence(block, BlockSize(kind));
                ::operator delete(block);
            }
        }
    }

    static bool Keeps(std::size_t size) { return size <= BlockSize(Kinds - 1); }
    // Every block of a size that is kept has the size of its kind, wherever it was made and freed.
    static std::size_t BlockFor(std::size_t size) { return BlockSize(KindOf(size)); }

    void* Take(std::size_t size) {
        const std::size_t kind = KindOf(size);
        std::vector<void*>& kept = m_kept[kind];
        void* block = nullptr;
        if (kept.empty()) {
            block = ::operator new(BlockSize(kind));
            Fence(block, BlockSize(kind));
        } else {
            block = kept.back();
            kept.pop_back();
            m_keptBytes -= BlockSize(kind);
        }
        // Only the object's own bytes, so that the checker still sees a read past its end.
        Unfence(block, size);
        return block;
    }

    void Keep(void* block, std::size_t size) {
        if (!block) {
            return;
        }
        const std::size_t kind = KindOf(size);
        if (m_keptBytes + BlockSize(kind) > MostKeptBytes) {
            ::operator delete(block);
            return;
        }
        Fence(block, BlockSize(kind));
        m_kept[kind].push_back(block);
        m_keptBytes += BlockSize(kind);
    }

private:
    // A level of the saga frees more than this when it is cleared; the rest goes back to the heap.
    static constexpr std::size_t MostKeptBytes = std::size_t{2} << 20;
    static constexpr std::size_t Kinds = 128;

    static std::size_t KindOf(std::size_t size) { return size <= 24 ? 0 : (size - 24 + 15) / 16; }
    // The heap adds a word to a block and rounds it to 16 bytes.
    static constexpr std::size_t BlockSize(std::size_t kind) { return 24 + 16 * kind; }

    static void Fence([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if __has_feature(address_sanitizer)
        ASAN_POISON_MEMORY_REGION(block, size);
#endif
    }
    static void Unfence([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if __has_feature(address_sanitizer)
        ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
    }

    std::array<std::vector<void*>, Kinds> m_kept;
    std::size_t m_keptBytes = 0;
};

// Objects may be freed on any thread, so each keeps its own.
thread_local KeptBlocks t_keptBlocks;

} // namespace

void* Object::operator new(std::size_t size) {
    if (!KeptBlocks::Keeps(size)) {
        return ::operator new(size);
    }
    return t_isClosed ? ::operator new(KeptBlocks::BlockFor(size)) : t_keptBlocks.Take(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
    if (!KeptBlocks::Keeps(size)) {
        ::operator delete(block);
    } else if (t_isClosed) {
        ::operator delete(block);
    } else {
        t_keptBlocks.Keep(block, size);
    }
}

Object::Object() : m_lifetime(this), m_instanceId(++*s_lastInstanceId) {}

Object::~Object() = default;

void detail::ThrowNotAnObject() {
    throw std::logic_error("Only a class that derives from Object can be referred to or be an owner");
}

#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <sys/mman.h>

namespace sb {

// Memory for one world's things of one size, in blocks carved from large chunks: a freed block
// goes on a list for the next thing, and the chunks go back all at once with the world. Things
// made and destroyed by the thousand then cost no trip through the general allocator, and
// destroying them never hands memory back to the system halfway through.
class ObjectPool {
public:
    explicit ObjectPool(std::size_t blockSize)
        : blockSize_((blockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t)) {}
    ~ObjectPool() {
        for (const Chunk& c : chunks_) ::operator delete(c.bytes, c.alignment);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void* take() {
        if (free_) {
            Free* block = free_;
            free_ = block->next;
            return block;
        }
        if (used_ == perChunk_) grow();
        return chunks_.back().bytes + blockSize_ * used_++;
    }
    void give(void* block) { free_ = new (block) Free{free_}; }

private:
    // Chunks double from a few hundred blocks up to one large page each: a small world stays
    // small, and a large one sits on few pages, so walks over it seldom miss the address cache.
    static constexpr std::size_t kFirstChunk = 256;
    static constexpr std::size_t kLargePage = std::size_t{2} << 20;
    struct Chunk {
        std::byte* bytes;
        std::align_val_t alignment;
    };
    struct Free {
        Free* next;
    };
    void grow() {
        perChunk_ = chunks_.empty() ? kFirstChunk : std::min(perChunk_ * 2, kLargePage / blockSize_);
        const bool large = perChunk_ == kLargePage / blockSize_;
        const std::size_t bytes = large ? kLargePage : perChunk_ * blockSize_;
        const std::align_val_t alignment{large ? kLargePage : kCacheLine};
        chunks_.reserve(chunks_.size() + 1);
        chunks_.push_back({static_cast<std::byte*>(::operator new(bytes, alignment)), alignment});
#ifdef MADV_HUGEPAGE
        if (large) madvise(chunks_.back().bytes, bytes, MADV_HUGEPAGE);
#endif
        used_ = 0;
    }
    static constexpr std::size_t kCacheLine = 64;
    std::size_t blockSize_;
    std::vector<Chunk> chunks_;
    std::size_t perChunk_ = 0;
    std::size_t used_ = 0;
    Free* free_ = nullptr;
};

// One world's pools by size, for its objects and components of every kind. Each block carries a
// note of the pool it came from, so freeing one needs neither its size nor its world; a thing
// larger than the largest pool comes from the general heap, noted as such.
class PoolsBySize {
public:
    static constexpr std::size_t kLargest = 1024;

    PoolsBySize() = default;
    PoolsBySize(const PoolsBySize&) = delete;
    PoolsBySize& operator=(const PoolsBySize&) = delete;

    void* take(std::size_t size) {
        const std::size_t block = kNote + size;
        ObjectPool* pool = nullptr;
        if (block <= kLargest) {
            auto& slot = pools_[(block - 1) / kNote];
            if (!slot) slot = std::make_unique<ObjectPool>(((block - 1) / kNote + 1) * kNote);
            pool = slot.get();
        }
        std::byte* raw = static_cast<std::byte*>(pool ? pool->take() : ::operator new(block));
        *reinterpret_cast<ObjectPool**>(raw) = pool;
        return raw + kNote;
    }
    // Frees a block that take() gave, from whichever world's pools it came.
    static void give(void* thing) {
        if (!thing) return;
        std::byte* raw = static_cast<std::byte*>(thing) - kNote;
        if (ObjectPool* pool = *reinterpret_cast<ObjectPool**>(raw)) pool->give(raw);
        else ::operator delete(raw);
    }

private:
    // Room before each thing for its note, keeping the thing's alignment.
    static constexpr std::size_t kNote = alignof(std::max_align_t);
    std::array<std::unique_ptr<ObjectPool>, kLargest / kNote> pools_;
};

}  // namespace sb

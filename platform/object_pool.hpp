#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace sb {

// Memory for one world's objects, in blocks of one size carved from large chunks: a freed
// block goes on a list for the next object, and the chunks go back all at once with the world.
// Objects made and destroyed by the thousand then cost no trip through the general allocator.
class ObjectPool {
public:
    explicit ObjectPool(std::size_t blockSize)
        : blockSize_((blockSize + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void* take() {
        if (free_) {
            Free* block = free_;
            free_ = block->next;
            return block;
        }
        if (used_ == perChunk) {
            chunks_.push_back(std::make_unique_for_overwrite<Chunk[]>(blockSize_ * perChunk / sizeof(Chunk)));
            used_ = 0;
        }
        return reinterpret_cast<std::byte*>(chunks_.back().get()) + blockSize_ * used_++;
    }
    void give(void* block) { free_ = new (block) Free{free_}; }

private:
    static constexpr std::size_t perChunk = 256;
    struct alignas(std::max_align_t) Chunk {
        std::byte bytes[alignof(std::max_align_t)];
    };
    struct Free {
        Free* next;
    };
    std::size_t blockSize_;
    std::vector<std::unique_ptr<Chunk[]>> chunks_;
    std::size_t used_ = perChunk;
    Free* free_ = nullptr;
};

}  // namespace sb

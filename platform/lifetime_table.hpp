#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sb {

// Generation counts for the things of one world that handles watch, one slot each. A thing takes
// a slot when it begins and moves the slot's generation on when it ends; a handle keeps the slot
// and the generation it saw, so it reads the thing as gone even once the slot serves another.
// A slot whose generation would come round again is never handed out any more.
template <class Generation>
class BasicLifetimeTable : public std::enable_shared_from_this<BasicLifetimeTable<Generation>> {
public:
    struct Mark {
        std::uint32_t slot = 0;
        Generation generation = 0;
    };

    Mark begin() {
        if (freeHead_ != kNone) {
            const std::uint32_t slot = freeHead_;
            freeHead_ = nextFree_[slot];
            return {slot, generations_[slot]};
        }
        if (generations_.size() == kNone) throw std::length_error("too many engine things alive at once");
        generations_.push_back(0);
        nextFree_.push_back(kNone);
        return {static_cast<std::uint32_t>(generations_.size() - 1), 0};
    }
    // Allocates nothing, so ending many things at once stays cheap.
    void end(std::uint32_t slot) {
        if (++generations_[slot] == std::numeric_limits<Generation>::max()) return;
        nextFree_[slot] = freeHead_;
        freeHead_ = slot;
    }
    bool holds(Mark mark) const { return open_ && generations_[mark.slot] == mark.generation; }
    // Ends every lifetime at once, for a world that goes as a whole: from now on no handle
    // reads anything, while the things themselves are freed.
    void close() { open_ = false; }
    bool open() const { return open_; }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    bool open_ = true;
    std::vector<Generation> generations_;
    // The free slots as a list threaded through the slots, the last freed first.
    std::vector<std::uint32_t> nextFree_;
    std::uint32_t freeHead_ = kNone;
};

using LifetimeTable = BasicLifetimeTable<std::uint32_t>;

}  // namespace sb

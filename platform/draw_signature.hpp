#pragma once
#include <cstdint>

namespace sb {

class World;

// A fingerprint of everything that shows: which objects are shown, where, and what their
// widgets hold. Two equal fingerprints draw the same picture, so a window redraws only when
// it changes, however the change was made (a setter, a field written directly, an animation).
std::uint64_t drawSignature(const World& world);

}  // namespace sb

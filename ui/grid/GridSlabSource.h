#pragma once
#include <cstddef>

// The slabs the block pools cut their blocks from, reserved from the system
// a region of many slabs at a time and committed a slab at a time. A region
// none of whose slabs is used goes back to the system on a thread of its
// own: giving back the pages of a million rows takes half as long as
// destroying the rows did, and the thread that destroyed them goes on
// meanwhile. Safe to use from any thread.
class GridSlabSource {
 public:
  static constexpr size_t kSlabBytes = 256 * 1024;

  // A slab of kSlabBytes, aligned to 16; throws std::bad_alloc when the
  // system has no room.
  static void* Take();
  // A slab Take gave.
  static void Give(void* slab);
  // The bytes of the slabs taken and not given back.
  static size_t BytesTaken();
};

/*
 * Saves state through a serializer into memory and loads it back through the same one, which must
 * therefore handle both archive directions and stay callable until the last Restore.
 */
#include "ui/foundation/DovoArchiveSnapshot.h"

#include <utility>

namespace {

constexpr UINT kMemoryGrowth = 1024;
constexpr UINT kArchiveBuffer = 4096;

}  // namespace

DovoArchiveSnapshot::DovoArchiveSnapshot(Serializer serialize)
    : m_serialize(std::move(serialize)), m_file(kMemoryGrowth) {
  CArchive ar(&m_file, CArchive::store, kArchiveBuffer);
  m_serialize(ar);
  // Closing flushes the archive's buffer into m_file.
  ar.Close();
}

void DovoArchiveSnapshot::Restore() {
  // Writing left the position at the end; rewinding also allows a second Restore.
  m_file.SeekToBegin();
  CArchive ar(&m_file, CArchive::load, kArchiveBuffer);
  m_serialize(ar);
}

/*
 * Collects updates in memory while messages come and go, then appends them to the queue node in
 * one write. load must run first, because updates are dropped until it has found a search folder.
 */
#include "platform/pst/PstSearchUpdates.h"

#include "platform/pst/PstLayout.h"

namespace {

enum : uint16_t {
  kUpdateMessageAdded = 0x01,
  kUpdateMessageRemoved = 0x03,
};
// Every update has room for the largest kind after its flags and type.
constexpr size_t kUpdateDataSize = 16;

}  // namespace

void PstSearchUpdates::load(const PstNodeDatabase& database) {
  searched_ = database.holdsNodeOfType(pst::kNodeSearchFolder);
  pending_.clear();
}

void PstSearchUpdates::messageAdded(uint32_t folderId, uint32_t messageId) {
  queue(kUpdateMessageAdded, folderId, messageId);
}

void PstSearchUpdates::messageRemoved(uint32_t folderId, uint32_t messageId) {
  queue(kUpdateMessageRemoved, folderId, messageId);
}

void PstSearchUpdates::queue(uint16_t type, uint32_t folderId, uint32_t messageId) {
  if (!searched_) return;
  putLittle(pending_, 0, 2);
  putLittle(pending_, type, 2);
  putLittle(pending_, folderId, 4);
  putLittle(pending_, messageId, 4);
  // The fields take 2 + 2 + 4 + 4 = 12 bytes, of which 8 belong to the 16 bytes of update data.
  // The 8 zeros added here bring each update to 20 bytes.
  pending_.resize(pending_.size() + kUpdateDataSize - 8, 0);
}

bool PstSearchUpdates::save(PstNodeDatabase& database) {
  if (pending_.empty()) return true;
  PstNodeContent content;
  if (!database.readNode(pst::kNodeSearchManagementQueue, content)) return false;
  PstBytes updates = content.joined();
  putBytes(updates, pending_);
  if (!database.putNode(pst::kNodeSearchManagementQueue, 0, PstNodeContent::fromStream(updates))) return false;
  // Cleared only after the node was put, so a failed save keeps the updates for another try.
  pending_.clear();
  return true;
}

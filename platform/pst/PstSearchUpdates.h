#pragma once

#include <cstdint>

#include "platform/pst/PstBytes.h"
#include "platform/pst/PstNodeDatabase.h"

// Search folders learn of added and removed messages from a queue of updates that the
// mail client works through when it next opens the store. Only a store that holds
// search folders is given them.
class PstSearchUpdates {
 public:
  void load(const PstNodeDatabase& database);
  void messageAdded(uint32_t folderId, uint32_t messageId);
  void messageRemoved(uint32_t folderId, uint32_t messageId);
  // Appends what is pending to the queue, behind what the client has not read yet.
  bool save(PstNodeDatabase& database);

 private:
  void queue(uint16_t type, uint32_t folderId, uint32_t messageId);

  bool searched_ = false;
  PstBytes pending_;
};

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/pst/PstFolder.h"
#include "platform/pst/PstMessage.h"
#include "platform/pst/PstNameMap.h"
#include "platform/pst/PstNodeDatabase.h"
#include "platform/pst/PstSearchUpdates.h"

// One subfolder as its parent's table lists it.
struct PstFolderEntry {
  uint32_t id = 0;
  std::string name;
  std::string containerClass;
};

// A Unicode personal store file: folders below the top of the folder tree, and
// messages in them. Changes reach the file at commit(); until then, and if the
// writer dies before, the file holds what the last commit left.
class PstStore {
 public:
  // A file already at the path stays until the new store is complete and committed.
  // Its data blocks are kept as the encryption says (pst::Encryption).
  bool create(const std::string& path, const std::string& displayName, uint8_t encryption = pst::kEncryptionNone);
  bool open(const std::string& path);

  // Folder paths start below the top of the folder tree: {"Inbox", "Lists"}.
  bool findFolder(const std::vector<std::string>& path, uint32_t& folderId);
  // Finds the folder, making those of the path that are missing with the container class.
  bool addFolder(const std::vector<std::string>& path, const std::string& containerClass, uint32_t& folderId);
  // The folder's subfolders, in the order its table holds them.
  bool subfolders(uint32_t folderId, std::vector<PstFolderEntry>& entries);
  // The new message's node identifier goes to messageId when asked for.
  bool addMessage(uint32_t folderId, const PstMessage& message, uint32_t* messageId = nullptr);
  bool removeMessage(uint32_t folderId, uint32_t messageId);
  // The tag that stands for a named property of that type in this store.
  uint32_t namedTag(const PstPropertyName& name, uint16_t type);
  bool commit();

  const std::string& error() const { return error_; }

 private:
  bool fail(const std::string& reason);
  PstPropertyList storeProperties(const std::string& displayName);
  bool writeStoreNodes(const std::string& displayName);
  PstBytes entryId(uint32_t nodeId) const;
  PstFolder* folder(uint32_t id);
  uint32_t newFolder(uint32_t parent, const std::string& name, const std::string& containerClass);

  PstNodeDatabase database_;
  std::array<uint8_t, 16> storeId_{};
  uint32_t topFolder_ = 0;
  std::map<uint32_t, PstFolder> folders_;
  PstNameMap names_;
  PstSearchUpdates searchUpdates_;
  std::string error_;
};

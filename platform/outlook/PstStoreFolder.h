#pragma once

#include "platform/outlook/StoreFolder.h"
#include "platform/pst/PstStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A folder of a store file, with the subfolders the file holds. Subfolders
// are found or made in the file at once; a committed item is written to the
// file, lasts there once its commit returns, and leaves memory.
class PstStoreFolder final : public StoreFolder {
 public:
  // Raises AutomationError when the file's subfolder table cannot be read.
  PstStoreFolder(std::shared_ptr<PstStore> store, std::vector<std::string> path, uint32_t id, std::wstring name,
                 std::wstring folderClass);

  std::shared_ptr<StoreFolder> addSubfolder(const std::wstring& name, const std::wstring& folderClass) override;
  // An item is written once: committing it again changes nothing in the file.
  void commitItem(StoreItem& item) override;
  // An item already written is taken out of the file again.
  bool removeItem(StoreItem& item) override;
  void commit() override;

 private:
  std::shared_ptr<PstStore> m_store;
  std::vector<std::string> m_path;
  uint32_t m_id;
};

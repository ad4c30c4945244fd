#pragma once

#include "platform/outlook/StoreItem.h"

#include <memory>
#include <string>
#include <vector>

// A folder of a store: its name and class, its subfolders and items. Kept in
// memory; a store that lives in a file derives its folders from this one.
class StoreFolder {
 public:
  StoreFolder(std::wstring name, std::wstring folderClass)
      : m_name(std::move(name)), m_folderClass(std::move(folderClass)) {}
  virtual ~StoreFolder() = default;

  const std::wstring& name() const { return m_name; }
  const std::wstring& folderClass() const { return m_folderClass; }
  const std::vector<std::shared_ptr<StoreFolder>>& subfolders() const { return m_subfolders; }
  const std::vector<std::shared_ptr<StoreItem>>& items() const { return m_items; }

  virtual std::shared_ptr<StoreFolder> addSubfolder(const std::wstring& name, const std::wstring& folderClass);
  std::shared_ptr<StoreItem> addItem(const std::wstring& messageClass);
  // False when the item is not in this folder.
  virtual bool removeItem(StoreItem& item);
  virtual void commitItem(StoreItem& item) { item.committed = true; }
  virtual void commit() { m_committed = true; }
  bool committed() const { return m_committed; }

 protected:
  std::shared_ptr<StoreFolder> adopt(std::shared_ptr<StoreFolder> subfolder);

 private:
  std::wstring m_name;
  std::wstring m_folderClass;
  std::vector<std::shared_ptr<StoreFolder>> m_subfolders;
  std::vector<std::shared_ptr<StoreItem>> m_items;
  bool m_committed = false;
};

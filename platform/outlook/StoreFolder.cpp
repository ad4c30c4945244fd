/*
 * Keeps the folder's lists of subfolders and items, whose elements are shared with the callers
 * that added them.
 */
#include "platform/outlook/StoreFolder.h"

#include <algorithm>

std::shared_ptr<StoreFolder> StoreFolder::addSubfolder(const std::wstring& name, const std::wstring& folderClass) {
  return adopt(std::make_shared<StoreFolder>(name, folderClass));
}

std::shared_ptr<StoreFolder> StoreFolder::adopt(std::shared_ptr<StoreFolder> subfolder) {
  // The parameter is empty after the move, so the result is taken from the list.
  m_subfolders.push_back(std::move(subfolder));
  return m_subfolders.back();
}

std::shared_ptr<StoreItem> StoreFolder::addItem(const std::wstring& messageClass) {
  auto item = std::make_shared<StoreItem>();
  item->messageClass = messageClass;
  m_items.push_back(item);
  return item;
}

bool StoreFolder::removeItem(StoreItem& item) {
  // Matches by address, so an item with equal contents is not mistaken for this one.
  auto found = std::find_if(m_items.begin(), m_items.end(),
                            [&item](const std::shared_ptr<StoreItem>& held) { return held.get() == &item; });
  if (found == m_items.end()) return false;
  // Drops only the folder's reference; an RdoMail can still read the item.
  m_items.erase(found);
  return true;
}

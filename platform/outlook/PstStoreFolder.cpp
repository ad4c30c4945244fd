/*
 * Mirrors the folders of a store file as objects and moves items into that file. Constructing a
 * folder builds its subfolders recursively, all sharing one PstStore, so a commit on one folder
 * saves the store they all use. An item starts in memory; commitItem writes it, saves the file and
 * then drops it from memory, after which storedId is its link to the file and removeItem goes by
 * it. Failures of the store surface as AutomationError with the store's own reason.
 */
#include "platform/outlook/PstStoreFolder.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"
#include "platform/outlook/StoreItemProperties.h"

namespace {

std::wstring wide(const std::string& utf8) {
  BSTR text = BstrText::fromUtf8(utf8);
  std::wstring copied(text, SysStringLen(text));
  SysFreeString(text);
  return copied;
}

}  // namespace

PstStoreFolder::PstStoreFolder(std::shared_ptr<PstStore> store, std::vector<std::string> path, uint32_t id,
                               std::wstring name, std::wstring folderClass)
    : StoreFolder(std::move(name), std::move(folderClass)),
      m_store(std::move(store)),
      m_path(std::move(path)),
      m_id(id) {
  std::vector<PstFolderEntry> entries;
  if (!m_store->subfolders(m_id, entries))
    throw AutomationError("Cannot read the folders of the store file: " + m_store->error());
  for (const PstFolderEntry& entry : entries) {
    std::vector<std::string> childPath = m_path;
    childPath.push_back(entry.name);
    adopt(std::make_shared<PstStoreFolder>(m_store, std::move(childPath), entry.id, wide(entry.name),
                                           wide(entry.containerClass)));
  }
}

std::shared_ptr<StoreFolder> PstStoreFolder::addSubfolder(const std::wstring& name, const std::wstring& folderClass) {
  std::vector<std::string> path = m_path;
  path.push_back(BstrText::toUtf8(name.c_str()));
  uint32_t id = 0;
  if (!m_store->addFolder(path, BstrText::toUtf8(folderClass.c_str()), id))
    throw AutomationError("Cannot add the folder " + path.back() + ": " + m_store->error());
  // The id may belong to a folder already known here; returning that object avoids a second one
  // for the same file folder.
  for (const auto& subfolder : subfolders()) {
    auto known = std::dynamic_pointer_cast<PstStoreFolder>(subfolder);
    if (known != nullptr && known->m_id == id) return known;
  }
  return adopt(std::make_shared<PstStoreFolder>(m_store, std::move(path), id, name, folderClass));
}

void PstStoreFolder::commitItem(StoreItem& item) {
  if (item.committed) return;
  PstStore& store = *m_store;
  auto namedTag = [&store](const PstPropertyName& name, uint16_t type) { return store.namedTag(name, type); };
  if (!store.addMessage(m_id, StoreItemProperties::of(item, namedTag), &item.storedId))
    throw AutomationError("Cannot write the item to the store file: " + m_store->error());
  // The export counts the item as delivered once this returns: a kill right after must not take it back.
  if (!store.commit()) throw AutomationError("Cannot save the store file: " + m_store->error());
  // Set only after the save succeeded, so a throw above leaves the item uncommitted and still in
  // memory.
  item.committed = true;
  // The base version is named on purpose: the override would see storedId set and take the message
  // out of the file again.
  StoreFolder::removeItem(item);
}

bool PstStoreFolder::removeItem(StoreItem& item) {
  // A storedId of 0 means no written message is linked to the item, so the base class handles it
  // in memory.
  if (item.storedId == 0) return StoreFolder::removeItem(item);
  if (!m_store->removeMessage(m_id, item.storedId))
    throw AutomationError("Cannot take the item out of the store file: " + m_store->error());
  // Cleared so that a second removal does not ask the file for the same message.
  item.storedId = 0;
  return true;
}

void PstStoreFolder::commit() {
  if (!m_store->commit()) throw AutomationError("Cannot save the store file: " + m_store->error());
  StoreFolder::commit();
}

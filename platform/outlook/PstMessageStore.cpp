/*
 * Opens or creates a store file and wraps its top folder in a tree of folder objects, all sharing
 * one PstStore. An explicit commit goes through the root folder, which raises on failure.
 */
#include "platform/outlook/PstMessageStore.h"

#include "platform/cdo/BstrText.h"
#include "platform/outlook/AutomationError.h"

PstMessageStore::PstMessageStore(std::wstring path, std::wstring displayName)
    : m_path(std::move(path)), m_displayName(std::move(displayName)), m_store(std::make_shared<PstStore>()) {
  // The parameters were moved into the members above, so only the members still hold the texts.
  std::string file = BstrText::toUtf8(m_path.c_str());
  bool exists = GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES;
  bool ready = exists ? m_store->open(file) : m_store->create(file, BstrText::toUtf8(m_displayName.c_str()));
  if (!ready) throw AutomationError("Cannot open the PST file " + file + ": " + m_store->error() + ".");
  uint32_t top = 0;
  m_store->findFolder({}, top);
  // The empty path marks the top. Building this folder reads the subfolders from the file, so the
  // store must be open by now.
  m_root = std::make_shared<PstStoreFolder>(m_store, std::vector<std::string>(), top, m_displayName, L"IPF.Note");
}

// Nothing can be raised from here: a failure leaves the file as the last commit made it.
PstMessageStore::~PstMessageStore() { m_store->commit(); }

void PstMessageStore::commit() { m_root->commit(); }

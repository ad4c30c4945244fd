#pragma once

#include "platform/outlook/MessageStore.h"
#include "platform/outlook/PstStoreFolder.h"

// A store that lives in a Unicode store file: an existing file is opened and
// added to, a missing one is made. What was written last is saved when the
// store is committed and when it is let go.
class PstMessageStore final : public MessageStore {
 public:
  // Raises AutomationError, with the reason, when the file cannot be opened or made.
  PstMessageStore(std::wstring path, std::wstring displayName);
  ~PstMessageStore() override;
  PstMessageStore(const PstMessageStore&) = delete;
  PstMessageStore& operator=(const PstMessageStore&) = delete;

  std::shared_ptr<StoreFolder> rootFolder() override { return m_root; }
  std::wstring displayName() const override { return m_displayName; }
  std::wstring filePath() const override { return m_path; }
  void commit() override;

 private:
  std::wstring m_path;
  std::wstring m_displayName;
  std::shared_ptr<PstStore> m_store;
  std::shared_ptr<PstStoreFolder> m_root;
};

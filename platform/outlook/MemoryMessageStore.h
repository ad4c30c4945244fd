#pragma once

#include "platform/outlook/MessageStore.h"

// A store kept in memory for the life of its profile; it lives in no file.
class MemoryMessageStore final : public MessageStore {
 public:
  explicit MemoryMessageStore(std::wstring displayName);

  std::shared_ptr<StoreFolder> rootFolder() override { return m_root; }
  std::wstring displayName() const override { return m_displayName; }
  std::wstring filePath() const override { return std::wstring(); }
  void commit() override {}

 private:
  std::wstring m_displayName;
  std::shared_ptr<StoreFolder> m_root;
};

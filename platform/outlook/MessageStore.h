#pragma once

#include "platform/outlook/StoreFolder.h"

#include <memory>
#include <string>

// A message store as the session hands it out: a folder tree under one
// root, a display name, the file it lives in (empty for none) and a commit
// that makes its changes last. Implementations raise AutomationError when
// they cannot.
class MessageStore {
 public:
  virtual ~MessageStore() = default;

  virtual std::shared_ptr<StoreFolder> rootFolder() = 0;
  virtual std::wstring displayName() const = 0;
  virtual std::wstring filePath() const = 0;
  virtual void commit() = 0;
};

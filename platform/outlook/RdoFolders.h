#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreFolder.h"

#include <memory>

// The subfolders of a folder, walked with first and next, and added to.
class RdoFolders final : public AutomationObject {
 public:
  explicit RdoFolders(std::shared_ptr<StoreFolder> parent)
      : AutomationObject(L"Redemption.RDOFolders"), m_parent(std::move(parent)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  // The folder at the walk's position, or no object past the end.
  IDispatch* current() const;

  std::shared_ptr<StoreFolder> m_parent;
  size_t m_position = 0;
};

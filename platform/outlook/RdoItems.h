#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreFolder.h"

#include <memory>

// The items of a folder, as far as new ones are added to it.
class RdoItems final : public AutomationObject {
 public:
  explicit RdoItems(std::shared_ptr<StoreFolder> folder)
      : AutomationObject(L"Redemption.RDOItems"), m_folder(std::move(folder)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<StoreFolder> m_folder;
};

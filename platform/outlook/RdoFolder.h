#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreFolder.h"

#include <memory>

// One folder: its name, items and subfolders, and its commit.
class RdoFolder final : public AutomationObject {
 public:
  explicit RdoFolder(std::shared_ptr<StoreFolder> folder)
      : AutomationObject(L"Redemption.RDOFolder"), m_folder(std::move(folder)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<StoreFolder> m_folder;
};

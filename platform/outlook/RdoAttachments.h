#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreItem.h"

#include <memory>

// The attachments of an item, counted and taken by index from 1.
class RdoAttachments final : public AutomationObject {
 public:
  explicit RdoAttachments(std::shared_ptr<StoreItem> item)
      : AutomationObject(L"Redemption.RDOAttachments"), m_item(std::move(item)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<StoreItem> m_item;
};

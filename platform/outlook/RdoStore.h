#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/MessageStore.h"

#include <memory>

// One store: its root folder, its file path and its commit.
class RdoStore final : public AutomationObject {
 public:
  explicit RdoStore(std::shared_ptr<MessageStore> store)
      : AutomationObject(L"Redemption.RDOStore"), m_store(std::move(store)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  std::shared_ptr<MessageStore> m_store;
};

/*
 * Gives automation callers one recipient's properties, looked up by schema name in a copy held by
 * the object.
 */
#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreRecipient.h"

// One recipient, whose properties are read by their schema names.
class RdoRecipient final : public AutomationObject {
 public:
  explicit RdoRecipient(StoreRecipient recipient)
      : AutomationObject(L"Redemption.RDORecipient"), m_recipient(std::move(recipient)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  void answerProperty(const std::wstring& schemaName, VARIANT* result) const;

  // Held by value, so a later import into the item does not change it.
  StoreRecipient m_recipient;
};

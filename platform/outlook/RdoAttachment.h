#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreAttachment.h"

// One attachment: its file name, and its bytes saved to a file.
class RdoAttachment final : public AutomationObject {
 public:
  explicit RdoAttachment(StoreAttachment attachment)
      : AutomationObject(L"Redemption.RDOAttachment"), m_attachment(std::move(attachment)) {}

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  void saveToFile(const std::wstring& path) const;

  StoreAttachment m_attachment;
};

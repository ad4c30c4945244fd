#pragma once

#include "platform/outlook/AutomationObject.h"
#include "platform/outlook/StoreFolder.h"
#include "platform/outlook/StoreItem.h"

#include <memory>

// One item of a folder: filled by importing an EML or MSG file, saved as an
// MSG file, committed to or deleted from its folder, and read back.
class RdoMail final : public AutomationObject {
 public:
  RdoMail(std::shared_ptr<StoreItem> item, std::shared_ptr<StoreFolder> folder)
      : AutomationObject(L"Redemption.RDOMail"), m_item(std::move(item)), m_folder(std::move(folder)) {}

  // The file formats of import and save.
  enum Format : long { msgFormat = 9, emlFormat = 1024 };

 protected:
  bool call(DISPID id, WORD flags, const DispatchArguments& arguments, VARIANT* result) override;

 private:
  void import(const std::wstring& path, long format);
  void saveAs(const std::wstring& path, long format) const;
  bool answerText(DISPID id, VARIANT* result) const;

  std::shared_ptr<StoreItem> m_item;
  std::shared_ptr<StoreFolder> m_folder;
};

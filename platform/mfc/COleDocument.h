#pragma once
#include <vector>

#include "platform/mfc/CDocument.h"

class COleClientItem;
class CWnd;

// A document that holds embedded items. It owns them: an item made for it
// joins its list, and the items still there go with the document.
class COleDocument : public CDocument {
  DECLARE_DYNAMIC(COleDocument)

 public:
  COleDocument() = default;
  ~COleDocument() override;

  // Items add and remove themselves as they are made and deleted.
  void AddItem(COleClientItem* pItem);
  void RemoveItem(COleClientItem* pItem);
  const std::vector<COleClientItem*>& GetItems() const { return m_items; }

  // The item active in place in pWnd (a view), else NULL.
  virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);

 private:
  std::vector<COleClientItem*> m_items;
};

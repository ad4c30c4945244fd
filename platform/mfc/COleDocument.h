#pragma once
#include "platform/mfc/CDocument.h"

class COleClientItem;
class CWnd;

// A document that may hold embedded OLE items. This layer embeds none.
class COleDocument : public CDocument {
  DECLARE_DYNAMIC(COleDocument)

 public:
  // The item active in place in pWnd: with no items, none.
  virtual COleClientItem* GetInPlaceActiveItem(CWnd* pWnd);
};

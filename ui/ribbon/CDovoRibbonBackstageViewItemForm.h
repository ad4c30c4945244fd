#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// The page of a backstage view command: the dialog the view shows beside
// its command list. It is the command button's one sub-item.
class CDovoRibbonBackstageViewItemForm : public CDovoBaseRibbonElement {
 public:
  // The page's dialog is made from the template, as an object of the class.
  CDovoRibbonBackstageViewItemForm(UINT nDialogTemplateID, CRuntimeClass* pDialogClass)
      : m_nDialogTemplateID(nDialogTemplateID), m_pDialogClass(pDialogClass) {}

  UINT GetDialogTemplateID() const { return m_nDialogTemplateID; }
  CRuntimeClass* GetDialogClass() const { return m_pDialogClass; }

 protected:
  UINT m_nDialogTemplateID;
  CRuntimeClass* m_pDialogClass;
};

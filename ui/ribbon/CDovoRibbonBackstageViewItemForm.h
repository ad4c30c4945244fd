#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/controls/CDovoDialog.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

// The page of a backstage view command: the dialog the view shows beside
// its command list. It is the command button's one sub-item.
class CDovoRibbonBackstageViewItemForm : public CDovoBaseRibbonElement {
 public:
  // The page's dialog is made from the template, as an object of the class.
  CDovoRibbonBackstageViewItemForm(UINT nDialogTemplateID, CRuntimeClass* pDialogClass)
      : m_nDialogTemplateID(nDialogTemplateID), m_pDialogClass(pDialogClass) {}
  ~CDovoRibbonBackstageViewItemForm() override;

  UINT GetDialogTemplateID() const { return m_nDialogTemplateID; }
  CRuntimeClass* GetDialogClass() const { return m_pDialogClass; }
  // The dialog, once made; its window goes with the window it is shown on.
  CDovoDialog* GetFormWnd() const { return m_pWndForm.get(); }

  // The least room of the page: its dialog's size as its template made it;
  // nothing before the dialog is made.
  CSize GetRegularSize(CDC* /*pDC*/) override { return m_sizeDialog; }
  // Given a rectangle the page makes its dialog when it has none and shows
  // it there, as tall as the view reaches; an empty rectangle hides it.
  void OnAfterChangeRect(CDC* pDC) override;
  BOOL CanBeAddedToQAT() const override { return FALSE; }

 protected:
  // The dialog from the template as a child of the window the page is shown
  // on; null, with nothing left behind, when the class or the template fails.
  virtual std::unique_ptr<CDovoDialog> CreateFormWnd();

  UINT m_nDialogTemplateID;
  CRuntimeClass* m_pDialogClass;
  std::unique_ptr<CDovoDialog> m_pWndForm;
  CSize m_sizeDialog{0, 0};
};

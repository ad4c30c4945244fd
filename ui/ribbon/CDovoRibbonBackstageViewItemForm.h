#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/controls/CDovoDialog.h"
#include "ui/foundation/CDovoToolBarImages.h"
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

  // The image the page's dialog draws in its bottom-right corner, from a
  // library image resource; FALSE when it cannot be loaded. The base colour
  // is the one the look's accent takes the place of; -1 keeps the image's.
  BOOL SetWatermark(UINT nImageResID, COLORREF clrBase = static_cast<COLORREF>(-1));
  CSize GetWatermarkSize() const { return m_sizeWatermark; }
  // What a recent files page made for this form shows: bit 0 its folders
  // column, bit 1 its pins.
  void SetRecentPageFlags(UINT nFlags) { m_nRecentPageFlags = nFlags; }
  UINT GetRecentPageFlags() const { return m_nRecentPageFlags; }

  // The least room of the page: its dialog's size as its template made it;
  // nothing before the dialog is made.
  CSize GetRegularSize(CDC* /*pDC*/) override { return m_sizeDialog; }
  // Given a rectangle the page makes its dialog when it has none and shows
  // it there, as tall as the view reaches; an empty rectangle hides it.
  void OnAfterChangeRect(CDC* pDC) override;
  BOOL CanBeAddedToQAT() const override { return FALSE; }
  // Its dialog takes the keyboard itself, from Right or Tab on its command:
  // the arrows among the commands never land on the page.
  BOOL IsTabStop() const override { return FALSE; }
  // The form's settings; its dialog stays with the form it was made for.
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  // The watermark takes the new look's accent colour.
  void OnChangeVisualManager() override;

  // The dialog from the template as a child of the window the page is shown
  // on; null, with nothing left behind, when the class or the template fails.
  virtual std::unique_ptr<CDovoDialog> CreateFormWnd();
  // Where the dialog draws the watermark, in its client coordinates.
  virtual void SetWatermarkRect(const CRect& rect);
  // Before the dialog is placed, and after it is placed and shown.
  virtual void OnFormLayout(BOOL /*bAfter*/) {}

 protected:
  UINT m_nDialogTemplateID;
  CRuntimeClass* m_pDialogClass;
  std::unique_ptr<CDovoDialog> m_pWndForm;
  CSize m_sizeDialog{0, 0};
  CSize m_sizeWatermark{0, 0};
  CDovoToolBarImages m_Watermark;
  // The watermark in the look's accent colour; empty when the look has none.
  CDovoToolBarImages m_WatermarkRecolored;
  COLORREF m_clrWatermarkBase = static_cast<COLORREF>(-1);
  // The watermark is drawn mirrored, for a right-to-left view.
  BOOL m_bMirrored = FALSE;
  UINT m_nRecentPageFlags = 0xFFFF;

 private:
  // The watermark follows the direction of the view the dialog is made on.
  void MirrorWatermarkForParent();
};

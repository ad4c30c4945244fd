#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"

// The label under an undo button's list: how many actions a click undoes.
class CDovoRibbonUndoLabel : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonUndoLabel)

 public:
  CDovoRibbonUndoLabel() { m_szMargin = CSize(0, 0); }
  explicit CDovoRibbonUndoLabel(LPCTSTR lpszText) : CDovoRibbonButton(0, lpszText) { m_szMargin = CSize(0, 0); }

  BOOL IsTabStop() const override { return FALSE; }
  void OnDraw(CDC* pDC) override;
};

// A split button that undoes one step, and whose list of actions undoes
// the action under the mouse and every action above it. The owner reads
// GetActionNumber in its command handler: -1 for one step, else the count.
class CDovoRibbonUndoButton : public CDovoRibbonPaletteButton {
  DECLARE_DYNCREATE(CDovoRibbonUndoButton)

 public:
  CDovoRibbonUndoButton();
  CDovoRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1);

  int GetActionNumber() const { return m_nActionNumber; }
  // Row 0 is the latest action, the first one undone.
  void AddUndoAction(LPCTSTR lpszLabel);
  void CleanUpUndoList();
  int GetActionCount() const { return static_cast<int>(m_lstActions.size()); }
  CString GetLabelText() const { return m_strLabel; }
  CSize GetRowSize() const { return m_sizeIcon; }

  // The list opens also without actions, to show that there are none.
  BOOL HasMenu() const override { return !IsCommandButtonMode(); }
  BOOL OnShowPopupMenu() override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  LRESULT NotifyHighlightListItem(int nIndex) override;
  void OnClick(CPoint point) override;
  CSize GetIconSize() const override { return m_sizeIcon; }
  BOOL OnClickPaletteSubItem(CDovoRibbonButton* pButton, CDovoRibbonPanelMenuBar* pMenuBar) override;
  void DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* pIcon,
                COLORREF clrText) override;

 protected:
  void Initialize();
  // The widest text of the rows and the labels, and the highest row text.
  void MeasureRows();
  // The label item the open popup shows, else the element's own.
  CDovoBaseRibbonElement* FindLabel() const;

  CString m_strCancel;
  CString m_strUndoOne;
  CString m_strUndoFormat;
  CString m_strLabel;
  int m_nActionNumber = -1;
  std::vector<CString> m_lstActions;
  CSize m_sizeIcon{0, 0};
};

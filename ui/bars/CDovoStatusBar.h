#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The frame's status bar. Its right end can be an extended area that the
// looks draw with a skin of its own.
class CDovoStatusBar : public CDovoControlBar {
 public:
  // The index of the bar's simple text: while it holds text the bar shows it
  // alone, across its width, in place of its panes.
  static constexpr int kSimplePane = 255;

  // Fills rect with the extended area, in client coordinates; FALSE when there is none.
  virtual BOOL GetExtendedArea(CRect& rect) const {
    rect.SetRectEmpty();
    return FALSE;
  }

  // Null clears the text. bUpdate has the bar repainted. FALSE for an
  // index the bar has no pane for.
  BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
  CString GetPaneText(int nIndex) const;

  // Stretching panes are drawn without a border by looks that honour it.
  BOOL m_bStretchPanesBorderless = FALSE;

 protected:
  void DoPaint(CDC* pDC) override;

 private:
  CString m_strSimpleText;
};

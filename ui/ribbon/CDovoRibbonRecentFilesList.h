#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButtonsGroup.h"

// The right-hand column of the application menu: a caption, then a row for
// each pinned document and each recent file, numbered for the keyboard.
class CDovoRibbonRecentFilesList : public CDovoRibbonButtonsGroup {
  DECLARE_DYNCREATE(CDovoRibbonRecentFilesList)

 public:
  explicit CDovoRibbonRecentFilesList(LPCTSTR lpszCaption = nullptr, BOOL bShowPins = FALSE);

  // The rows anew from the workspace's pinned files (when pins show) and the
  // application's recent-file list; a file pinned and recent is listed once.
  void FillList();
  // The row whose mnemonic is the upper-case character is clicked; FALSE when
  // no enabled row has it.
  BOOL OnMenuKey(UINT nUpperChar) override;
  BOOL IsShowPins() const { return m_bShowPins; }

  // 300 pixels at 96 DPI, as tall as its rows and 4 more.
  CSize GetRegularSize(CDC* pDC) override;
  // The rows one under the other from 2 pixels below the top, each as wide as the list less a pixel each side.
  void OnAfterChangeRect(CDC* pDC) override;
  void OnDraw(CDC* pDC) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;

 private:
  BOOL m_bShowPins;
};

// The label of the row at nIndex: "&1 name" to "&9 name", "1&0 name", then the
// name alone.
CString FormatRecentFileLabel(int nIndex, const CString& strName);

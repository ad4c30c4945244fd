#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDialog.h"
#include "ui/ribbon/CDovoRecentFilesListBox.h"

// The backstage view's recent files page: the recent documents, and beside
// them the folders they lie in.
class CDovoRibbonBackstagePageRecent : public CDovoDialog {
  DECLARE_DYNCREATE(CDovoRibbonBackstagePageRecent)

 public:
  enum { IDD = 17230 };
  // Bit 0 shows the folders column, bit 1 the pins of both lists.
  enum : UINT { ShowFolders = 1, ShowPins = 2 };

  CDovoRibbonBackstagePageRecent();

  // Set before the page's window is made.
  void SetPageFlags(UINT nFlags) { m_nFlags = nFlags; }
  UINT GetPageFlags() const { return m_nFlags; }
  CDovoRecentFilesListBox& GetDocumentsList() { return m_wndRecentFiles; }
  CDovoRecentFilesListBox& GetFoldersList() { return m_wndRecentFolders; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // The two captions in the look's large font; also into a DC the page is
  // printed to, as a page transition captures it.
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawCaptions(CDC& dc);
  void LayOutTwoColumns();
  void LayOutOneColumn();

  CDovoRecentFilesListBox m_wndRecentFiles;
  CDovoRecentFilesListBox m_wndRecentFolders;
  UINT m_nFlags = 0xFFFF;
};

#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/controls/CDovoListBox.h"

// A list of the backstage view's recent files page: each row shows the
// shell's icon of a document (or, in folders mode, of its folder), its name
// in bold and its folder below. The workspace's pinned entries come first,
// above a separator; a click or Enter opens an entry and closes the view.
class CDovoRecentFilesListBox : public CDovoListBox {
 public:
  CDovoRecentFilesListBox();
  ~CDovoRecentFilesListBox() override;

  // Folders mode lists the folders of the entries, one row each.
  void SetFoldersMode(BOOL bFolders);
  BOOL IsFoldersMode() const { return m_bFoldersMode; }
  // The rows anew: the workspace's pinned paths, a separator, then the
  // application's recent files; the row of lpszSelect is selected.
  void FillList(LPCTSTR lpszSelect = nullptr);
  // The row of the path, its item data the command that opens it; -1 for an
  // empty path and for a row whose text the list holds already.
  int AddItem(const CString& strPath, UINT nCommandID, BOOL bPinned);
  // The document's full path, or in folders mode the folder's, with its
  // closing separator.
  CString GetItemPath(int nIndex) const;
  HICON GetItemIcon(int nIndex) const;
  // The side of the rows' icons: 32 pixels at 96 DPI.
  int GetIconSize() const;

  // The row's path is pinned or unpinned in the workspace and the list
  // filled again, so that the row moves; without a workspace only the mark turns.
  LRESULT OnClickPin(int nIndex) override;
  void OnClickItem(int nIndex) override;
  BOOL OnReturnKey() override;
  void OnDrawItemContent(CDC* pDC, CRect rect, int nIndex) override;

  // The command goes to the frame; the view closes after it.
  virtual void ExecuteCommand(UINT nCommandID);
  // Opens a document the user picks in a file dialog on the folder.
  virtual void OpenFolder(const CString& strFolder);
  virtual void OpenDocument(const CString& strPath);

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // The frame that opens documents: an active in-place frame, else this list's top-level frame.
  CWnd* GetCommandTarget();
  // Closes the backstage view the list's page is shown on, once the handler
  // that asks for it has returned: the view destroys the list with it.
  void CloseBackstageView();
  void OpenItem(int nIndex);
  void DestroyIcons();

  // One per row, null for a row without icon; owned.
  std::vector<HICON> m_icons;
  BOOL m_bFoldersMode = FALSE;
};

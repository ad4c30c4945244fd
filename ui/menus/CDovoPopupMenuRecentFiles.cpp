/*
 * Replaces the placeholder item of a menu with one numbered item for each recent file of the
 * application. The placeholder's index is the anchor: it is deleted first, and the new items go in
 * from that index on, in list order. Without an application, a list or a placeholder the menu
 * stays as it is.
 */
#include <afxadv.h>

#include <memory>

#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The menu item that stands where the recent files go.
const LPCTSTR kPlaceholderText = _T("Recent File");

BOOL IsSeparatorItem(const CDovoToolbarMenuButton* item) { return item != nullptr && item->IsSeparator(); }

int FindPlaceholder(CDovoPopupMenuBar& bar) {
  for (int index = 0; index < bar.GetItemCount(); ++index) {
    const CDovoToolbarMenuButton* item = bar.GetItem(index);
    if (item->m_nID == ID_FILE_MRU_FILE1 && item->m_strText == kPlaceholderText) return index;
  }
  return -1;
}

CString CurrentDirectory() {
  TCHAR directory[MAX_PATH + 1] = _T("");
  ::GetCurrentDirectory(MAX_PATH, directory);
  // The added backslash counts in the length given to GetDisplayName: "C:\Docs" is passed as
  // "C:\Docs\", 8 characters.
  return CString(directory) + _T("\\");
}

}  // namespace

void CDovoPopupMenu::InsertRecentFiles() {
  CWinApp* app = AfxGetApp();
  CRecentFileList* recentFiles = app != nullptr ? app->m_pRecentFileList : nullptr;
  if (recentFiles == nullptr) return;
  CDovoPopupMenuBar& bar = *GetMenuBar();
  const int placeholder = FindPlaceholder(bar);
  if (placeholder < 0) return;
  bar.DeleteItem(placeholder);

  const CString directory = CurrentDirectory();
  int added = 0;
  for (int entry = 0; entry < recentFiles->GetSize(); ++entry) {
    CString name;
    // Skipped entries leave no gap in the numbers, but the command follows the entry: with entries
    // 0 and 2 filled, the texts start with 1 and 2 and the commands are ID_FILE_MRU_FILE1 and the
    // one two above it.
    if (!recentFiles->GetDisplayName(name, entry, directory, directory.GetLength(), TRUE)) continue;
    CString text;
    text.Format(_T("&%d %s"), added + 1, static_cast<LPCTSTR>(name));
    auto item = std::make_unique<CDovoToolbarMenuButton>(ID_FILE_MRU_FILE1 + entry, nullptr, -1, text);
    bar.InsertItem(std::move(item), placeholder + added);
    ++added;
  }
  // An empty list leaves no empty section between two separators.
  if (added == 0 && placeholder > 0 && IsSeparatorItem(bar.GetItem(placeholder - 1)) &&
      IsSeparatorItem(bar.GetItem(placeholder))) {
    bar.DeleteItem(placeholder);
  }
}

/*
 * Adds, removes and selects rows of a source page's file list, telling the user in a message box
 * when nothing could be added or removed. The list control itself is the only store, with the path
 * in its first column.
 */
#include "app/shell/SourceFileList.h"

#include "app/shell/PathPageRules.h"
#include "app/shell/ShellMessages.h"

void ListPickedFile(CWnd& page, CListCtrl& list, const CString& path, bool valid) {
  // Validity is judged before duplicates, so an invalid file is reported as such even if its path
  // is listed.
  if (!valid) {
    page.MessageBox(L"\"" + path + L"\"  file is not valid.", kMessageCaption, MB_OK | MB_ICONERROR);
  } else if (ListsPath(list, path)) {
    page.MessageBox(L"\"" + path + L"\" already added.", kMessageCaption, MB_OK | MB_ICONINFORMATION);
  } else {
    list.InsertItem(list.GetItemCount(), path);
  }
}

void RemoveSelectedFiles(CWnd& page, CListCtrl& list) {
  if (list.GetItemCount() == 0) {
    page.MessageBox(L"No MBOX file(s) added to the list.", kMessageCaption, MB_OK | MB_ICONINFORMATION);
  } else if (list.GetSelectedCount() == 0) {
    page.MessageBox(L"Select MBOX file(s) to remove from the list.", kMessageCaption, MB_OK | MB_ICONINFORMATION);
  } else {
    // A deleted row's successor moves up to the same index.
    for (int row = 0; row < list.GetItemCount();) {
      // With rows A, B, C and the first two selected, row stays 0 for both deletions and moves on
      // only at C.
      if (list.GetItemState(row, LVIS_SELECTED) != 0) {
        list.DeleteItem(row);
      } else {
        ++row;
      }
    }
  }
}

void SelectAllFiles(CListCtrl& list) {
  for (int row = 0; row < list.GetItemCount(); ++row) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

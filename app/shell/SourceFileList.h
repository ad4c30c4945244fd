#pragma once
#include <afxcmn.h>

// What the source pages' buttons and keys do to their list of mailbox
// files; the messages are shown over the page.

// A picked file that passed the page's pre-filter: a valid one not yet
// listed is appended; otherwise the page says why it was not.
void ListPickedFile(CWnd& page, CListCtrl& list, const CString& path, bool valid);

// Remove File(s) and Delete: the selected rows go; with no row, or none
// selected, the page says so.
void RemoveSelectedFiles(CWnd& page, CListCtrl& list);

// Ctrl+A.
void SelectAllFiles(CListCtrl& list);

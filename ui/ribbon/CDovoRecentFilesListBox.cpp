/*
 * Fills, draws and opens the rows of pinned and recent files or folders. A row's text is its name,
 * a newline and its folder, and GetItemPath rebuilds the path from that text, so no separate path
 * is stored. The item data holds the command that opens the row, or 0 to open it by path. m_icons
 * runs parallel to the rows, so whatever adds or removes a row must do the same there. Closing the
 * backstage view is posted, which lets the running handler finish first.
 */
#include <afxadv.h>
#include <afxdlgs.h>
#include <afxole.h>

#include "ui/ribbon/CDovoRecentFilesListBox.h"

#include <shellapi.h>

#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"

namespace {

// Row i of the application's recent files opens with this command + i.
constexpr UINT kFirstRecentFileCommand = 0xE110;
constexpr int kIconSize = 32;
constexpr int kIconLeft = 3;
constexpr int kTextMargin = 10;

// The path's folder with its closing separator, and its file name.
void SplitPath(const CString& path, CString& folder, CString& name) {
  TCHAR drive[_MAX_DRIVE] = {};
  TCHAR directory[_MAX_DIR] = {};
  TCHAR file[_MAX_FNAME] = {};
  TCHAR extension[_MAX_EXT] = {};
  _tsplitpath_s(path, drive, directory, file, extension);
  // "C:\Docs\a.txt" gives "C:\Docs\" and "a.txt". A folder path needs its closing separator, since
  // "C:\Docs" would split into "C:\" and "Docs".
  folder = CString(drive) + directory;
  name = CString(file) + extension;
}

// The folder's own name: the path without its closing separator, after its last one.
CString FolderName(CString folder) {
  if (!folder.IsEmpty() && (folder.Right(1) == _T("\\") || folder.Right(1) == _T("/"))) {
    folder = folder.Left(folder.GetLength() - 1);
  }
  // "C:\Docs\" has become "C:\Docs" here and yields "Docs". A root such as "C:\" has become "C:",
  // holds no separator and is returned like that.
  const int cut = std::max(folder.ReverseFind(_T('\\')), folder.ReverseFind(_T('/')));
  return cut >= 0 ? folder.Mid(cut + 1) : folder;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoRecentFilesListBox, CDovoListBox)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CDovoRecentFilesListBox::CDovoRecentFilesListBox() { m_bBackstageMode = TRUE; }

CDovoRecentFilesListBox::~CDovoRecentFilesListBox() { DestroyIcons(); }

void CDovoRecentFilesListBox::DestroyIcons() {
  for (HICON icon : m_icons) {
    // SHGetFileInfo hands its icons over to the caller, so each one has to be destroyed here.
    if (icon != nullptr) ::DestroyIcon(icon);
  }
  m_icons.clear();
}

int CDovoRecentFilesListBox::GetIconSize() const {
  const double scale = dovoGlobalData.m_dpiScale;
  // At a scale of 1.25 the side is 40 pixels.
  return scale != 1.0 ? static_cast<int>(std::lround(kIconSize * scale)) : kIconSize;
}

void CDovoRecentFilesListBox::SetFoldersMode(BOOL bFolders) {
  if (bFolders == m_bFoldersMode) return;
  m_bFoldersMode = bFolders;
  // Before the window exists only the mode is stored, and the next FillList uses it.
  if (GetSafeHwnd() != nullptr) FillList();
}

void CDovoRecentFilesListBox::FillList(LPCTSTR lpszSelect) {
  ResetContent();
  m_lstCaptionIndexes.RemoveAll();
  m_nHighlightedItem = -1;
  // Two and a half text lines, but at least the icon and 4 pixels: text 16 high gives 40 against
  // 36 for a 32 pixel icon, so 40 is used.
  const int height = std::max(dovoGlobalData.m_textHeight * 5 / 2, GetIconSize() + 4);
  SetItemHeight(0, static_cast<UINT>(height));
  DestroyIcons();
  const CString select = lpszSelect != nullptr ? lpszSelect : _T("");
  const auto addAndSelect = [&](const CString& path, UINT command, BOOL pinned) {
    const int index = AddItem(path, command, pinned);
    if (index >= 0 && !select.IsEmpty() && path == select) SetCurSel(index);
    return index >= 0;
  };
  BOOL pinnedAdded = FALSE;
  if (CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent()) {
    const CStringArray& pinned = workspace->GetPinnedPaths(!m_bFoldersMode);
    for (INT_PTR index = 0; index < pinned.GetSize(); ++index) {
      // Command 0 makes OpenItem open the row by its path.
      if (addAndSelect(pinned[index], 0, TRUE)) pinnedAdded = TRUE;
    }
  }
  if (pinnedAdded) {
    AddSeparator();
    // The separator is a row as well, so it takes a null icon to keep the later indexes in step.
    m_icons.push_back(nullptr);
  }
  CWinApp* app = AfxGetApp();
  CRecentFileList* recent = app != nullptr ? app->m_pRecentFileList : nullptr;
  if (recent != nullptr) {
    for (int index = 0; index < recent->GetSize(); ++index) {
      // The command follows the position in the recent list, not the row: entry 2 gets 0xE112 even
      // when pinned rows precede it or an earlier entry was skipped.
      addAndSelect((*recent)[index], kFirstRecentFileCommand + static_cast<UINT>(index), FALSE);
    }
  }
  // A separator with nothing below it separates nothing.
  const int last = GetCount() - 1;
  if (last >= 0 && IsCaptionItem(last)) {
    DeleteString(static_cast<UINT>(last));
    // This is the null icon of the separator, so there is nothing to destroy.
    m_icons.pop_back();
  }
}

int CDovoRecentFilesListBox::AddItem(const CString& strPath, UINT nCommandID, BOOL bPinned) {
  if (strPath.IsEmpty()) return -1;
  CString folder;
  CString name;
  SplitPath(strPath, folder, name);
  const CString shown = m_bFoldersMode ? FolderName(folder) : name;
  const CString text = shown + _T("\n") + folder;
  // Pinned rows are added first, so a recent file that is also pinned is dropped here. In folders
  // mode two files of one folder make the same text and share a row.
  if (FindStringExact(-1, text) != LB_ERR) return -1;
  const int index = AddString(text);
  if (index < 0) return -1;
  SetItemData(index, nCommandID);
  if (bPinned) SetItemPinned(index, TRUE, FALSE);
  SHFILEINFO info = {};
  const CString iconOf = m_bFoldersMode ? folder : strPath;
  const BOOL found = ::SHGetFileInfo(iconOf, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SHELLICONSIZE) != 0;
  // Pushed even when no icon was found, because GetItemIcon looks it up by row number. This relies
  // on AddString appending at the end, which a sorted list would not do.
  m_icons.push_back(found ? info.hIcon : nullptr);
  return index;
}

CString CDovoRecentFilesListBox::GetItemPath(int nIndex) const {
  CString text;
  if (nIndex < 0 || nIndex >= GetCount()) return text;
  GetText(nIndex, text);
  const int newline = text.Find(_T('\n'));
  if (newline < 0) return text;
  const CString folder = text.Mid(newline + 1);
  // "a.txt", newline, "C:\Docs\" gives "C:\Docs\a.txt", or just "C:\Docs\" in folders mode.
  return m_bFoldersMode ? folder : folder + text.Left(newline);
}

HICON CDovoRecentFilesListBox::GetItemIcon(int nIndex) const {
  return nIndex >= 0 && nIndex < static_cast<int>(m_icons.size()) ? m_icons[static_cast<size_t>(nIndex)] : nullptr;
}

LRESULT CDovoRecentFilesListBox::OnClickPin(int nIndex) {
  const BOOL pin = !IsItemPinned(nIndex);
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace == nullptr) {
    SetItemPinned(nIndex, pin, FALSE);
    return 0;
  }
  // The path is read before FillList empties the list, after which nIndex may belong to another
  // row. The workspace is updated first because FillList reads the pinned paths from it.
  const CString path = GetItemPath(nIndex);
  workspace->PinPath(!m_bFoldersMode, path, pin);
  FillList(path);
  return 0;
}

void CDovoRecentFilesListBox::OpenItem(int nIndex) {
  if (m_bFoldersMode) {
    OpenFolder(GetItemPath(nIndex));
    return;
  }
  const UINT command = static_cast<UINT>(GetItemData(nIndex));
  if (command != 0) {
    ExecuteCommand(command);
  } else {
    OpenDocument(GetItemPath(nIndex));
  }
}

void CDovoRecentFilesListBox::OnClickItem(int nIndex) { OpenItem(nIndex); }

BOOL CDovoRecentFilesListBox::OnReturnKey() {
  const int selected = GetCurSel();
  if (selected >= 0) OpenItem(selected);
  // Enter counts as handled even when no row is selected.
  return TRUE;
}

CWnd* CDovoRecentFilesListBox::GetCommandTarget() {
  CWinThread* thread = AfxGetThread();
  CWnd* inPlace = thread != nullptr ? thread->m_pActiveWnd : nullptr;
  // While an object is being edited in place, its frame takes the commands instead of the
  // top-level frame.
  if (inPlace != nullptr && inPlace->GetSafeHwnd() != nullptr && dynamic_cast<COleIPFrameWnd*>(inPlace) != nullptr) {
    return inPlace;
  }
  return GetTopLevelFrame();
}

void CDovoRecentFilesListBox::CloseBackstageView() {
  CWnd* page = GetParent();
  CWnd* parent = page != nullptr ? page->GetParent() : nullptr;
  // The view is expected two levels up, as the parent of the list's page. With any other parent
  // nothing is closed.
  if (dynamic_cast<CDovoRibbonBackstageView*>(parent) != nullptr) parent->PostMessage(WM_CLOSE);
}

void CDovoRecentFilesListBox::ExecuteCommand(UINT nCommandID) {
  // The target is found and the command posted while the list still exists, ahead of the close.
  if (CWnd* target = GetCommandTarget()) target->PostMessage(WM_COMMAND, nCommandID, 0);
  CloseBackstageView();
}

void CDovoRecentFilesListBox::OpenDocument(const CString& strPath) {
  CloseBackstageView();
  if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(strPath);
}

void CDovoRecentFilesListBox::OpenFolder(const CString& strFolder) {
  // The owner window is looked up here, before the view can close and take this list with it.
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, nullptr, GetCommandTarget());
  CloseBackstageView();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  // The dialog's loop closes the view and this list with it: only locals are used from here on.
  CString title;
  if (!title.LoadString(AFX_IDS_OPENFILE)) title = _T("Open");
  CString filter;
  CString defaultExtension;
  int filters = 0;
  if (CDocManager* manager = app->m_pDocManager) {
    for (POSITION position = manager->GetFirstDocTemplatePosition(); position != nullptr;) {
      CDocTemplate* docTemplate = manager->GetNextDocTemplate(position);
      CString filterName;
      CString extension;
      // A template lacking a filter name or an extension gets no entry in the dialog.
      if (!docTemplate->GetDocString(filterName, CDocTemplate::filterName) || filterName.IsEmpty() ||
          !docTemplate->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty()) {
        continue;
      }
      if (filters++ == 0) {
        // The first usable template supplies the default extension, without its dot: ".txt"
        // becomes "txt".
        defaultExtension = extension.Left(1) == _T(".") ? extension.Mid(1) : extension;
        dialog.m_ofn.nFilterIndex = 1;
      }
      // The dialog wants pairs of name and pattern, each ended by a null character. CString keeps
      // these inner nulls, and its own terminator adds the extra one that ends the list.
      filter += filterName + _T('\0') + _T("*") + extension + _T('\0');
    }
  }
  CString allFiles;
  if (!allFiles.LoadString(AFX_IDS_ALLFILTER)) allFiles = _T("All Files (*.*)");
  filter += allFiles + _T('\0') + _T("*.*") + _T('\0');
  ++filters;
  CString fileName;
  // The structure only points into these local strings, so they must stay alive and unchanged
  // until DoModal returns.
  dialog.m_ofn.lpstrTitle = title;
  dialog.m_ofn.lpstrFilter = filter;
  dialog.m_ofn.nMaxCustFilter = static_cast<DWORD>(filters);
  dialog.m_ofn.lpstrDefExt = defaultExtension.IsEmpty() ? nullptr : static_cast<LPCTSTR>(defaultExtension);
  dialog.m_ofn.lpstrInitialDir = strFolder;
  dialog.m_ofn.lpstrFile = fileName.GetBuffer(MAX_PATH);
  dialog.m_ofn.nMaxFile = MAX_PATH;
  const INT_PTR result = dialog.DoModal();
  // The dialog wrote straight into the buffer, so the string has to take its length again before
  // it is used.
  fileName.ReleaseBuffer();
  if (result == IDOK) app->OpenDocumentFile(fileName);
}

void CDovoRecentFilesListBox::OnDrawItemContent(CDC* pDC, CRect rect, int nIndex) {
  if (IsCaptionItem(nIndex)) {
    CDovoListBox::OnDrawItemContent(pDC, rect, nIndex);
    return;
  }
  if (HICON icon = GetItemIcon(nIndex)) {
    const int size = GetIconSize();
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left + kIconLeft, rect.top + std::max(0, (rect.Height() - size) / 2), icon,
                 size, size, 0, nullptr, DI_NORMAL);
    // With a 32 pixel icon the text starts 32 + 1 + 10 = 43 pixels in. A row without an icon
    // starts its text at 10.
    rect.left += size + 1;
  }
  rect.DeflateRect(kTextMargin, 0);
  CString text;
  GetText(nIndex, text);
  const int newline = text.Find(_T('\n'));
  if (newline < 0) {
    pDC->DrawText(text, rect, 0);
    return;
  }
  const CString name = text.Left(newline);
  const CString folder = text.Mid(newline + 1);
  const int nameHeight = pDC->GetTextExtent(name).cy;
  const int folderHeight = pDC->GetTextExtent(folder).cy;
  // The spare height is shared above, between and below the two lines: a row of 40 with lines of
  // 16 each leaves 8 / 3 = 2. Too little room gives 0, not a negative gap.
  const int gap = std::max(0, (rect.Height() - nameHeight - folderHeight) / 3);
  constexpr UINT kFormat = DT_SINGLELINE | DT_END_ELLIPSIS;
  rect.top += gap;
  CFont* previous = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  const int drawn = pDC->DrawText(name, rect, kFormat);
  pDC->SelectObject(previous);
  // DrawText returned the height of the bold line, which places the folder below it.
  rect.top += drawn + gap;
  pDC->DrawText(folder, rect, kFormat);
}

void CDovoRecentFilesListBox::OnMouseMove(UINT nFlags, CPoint point) {
  // While a row is held down, the light stays on it.
  if (m_nClickedItem >= 0) return;
  CDovoListBox::OnMouseMove(nFlags, point);
}

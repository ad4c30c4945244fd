// Linked only into the test build of the program: what the main frame
// shows, written for a test in another process, which cannot read the
// list's cells from there. One line a fact, its name, a tab and its value:
//   caption  the list's caption
//   busy     1 while a list or EML-folder load runs, else 0
//   selected the current row's index, -1 for none
//   preview  the page file the preview's browser was last given
//   shows    "page" while the preview shows a page, else "text" and the text
//   row      a row's cells, separated by tabs
// Texts have their backslashes, tabs and line ends escaped as \\, \t, \r, \n.
#include <afxcmn.h>
#include <afxwin.h>

#include <string>

#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "testing/win32/probe/ProgramProbe.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

std::wstring Escaped(const CString& text) {
  std::wstring escaped;
  for (int index = 0; index < text.GetLength(); ++index) {
    const wchar_t character = text[index];
    if (character == L'\\') {
      escaped += L"\\\\";
    } else if (character == L'\t') {
      escaped += L"\\t";
    } else if (character == L'\r') {
      escaped += L"\\r";
    } else if (character == L'\n') {
      escaped += L"\\n";
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::wstring RowLine(const CDovoGridRow& row) {
  std::wstring line = L"row";
  for (int column = 0; column < row.GetItemCount(); ++column) {
    CDovoGridItem* item = row.GetItem(column);
    line += L"\t" + Escaped(item != nullptr ? item->GetLabel() : CString());
  }
  return line;
}

int SelectedRow(const CDovoGridCtrl& grid) {
  const CDovoGridRow* current = grid.GetCurSel();
  for (int row = 0; current != nullptr && row < grid.GetRowCount(); ++row) {
    if (grid.GetRow(row) == current) return row;
  }
  return -1;
}

std::wstring StateOf(CMainFrame& frame) {
  CZephodeListView& list = *frame.m_pListView;
  CString caption;
  list.m_wndCaption.GetWindowText(caption);
  const bool busy = list.IsBusy() || frame.IsListLoading() || frame.IsEmlFolderLoading();
  std::wstring text = L"caption\t" + Escaped(caption) + L"\n";
  text += std::wstring(L"busy\t") + (busy ? L"1" : L"0") + L"\n";
  text += L"selected\t" + std::to_wstring(SelectedRow(list.m_wndGrid)) + L"\n";
  text += L"preview\t" + Escaped(frame.m_strPreviewPage) + L"\n";
  CRichEditCtrl& previewText = frame.PreviewPane()->m_dlgPreview.m_text;
  CString shownText;
  if (previewText.GetStyle() & WS_VISIBLE) previewText.GetWindowText(shownText);
  text += (previewText.GetStyle() & WS_VISIBLE) != 0 ? L"shows\ttext\t" + Escaped(shownText) + L"\n" : L"shows\tpage\n";
  for (int row = 0; row < list.m_wndGrid.GetRowCount(); ++row) {
    text += RowLine(*list.m_wndGrid.GetRow(row)) + L"\n";
  }
  return text;
}

bool WriteUtf8(const char* path, const std::wstring& text) {
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  wchar_t widePath[MAX_PATH] = {};
  if (::MultiByteToWideChar(CP_UTF8, 0, path, -1, widePath, MAX_PATH) == 0) return false;
  const HANDLE file = ::CreateFileW(widePath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole =
      ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  ::CloseHandle(file);
  return whole;
}

bool WriteShellState(const char* path) {
  CWnd* main = AfxGetMainWnd();
  if (main == nullptr || !main->IsKindOf(RUNTIME_CLASS(CMainFrame))) return false;
  auto* frame = static_cast<CMainFrame*>(main);
  if (frame->m_pListView == nullptr) return false;
  return WriteUtf8(path, StateOf(*frame));
}

struct Install {
  Install() { wintest::SetProgramStateWriter(WriteShellState); }
} install;

}  // namespace

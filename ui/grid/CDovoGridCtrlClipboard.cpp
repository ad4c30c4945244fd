/*
 * Puts the selection on the clipboard as text, as HTML and in the grid's own format. Copy and
 * CopyHTML build their strings first and only then open, empty, fill and close the clipboard. The
 * SetClipboard methods neither open nor close it, so they need it open already. They return the
 * handle of the memory they placed, or null on failure.
 */
#include <cstring>

#include "platform/mfc/CSharedFile.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/grid/GridHtmlFormat.h"

namespace {

// The default is the HTML bit 0x10 with the text bit 0x2; masked with 0x3 it leaves 0x2, which
// GetTextSeparator answers with a tab.
const DWORD kDefaultCopy = 0x12;
const DWORD kTextCopy = 0x3;
const DWORD kHtmlCopy = 0x10;
const UINT kGridDataGrowBytes = 4096;

// Global memory holding the bytes, placed on the open clipboard; null, with
// the memory freed, when either fails.
HGLOBAL PlaceBytes(UINT format, const void* bytes, size_t size) {
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  if (memory == nullptr) return nullptr;
  void* target = ::GlobalLock(memory);
  if (target == nullptr) {
    ::GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(target, bytes, size);
  ::GlobalUnlock(memory);
  // Once SetClipboardData succeeds the system owns the memory, so it is freed here only on
  // failure.
  if (::SetClipboardData(format, memory) == nullptr) {
    ::GlobalFree(memory);
    return nullptr;
  }
  return memory;
}

}  // namespace

HGLOBAL CDovoGridCtrl::SetClipboardUnicodeText(LPCWSTR text, int length) {
  if (text == nullptr || length < 0) return nullptr;
  CStringW terminated(text, length);
  // The size counts the ending zero that the CStringW supplies: "abc" takes (3 + 1) * 2 = 8 bytes.
  return PlaceBytes(CF_UNICODETEXT, terminated.GetString(), (static_cast<size_t>(length) + 1) * sizeof(wchar_t));
}

HGLOBAL CDovoGridCtrl::SetClipboardHTMLFormat(LPCWSTR html, int length) {
  const UINT format = ::RegisterClipboardFormatW(L"HTML Format");
  if (format == 0) return nullptr;
  std::vector<char> utf8;
  const int size = ToUTF8(html, length, utf8);
  // The buffer has a zero after the text; the size leaves it out, so it does not get into the
  // block.
  const std::string block = MakeHtmlFormatBlock(std::string(utf8.data(), static_cast<size_t>(size)));
  return PlaceBytes(format, block.data(), block.size());
}

HGLOBAL CDovoGridCtrl::SetClipboardGridData(BOOL cut) {
  m_bCutPending = cut;
  // Cleared before anything can fail, so that a sequence number other than 0 stands only after a
  // cut that was placed.
  m_dwCutClipboardSequence = 0;
  if (m_pSerializeManager == nullptr) return nullptr;
  HGLOBAL memory = nullptr;
  try {
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, kGridDataGrowBytes);
    if (!m_pSerializeManager->PrepareDataFromSelection() || !m_pSerializeManager->WriteToFile(file)) {
      m_pSerializeManager->CleanUp();
      return nullptr;
    }
    // Detach takes the memory out of the file, whose destructor would otherwise free it.
    memory = file.Detach();
  } catch (CException* e) {
    e->Delete();
    m_pSerializeManager->CleanUp();
    return nullptr;
  }
  m_pSerializeManager->CleanUp();
  if (memory == nullptr || ::SetClipboardData(m_pSerializeManager->GetClipboardFormat(), memory) == nullptr) {
    if (memory != nullptr) ::GlobalFree(memory);
    return nullptr;
  }
  // Taken after the data is placed, because placing it changes the number.
  if (cut) m_dwCutClipboardSequence = ::GetClipboardSequenceNumber();
  return memory;
}

BOOL CDovoGridCtrl::PlaceCopiedFormats(DWORD flags, const CString& html, const CString& text) {
  if ((flags & kHtmlCopy) != 0 && SetClipboardHTMLFormat(html, html.GetLength()) == nullptr) return FALSE;
  if ((flags & kTextCopy) != 0) {
    // HTML asked for without text also goes out as plain text, markup included, so that a program
    // reading only text finds something.
    if (SetClipboardUnicodeText(text, text.GetLength()) == nullptr) return FALSE;
  } else if ((flags & kHtmlCopy) != 0 && SetClipboardUnicodeText(html, html.GetLength()) == nullptr) {
    return FALSE;
  }
  return SetClipboardGridData(FALSE) != nullptr;
}

// The text and the HTML hold the block selected last; the grid's own
// format holds every block.
BOOL CDovoGridCtrl::Copy(DWORD flags) {
  if (!IsCopyEnabled()) return FALSE;
  if (flags == static_cast<DWORD>(-1)) flags = kDefaultCopy;
  CDovoGridRange last;
  const BOOL selected = GetSelectionRange(GetSelectionRangeCount() - 1, last);
  CString html;
  CString text;
  if ((flags & kHtmlCopy) != 0) {
    if (selected) ExportRangeToHTML(html, last, flags);
    // Leaving before the clipboard is opened keeps its present contents when there is nothing to
    // copy.
    if (html.IsEmpty()) return FALSE;
  }
  if ((flags & kTextCopy) != 0) {
    if (selected) CopyRangeToText(text, last, flags & kTextCopy);
    if (text.IsEmpty()) return FALSE;
  }
  if (!::OpenClipboard(GetSafeHwnd())) return FALSE;
  const BOOL placed = ::EmptyClipboard() && PlaceCopiedFormats(flags, html, text);
  ::CloseClipboard();
  return placed;
}

BOOL CDovoGridCtrl::CopyHTML() {
  CString html;
  CDovoGridRange last;
  if (GetSelectionRange(GetSelectionRangeCount() - 1, last)) {
    ExportRangeToHTML(html, last, 0);
  } else {
    // Without a selected range the whole grid is exported, whereas Copy has no such fallback.
    ExportToHTML(html, 0);
  }
  if (html.IsEmpty() || !::OpenClipboard(GetSafeHwnd())) return FALSE;
  const BOOL placed = ::EmptyClipboard() && SetClipboardHTMLFormat(html, html.GetLength()) != nullptr &&
                      SetClipboardUnicodeText(html, html.GetLength()) != nullptr;
  ::CloseClipboard();
  return placed;
}

// The image editor's palette commands: the tools, and clearing, copying and
// pasting the whole image.
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/menus/CDovoImageEditDlg.h"

namespace {

constexpr UINT kCantPaste = 16004;
constexpr UINT kInternalError = 16008;
constexpr UINT kCantCopy = 16010;

struct ToolCommand {
  UINT command;
  int tool;
};

// OnTool reads the table to set the mode and OnUpdateTool to check the matching button. A new
// command must also lie in the range the message map names, now 16901 to 16906, or neither is
// called for it.
constexpr ToolCommand kToolCommands[] = {
    {CDovoImageEditDlg::kPencilTool, CImagePaintArea::kPencil},
    {CDovoImageEditDlg::kFillTool, CImagePaintArea::kFill},
    {CDovoImageEditDlg::kPickTool, CImagePaintArea::kPickColor},
    {CDovoImageEditDlg::kLineTool, CImagePaintArea::kLine},
    {CDovoImageEditDlg::kRectangleTool, CImagePaintArea::kRectangle},
    {CDovoImageEditDlg::kEllipseTool, CImagePaintArea::kEllipse},
};

int ToolOf(UINT command) {
  for (const ToolCommand& entry : kToolCommands) {
    if (entry.command == command) return entry.tool;
  }
  return -1;
}

// The clipboard, open for one scope.
class ClipboardScope {
 public:
  explicit ClipboardScope(HWND owner) : m_open(::OpenClipboard(owner)) {}
  ~ClipboardScope() {
    if (m_open) ::CloseClipboard();
  }
  // A copy would close the clipboard a second time.
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  BOOL ok() const { return m_open; }

 private:
  BOOL m_open;
};

}  // namespace

void CDovoImageEditDlg::OnTool(UINT nID) {
  const int tool = ToolOf(nID);
  if (tool >= 0) m_wndPaintArea.m_nMode = tool;
}

void CDovoImageEditDlg::OnUpdateTool(CCmdUI* pCmdUI) {
  pCmdUI->SetCheck(ToolOf(pCmdUI->m_nID) == m_wndPaintArea.m_nMode);
}

// Windows offers CF_BITMAP for device-independent bitmaps too, so those enable the command as
// well.
void CDovoImageEditDlg::OnUpdatePaste(CCmdUI* pCmdUI) { pCmdUI->Enable(::IsClipboardFormatAvailable(CF_BITMAP)); }

void CDovoImageEditDlg::RefreshImage() {
  InvalidateRect(m_rectPreviewFrame);
  m_wndPaintArea.Invalidate();
}

void CDovoImageEditDlg::OnClear() {
  if (m_pBitmap == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* previous = dc.SelectObject(m_pBitmap);
  if (previous == nullptr) return;
  dc.FillRect(CRect(CPoint(0, 0), m_sizeImage), &dovoGlobalData.m_brushFace);
  dc.SelectObject(previous);
  RefreshImage();
}

// Two failures are told apart: an MFC exception, such as one from creating the CClientDC, shows
// the internal error; a FALSE from CopyToClipboard shows the copy message.
void CDovoImageEditDlg::OnCopy() {
  if (m_pBitmap == nullptr) return;
  BOOL copied = FALSE;
  try {
    copied = CopyToClipboard();
  } catch (CException* error) {
    error->Delete();
    AfxMessageBox(CString(MAKEINTRESOURCE(kInternalError)));
    return;
  }
  if (!copied) AfxMessageBox(CString(MAKEINTRESOURCE(kCantCopy)));
}

// The clipboard gets a bitmap of its own, since it takes ownership and m_pBitmap must stay with
// the dialog.
BOOL CDovoImageEditDlg::CopyToClipboard() {
  CClientDC window(this);
  CBitmap copy;
  BOOL copied = copy.CreateCompatibleBitmap(&window, m_sizeImage.cx, m_sizeImage.cy);
  if (copied) {
    CDC source;
    CDC target;
    source.CreateCompatibleDC(&window);
    target.CreateCompatibleDC(&window);
    CBitmap* oldSource = source.SelectObject(m_pBitmap);
    CBitmap* oldTarget = target.SelectObject(&copy);
    copied = oldSource != nullptr && oldTarget != nullptr &&
             target.BitBlt(0, 0, m_sizeImage.cx, m_sizeImage.cy, &source, 0, 0, SRCCOPY);
    // Both are selected out before the copy is handed over; the clipboard needs a bitmap no device
    // context holds.
    if (oldSource != nullptr) source.SelectObject(oldSource);
    if (oldTarget != nullptr) target.SelectObject(oldTarget);
  }
  if (!copied) return FALSE;
  // The clipboard is opened and emptied only once the copy is complete, so a failed blit leaves
  // its old content alone.
  ClipboardScope clipboard(GetSafeHwnd());
  // The clipboard owns the copy once it took it.
  copied = clipboard.ok() && ::EmptyClipboard() && ::SetClipboardData(CF_BITMAP, copy.GetSafeHandle()) != nullptr;
  // Detached so that CBitmap's destructor does not delete a handle the clipboard now owns; after a
  // failure the destructor frees it.
  if (copied) copy.Detach();
  return copied;
}

void CDovoImageEditDlg::OnPaste() {
  BOOL pasted = FALSE;
  {
    // The handle belongs to the clipboard and is good only until it is closed, so the paste runs
    // inside this scope; the message box waits until after it, when other programs can use the
    // clipboard again.
    ClipboardScope clipboard(GetSafeHwnd());
    const auto bitmap = clipboard.ok() ? static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP)) : nullptr;
    pasted = bitmap != nullptr && PasteBitmap(bitmap);
  }
  if (!pasted) {
    AfxMessageBox(CString(MAKEINTRESOURCE(kCantPaste)));
    return;
  }
  RefreshImage();
}

// A larger picture gives its top-left part, a smaller one sits in the
// middle of the button face; its light grey stays background.
BOOL CDovoImageEditDlg::PasteBitmap(HBITMAP clipboardBitmap) {
  if (m_pBitmap == nullptr) return FALSE;
  BITMAP info = {};
  if (::GetObjectW(clipboardBitmap, sizeof(info), &info) == 0) return FALSE;
  CDC source;
  CDC target;
  source.CreateCompatibleDC(nullptr);
  target.CreateCompatibleDC(nullptr);
  const HGDIOBJ oldSource = ::SelectObject(source.GetSafeHdc(), clipboardBitmap);
  CBitmap* oldTarget = target.SelectObject(m_pBitmap);
  const BOOL selected = oldSource != nullptr && oldTarget != nullptr;
  if (selected) {
    target.FillRect(CRect(CPoint(0, 0), m_sizeImage), &dovoGlobalData.m_brushFace);
    // In a 16-pixel image a 10-pixel picture starts at 3 with its full width; for one of 32 the
    // offset -8 becomes 0 and the width is cut to 16.
    const int x = std::max(0L, (m_sizeImage.cx - info.bmWidth) / 2);
    const int y = std::max(0L, (m_sizeImage.cy - info.bmHeight) / 2);
    const int width = std::min(static_cast<int>(m_sizeImage.cx), static_cast<int>(info.bmWidth));
    const int height = std::min(static_cast<int>(m_sizeImage.cy), static_cast<int>(info.bmHeight));
    CDovoToolBarImages::TransparentBltEx(target.GetSafeHdc(), x, y, width, height, &source, 0, 0, RGB(192, 192, 192));
  }
  if (oldSource != nullptr) ::SelectObject(source.GetSafeHdc(), oldSource);
  if (oldTarget != nullptr) target.SelectObject(oldTarget);
  return selected;
}

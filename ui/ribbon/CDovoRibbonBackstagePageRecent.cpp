/*
 * Shows the recent documents and, when the page flags ask for it, the folders beside them. The
 * flags are read while the dialog initialises, to choose the pins and a layout of one or two
 * columns, and again at each drawing of the captions. The two lists are attached to their controls
 * by the data exchange, so they can be filled only after the base class has initialised the
 * dialog. Ordinary painting and printing into a foreign DC share one caption routine, so both give
 * the same picture.
 */
#include "ui/ribbon/CDovoRibbonBackstagePageRecent.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"

IMPLEMENT_DYNCREATE(CDovoRibbonBackstagePageRecent, CDovoDialog)

BEGIN_MESSAGE_MAP(CDovoRibbonBackstagePageRecent, CDovoDialog)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

constexpr UINT kDocumentsCaption = 17231;
constexpr UINT kFoldersCaption = 17232;
constexpr UINT kDocumentsLine = 17233;
constexpr UINT kFoldersLine = 17234;
constexpr UINT kColumnsLine = 17235;
constexpr UINT kDocumentsList = 17236;
constexpr UINT kFoldersList = 17237;

using Layout = CDovoStaticLayout;

}  // namespace

CDovoRibbonBackstagePageRecent::CDovoRibbonBackstagePageRecent() : CDovoDialog(IDD) {
  EnableLayout(TRUE, nullptr, TRUE);
  m_wndRecentFolders.SetFoldersMode(TRUE);
  m_bLibraryTemplate = TRUE;
}

void CDovoRibbonBackstagePageRecent::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kDocumentsList, m_wndRecentFiles);
  DDX_Control(pDX, kFoldersList, m_wndRecentFolders);
}

BOOL CDovoRibbonBackstagePageRecent::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  // The default flags, 0xFFFF, have both bits set, so a page nobody configured shows the pins and
  // the folders.
  m_wndRecentFiles.EnablePins((m_nFlags & ShowPins) != 0);
  m_wndRecentFiles.FillList();
  if ((m_nFlags & ShowFolders) != 0) {
    LayOutTwoColumns();
  } else {
    LayOutOneColumn();
  }
  return TRUE;
}

void CDovoRibbonBackstagePageRecent::LayOutTwoColumns() {
  // The anchors share the extra width evenly. If the page grows by 100, the documents gain 50,
  // while the folders list moves by 50 and gains 50, so it keeps its distance from the right edge.
  if (auto* layout = dynamic_cast<Layout*>(m_Impl.m_pLayout)) {
    layout->AddAnchor(kDocumentsList, Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth, CPoint(0, 0), CPoint(50, 100));
    layout->AddAnchor(kDocumentsLine, Layout::e_MoveTypeNone, Layout::e_SizeTypeHorz, CPoint(0, 0), CPoint(50, 0));
    layout->AddAnchor(kFoldersCaption, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone, CPoint(50, 0), CPoint(0, 0));
    layout->AddAnchor(kFoldersLine, Layout::e_MoveTypeHorz, Layout::e_SizeTypeHorz, CPoint(50, 0), CPoint(50, 0));
    layout->AddAnchor(kFoldersList, Layout::e_MoveTypeHorz, Layout::e_SizeTypeBoth, CPoint(50, 0), CPoint(50, 100));
    layout->AddAnchor(kColumnsLine, Layout::e_MoveTypeHorz, Layout::e_SizeTypeVert, CPoint(50, 0), CPoint(0, 100));
  }
  m_wndRecentFolders.EnablePins((m_nFlags & ShowPins) != 0);
  m_wndRecentFolders.FillList();
}

void CDovoRibbonBackstagePageRecent::LayOutOneColumn() {
  CRect folders;
  m_wndRecentFolders.GetWindowRect(folders);
  ScreenToClient(folders);
  // The documents take the width of both columns.
  for (UINT id : {kDocumentsList, kDocumentsLine}) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(rect);
    ScreenToClient(rect);
    // The new width runs from the control's own left edge to the right edge of the folders list:
    // with a left of 10 and a folders' right of 610 it becomes 600. Position and height stay.
    control->SetWindowPos(nullptr, 0, 0, folders.right - rect.left, rect.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (auto* layout = dynamic_cast<Layout*>(m_Impl.m_pLayout)) {
    layout->AddAnchor(kDocumentsList, Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth, CPoint(0, 0), CPoint(100, 100));
    layout->AddAnchor(kDocumentsLine, Layout::e_MoveTypeNone, Layout::e_SizeTypeHorz, CPoint(0, 0), CPoint(100, 0));
  }
  for (UINT id : {kFoldersCaption, kFoldersLine, kFoldersList, kColumnsLine}) {
    if (CWnd* control = GetDlgItem(id)) {
      // A dialog still answers the mnemonic of a control that is merely hidden, so these are
      // disabled as well.
      control->EnableWindow(FALSE);
      control->ShowWindow(SW_HIDE);
    }
  }
}

void CDovoRibbonBackstagePageRecent::DrawCaptions(CDC& dc) {
  dc.SetBkMode(TRANSPARENT);
  CFont* previous = dc.SelectObject(&dovoGlobalData.m_fontLarge);
  // Black on the white form, the scheme's own text colour in high contrast.
  dc.SetTextColor(dovoGlobalData.IsHighContrast() ? dovoGlobalData.m_colorWindowText : RGB(0, 0, 0));
  for (UINT id : {kDocumentsCaption, kFoldersCaption}) {
    // The text is drawn by the page and not by the control, so hiding the control would not keep
    // this caption away.
    if (id == kFoldersCaption && (m_nFlags & ShowFolders) == 0) continue;
    CWnd* caption = GetDlgItem(id);
    if (caption == nullptr) continue;
    CRect rect;
    caption->GetWindowRect(rect);
    ScreenToClient(rect);
    CString text;
    caption->GetWindowText(text);
    dc.DrawText(text, rect, DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS);
  }
  // The DC may belong to whoever asked for the print, so it must get its own font back.
  dc.SelectObject(previous);
}

void CDovoRibbonBackstagePageRecent::OnPaint() {
  CPaintDC dc(this);
  DrawCaptions(dc);
}

LRESULT CDovoRibbonBackstagePageRecent::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return Default();
  CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  DrawCaptions(*dc);
  return 0;
}

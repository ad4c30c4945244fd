#include "ui/menus/CDovoImageEditDlg.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

BEGIN_MESSAGE_MAP(CDovoImageEditDlg, CDovoDialog)
ON_WM_PAINT()
ON_COMMAND(CDovoImageEditDlg::kClear, OnClear)
ON_COMMAND(CDovoImageEditDlg::kCopy, OnCopy)
ON_COMMAND(CDovoImageEditDlg::kPaste, OnPaste)
ON_UPDATE_COMMAND_UI(CDovoImageEditDlg::kPaste, OnUpdatePaste)
ON_COMMAND_RANGE(CDovoImageEditDlg::kFillTool, CDovoImageEditDlg::kEllipseTool, OnTool)
ON_UPDATE_COMMAND_UI_RANGE(CDovoImageEditDlg::kFillTool, CDovoImageEditDlg::kEllipseTool, OnUpdateTool)
END_MESSAGE_MAP()

CDovoImageEditDlg::CDovoImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel)
    : CDovoDialog(IDD, pParent), m_wndPaintArea(this), m_pBitmap(pBitmap), m_nBitsPerPixel(nBitsPerPixel) {
  BITMAP info = {};
  if (pBitmap != nullptr && pBitmap->GetBitmap(&info) != 0) {
    m_sizeImage = CSize(info.bmWidth, info.bmHeight);
    if (m_nBitsPerPixel == -1) m_nBitsPerPixel = info.bmBitsPixel;
  }
}

void CDovoImageEditDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kColorLocation, m_wndColorLocation);
  DDX_Control(pDX, kPaletteLocation, m_wndPaletteBarLocation);
  DDX_Control(pDX, kPreview, m_wndPreview);
  DDX_Control(pDX, kPaintArea, m_wndPaintArea);
}

CRect CDovoImageEditDlg::DialogRectOf(CWnd& control) const {
  CRect rect;
  control.GetClientRect(rect);
  control.MapWindowPoints(const_cast<CDovoImageEditDlg*>(this), rect);
  return rect;
}

BOOL CDovoImageEditDlg::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  CWnd* main = AfxGetMainWnd();
  if (main != nullptr && main->GetSafeHwnd() != nullptr && (main->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  }
  FitPaintArea();
  m_wndPaintArea.SetBitmap(m_pBitmap);

  const CRect preview = DialogRectOf(m_wndPreview);
  const CPoint corner(preview.left + (preview.Width() - m_sizeImage.cx) / 2,
                      preview.top + (preview.Height() - m_sizeImage.cy) / 2);
  m_rectPreviewImage = CRect(corner, m_sizeImage);
  m_rectPreviewFrame = m_rectPreviewImage;
  m_rectPreviewFrame.InflateRect(4, 4);
  m_wndPaintArea.m_rectParentPreview = m_rectPreviewImage;
  m_wndPaintArea.ModifyStyle(WS_TABSTOP, 0);
  return TRUE;
}

// A paint area narrower than high becomes square when that still leaves it
// clear of the colours and tools beside it.
void CDovoImageEditDlg::FitPaintArea() {
  CRect area;
  m_wndPaintArea.GetWindowRect(area);
  ScreenToClient(area);
  const int rightColumn = std::min(DialogRectOf(m_wndColorLocation).left, DialogRectOf(m_wndPaletteBarLocation).left);
  if (area.Width() < area.Height() && area.left + area.Height() < rightColumn - 10) {
    m_wndPaintArea.SetWindowPos(nullptr, 0, 0, area.Height(), area.Height(),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CDovoImageEditDlg::OnPaint() {
  CPaintDC dc(this);
  dc.FillRect(m_rectPreviewFrame, &dovoGlobalData.m_brushFace);
  if (m_pBitmap != nullptr) {
    CDC image;
    image.CreateCompatibleDC(&dc);
    CBitmap* previous = image.SelectObject(m_pBitmap);
    if (previous != nullptr) {
      CDovoToolBarImages::TransparentBltEx(dc.GetSafeHdc(), m_rectPreviewImage.left, m_rectPreviewImage.top,
                                           m_sizeImage.cx, m_sizeImage.cy, &image, 0, 0, RGB(192, 192, 192));
      image.SelectObject(previous);
    }
  }
  dc.Draw3dRect(m_rectPreviewFrame, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow);
}

BOOL CDovoImageEditDlg::OnPickColor(COLORREF color) {
  m_wndPaintArea.SetColor(color);
  m_wndPaintArea.m_nMode = CImagePaintArea::kPencil;
  return TRUE;
}

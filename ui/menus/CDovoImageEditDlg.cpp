/*
 * Sets up and paints the dialog that edits one bitmap in place. Some static controls only mark
 * places: OnInitDialog puts the tool palette and the colour bar over two of them, fits the paint
 * area and centres the preview. The paint area and the preview share m_pBitmap, so edits reach the
 * caller's bitmap directly. Colours flow from the bar to the paint area through OnColor and, for a
 * picked pixel, to both through OnPickColor. The current tool lives in the paint area's m_nMode,
 * which the palette follows at idle time.
 */
#include "ui/menus/CDovoImageEditDlg.h"

#include <afxpriv.h>

#include <algorithm>
#include <vector>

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
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_COMMAND(CDovoImageEditDlg::kColorLocation, OnColor)
END_MESSAGE_MAP()

namespace {

// Deep images choose from the colour bar's own colours and any other; a
// 16-colour strip from the standard sixteen.
constexpr int kDeepColorColumns = 5;
constexpr int kStandardColorColumns = 4;
constexpr int kPaletteColumns = 3;
// The palette's transparent borders around its buttons.
constexpr int kPaletteBorderX = 10;
constexpr int kPaletteBorderY = 5;
const TCHAR kOtherColorLabel[] = _T("Other");

// The stock default palette without its four reserved middle entries.
BOOL MakeStandardPalette(CPalette& palette) {
  PALETTEENTRY stock[20] = {};
  if (::GetPaletteEntries(static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0, 20, stock) != 20) return FALSE;
  // LOGPALETTE ends in a one-entry array, so sixteen entries need a larger buffer. Stock entries 0
  // to 7 keep their slots and 12 to 19 go to slots 8 to 15.
  std::vector<BYTE> memory(sizeof(LOGPALETTE) + 16 * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(memory.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = 16;
  std::copy(stock, stock + 8, logical->palPalEntry);
  std::copy(stock + 12, stock + 20, logical->palPalEntry + 8);
  return palette.CreatePalette(logical);
}

// Alpha images only where the screen and the colour scheme show them.
BOOL UsesAlphaImages() {
  return dovoGlobalData.m_highColorImages && dovoGlobalData.m_bitsPerPixel >= 16 && !dovoGlobalData.IsHighContrast();
}

}  // namespace

CDovoImageEditDlg::CDovoImageEditDlg(CBitmap* pBitmap, CWnd* pParent, int nBitsPerPixel)
    : CDovoDialog(IDD, pParent), m_wndPaintArea(this), m_pBitmap(pBitmap), m_nBitsPerPixel(nBitsPerPixel) {
  BITMAP info = {};
  if (pBitmap != nullptr && pBitmap->GetBitmap(&info) != 0) {
    m_sizeImage = CSize(info.bmWidth, info.bmHeight);
    // Depth -1 takes that of the bitmap, so a 32-bit one gets the deep colour bar and a 4-bit one
    // the sixteen colours. With no bitmap it stays -1, which CreateColorBar treats like a shallow
    // depth.
    if (m_nBitsPerPixel == -1) m_nBitsPerPixel = info.bmBitsPixel;
  }
  m_bLibraryTemplate = TRUE;
  if (dovoGlobalData.m_dialogsUseLook) EnableVisualManagerStyle();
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
    // Mirrored before any rectangle is read below, since it turns the dialog's x axis around.
    ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  }
  CreatePaletteBar();
  CreateColorBar();
  FitPaintArea();
  m_wndPaintArea.SetBitmap(m_pBitmap);

  const CRect preview = DialogRectOf(m_wndPreview);
  // A preview control 40 wide at x 300 puts a 16-pixel image at 300 + (40 - 16) / 2 = 312; the
  // frame then starts 4 further out, at 308.
  const CPoint corner(preview.left + (preview.Width() - m_sizeImage.cx) / 2,
                      preview.top + (preview.Height() - m_sizeImage.cy) / 2);
  m_rectPreviewImage = CRect(corner, m_sizeImage);
  m_rectPreviewFrame = m_rectPreviewImage;
  m_rectPreviewFrame.InflateRect(4, 4);
  m_wndPaintArea.m_rectParentPreview = m_rectPreviewImage;
  m_wndPaintArea.ModifyStyle(WS_TABSTOP, 0);
  return TRUE;
}

void CDovoImageEditDlg::CreatePaletteBar() {
  m_wndPaletteBarLocation.ShowWindow(SW_HIDE);
  CRect place = DialogRectOf(m_wndPaletteBarLocation);
  place.DeflateRect(1, 1);
  m_wndPaletteBar.EnableLargeIconScaling(FALSE);
  if (!m_wndPaletteBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE,
                              AFX_IDW_TOOLBAR)) {
    return;
  }
  m_wndPaletteBar.InheritParentVisualStyle(this);
  m_wndPaletteBar.ModifyStyle(0, TBSTYLE_TRANSPARENT);
  m_wndPaletteBar.LoadToolBar(kPaletteToolBar, 0, 0, TRUE, 0, 0, UsesAlphaImages() ? kPaletteHotImages : 0);
  m_wndPaletteBar.SetBarStyle((m_wndPaletteBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY) &
                              ~(CBRS_GRIPPER | CBRS_BORDER_ANY));
  m_wndPaletteBar.SetBorders(kPaletteBorderX, kPaletteBorderY, kPaletteBorderX, kPaletteBorderY, TRUE);
  // Wrapped before CalcSize, so that the rows are settled when the bar is measured. With buttons
  // 23 wide, three columns allow a width of 69.
  m_wndPaletteBar.WrapButtons(kPaletteColumns * m_wndPaletteBar.GetButtonSize().cx, 0x7FFF);
  const CSize size = m_wndPaletteBar.CalcSize(FALSE);
  m_wndPaletteBar.SetWindowPos(&wndTop, place.left, place.top, size.cx + 2 * kPaletteBorderX,
                               size.cy + 2 * kPaletteBorderY, SWP_NOACTIVATE);
  m_wndPaletteBar.SetOwner(this);
  // The commands come here although the dialog is no frame.
  m_wndPaletteBar.m_bRouteToFrameIfOwnerNotFrame = FALSE;
  CRect location;
  m_wndPaletteBarLocation.GetWindowRect(location);
  m_wndPaletteBarLocation.SetWindowPos(nullptr, 0, 0, location.Width(), size.cy + 20,
                                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoImageEditDlg::CreateColorBar() {
  m_wndColorLocation.ShowWindow(SW_HIDE);
  CRect place = DialogRectOf(m_wndColorLocation);
  place.DeflateRect(1, 1);
  // The editor runs while the toolbars are customized.
  m_wndColorBar.m_bEnabledInCustomizeMode = TRUE;
  CPalette standard;
  CPalette* palette = nullptr;
  int columns = kDeepColorColumns;
  // Up to 8 bits the bar offers the sixteen standard colours in four columns; if their palette
  // cannot be made, the bar is created without one.
  if (m_nBitsPerPixel > 8) {
    m_wndColorBar.SetOtherButton(kOtherColorLabel, TRUE);
    m_wndColorBar.SetVertMargin(1);
    m_wndColorBar.SetHorzMargin(1);
  } else {
    if (MakeStandardPalette(standard)) palette = &standard;
    columns = kStandardColorColumns;
  }
  // The bar takes the id of its hidden placeholder, the one the message map ties to OnColor.
  if (!m_wndColorBar.CreateControl(this, place, kColorLocation, columns, palette)) return;
  m_wndColorBar.InheritParentVisualStyle(this);
  m_wndColorBar.SetColor(RGB(0, 0, 0));
}

// A paint area narrower than high becomes square when that still leaves it
// clear of the colours and tools beside it.
void CDovoImageEditDlg::FitPaintArea() {
  CRect area;
  m_wndPaintArea.GetWindowRect(area);
  ScreenToClient(area);
  const int rightColumn = std::min(DialogRectOf(m_wndColorLocation).left, DialogRectOf(m_wndPaletteBarLocation).left);
  // From x 10, an area 100 by 140 would end at 150 as a square: with the right column at 170 that
  // is below 160 and it grows, with the column at 160 it keeps its shape.
  if (area.Width() < area.Height() && area.left + area.Height() < rightColumn - 10) {
    m_wndPaintArea.SetWindowPos(nullptr, 0, 0, area.Height(), area.Height(),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CDovoImageEditDlg::OnPaint() {
  CPaintDC dc(this);
  const BOOL styled = IsVisualManagerStyle();
  dc.FillRect(m_rectPreviewFrame, styled ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
  if (m_pBitmap != nullptr) {
    CDC image;
    image.CreateCompatibleDC(&dc);
    CBitmap* previous = image.SelectObject(m_pBitmap);
    // A bitmap can be selected into only one device context at a time, so this fails while another
    // holds it, and it is selected out again right after the drawing.
    if (previous != nullptr) {
      CDovoToolBarImages::TransparentBltEx(dc.GetSafeHdc(), m_rectPreviewImage.left, m_rectPreviewImage.top,
                                           m_sizeImage.cx, m_sizeImage.cy, &image, 0, 0, RGB(192, 192, 192));
      image.SelectObject(previous);
    }
  }
  if (styled) {
    dc.Draw3dRect(m_rectPreviewFrame, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
  } else {
    dc.Draw3dRect(m_rectPreviewFrame, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow);
  }
  const COLORREF frame = styled ? dovoGlobalData.m_colorBarShadow : dovoGlobalData.m_colorShadow;
  for (CWnd* bar : {static_cast<CWnd*>(&m_wndPaletteBar), static_cast<CWnd*>(&m_wndColorBar)}) {
    // A bar whose creation failed has no window and gets no frame. The frame lies one pixel
    // outside the bar, on the dialog's own surface.
    if (bar->GetSafeHwnd() == nullptr) continue;
    CRect rect;
    bar->GetWindowRect(rect);
    ScreenToClient(rect);
    rect.InflateRect(1, 1);
    dc.Draw3dRect(rect, frame, frame);
  }
}

BOOL CDovoImageEditDlg::OnPickColor(COLORREF color) {
  m_wndColorBar.SetColor(color);
  m_wndPaintArea.SetColor(color);
  // The palette is not told here; OnUpdateTool moves its check mark at the next idle.
  m_wndPaintArea.m_nMode = CImagePaintArea::kPencil;
  return TRUE;
}

void CDovoImageEditDlg::OnColor() { m_wndPaintArea.SetColor(m_wndColorBar.GetColor()); }

// MFC's modal loop sends WM_KICKIDLE when no message waits. The palette's buttons get their state
// from here, through the update handlers OnUpdateTool and OnUpdatePaste.
LRESULT CDovoImageEditDlg::OnKickIdle(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The dialog stands in for the frame whose handlers a toolbar asks.
  m_wndPaletteBar.OnUpdateCmdUI(reinterpret_cast<CFrameWnd*>(this), TRUE);
  // Zero tells the modal loop that no more idle work is wanted until the next message.
  return 0;
}

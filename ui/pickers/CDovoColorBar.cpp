/*
 * Builds the buttons of a colour chooser and keeps their selection, the 8-bit palette and the
 * window frame. The colours come from a constructor or from Create; OnCreate then sizes the cells
 * and calls Rebuild, which makes the buttons from the colours, labels and current colour. SetColor
 * moves the selection among existing buttons, while a change to the automatic or other button
 * rebuilds them. DoPaint keeps the palette selected for as long as the base class paints.
 */
#include "ui/pickers/CDovoColorBar.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/pickers/CColorPopup.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

IMPLEMENT_DYNCREATE(CDovoColorBar, CDovoToolBar)

BEGIN_MESSAGE_MAP(CDovoColorBar, CDovoPopupMenuBar)
ON_WM_CREATE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSELEAVE()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace {

// As the selected colour this means the automatic one. Buttons that stand for no colour of their
// own, such as the document label and the other button, carry it too.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

CDovoColorBar::CDovoColorBar(const CArray<COLORREF, COLORREF>& colors, COLORREF color, LPCTSTR autoColorLabel,
                             LPCTSTR otherColorLabel, LPCTSTR documentColorsLabel,
                             const CList<COLORREF, COLORREF>& documentColors, int columns, int horzDockRows,
                             int vertDockColumns, COLORREF colorAutomatic, UINT commandId)
    : m_bStandalone(FALSE),
      m_nNumColumns(columns),
      m_nNumRowsHorzDocked(horzDockRows),
      m_nNumColumnsVertDocked(vertDockColumns),
      m_colorSelected(color),
      m_colorAutomatic(colorAutomatic),
      m_strAutoColor(autoColorLabel),
      m_strOtherColor(otherColorLabel),
      m_strDocColors(documentColorsLabel),
      m_nCommandID(commandId),
      m_bShowDocColorsWhenDocked(TRUE) {
  m_locked = TRUE;
  // Both collections are copied, so the caller's may go away while the bar lives.
  m_colors.Copy(colors);
  m_lstDocColors.AddTail(&documentColors);
}

// m_bStandalone is not taken from the source and keeps its default TRUE, so the copy draws its own
// frame. Cell sizes are not copied either; OnCreate works them out for the new window.
CDovoColorBar::CDovoColorBar(const CDovoColorBar& source, UINT commandId)
    : m_nNumColumns(source.m_nNumColumns),
      m_nNumRowsHorzDocked(source.m_nNumRowsHorzDocked),
      m_nNumColumnsVertDocked(source.m_nNumColumnsVertDocked),
      m_colorSelected(source.m_colorSelected),
      m_colorAutomatic(source.m_colorAutomatic),
      m_strAutoColor(source.m_strAutoColor),
      m_strOtherColor(source.m_strOtherColor),
      m_strDocColors(source.m_strDocColors),
      m_nCommandID(commandId),
      m_bStdColorDlg(source.m_bStdColorDlg) {
  m_locked = TRUE;
  m_colors.Copy(source.m_colors);
  m_lstDocColors.AddTail(&source.m_lstDocColors);
}

int CDovoColorBar::InitColorsFromPalette(CArray<COLORREF, COLORREF>& colors, CPalette* pPalette) {
  // A palette without colours gives the bar the system's, as no palette
  // does: a bar of no cells has nothing to size to its client.
  HPALETTE palette = pPalette != nullptr ? static_cast<HPALETTE>(pPalette->GetSafeHandle()) : nullptr;
  // For a palette GetObject writes only the number of entries, as a WORD, hence the two-byte
  // buffer.
  WORD count = 0;
  if (palette == nullptr || ::GetObjectW(palette, sizeof(count), &count) == 0 || count == 0) {
    palette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    if (::GetObjectW(palette, sizeof(count), &count) == 0) count = 0;
  }
  std::vector<PALETTEENTRY> entries(count);
  if (count > 0) ::GetPaletteEntries(palette, 0, count, entries.data());
  colors.SetSize(count);
  for (int index = 0; index < count; ++index) {
    colors[index] = RGB(entries[index].peRed, entries[index].peGreen, entries[index].peBlue);
  }
  return count;
}

BOOL CDovoColorBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, CPalette* pPalette, int nColumns,
                           int nRowsDockHorz, int nColDockVert) {
  if (m_colors.GetSize() == 0) {
    m_nNumColumns = nColumns;
    m_nNumRowsHorzDocked = nRowsDockHorz;
    m_nNumColumnsVertDocked = nColDockVert;
    InitColorsFromPalette(m_colors, pPalette);
  }
  return CDovoToolBar::Create(pParentWnd, dwStyle, nID);
}

int CDovoColorBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  const CSize image = GetMenuImageSize();
  m_nBoxWidth = image.cx;
  m_nBoxHeight = image.cy;
  if (CFont* font = GetFont(); font != nullptr) {
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(font);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(oldFont);
    // A cell must hold a menu image and a line of text, plus one pixel. An image of 16 by 16 with
    // a font 18 high gives 19 by 19, and the text buttons become 19 * 3 / 2 = 28 high.
    const int least = std::max<int>(metrics.tmHeight, metrics.tmAveCharWidth);
    m_nBoxWidth = std::max(m_nBoxWidth, least);
    m_nBoxHeight = std::max(m_nBoxHeight, least);
  }
  m_nBoxWidth++;
  m_nBoxHeight++;
  // Comes after the final box height, from which it is derived.
  UpdateTextButtonHeight();
  Rebuild();
  // Clicks outside reach the bar, which closes the grid's popup on them.
  if (GetGridPopup() != nullptr) SetCapture();
  return 0;
}

CDovoToolBarColorButton* CDovoColorBar::GetColorButton(int index) const {
  return dynamic_cast<CDovoToolBarColorButton*>(GetButton(index));
}

void CDovoColorBar::Rebuild() {
  // Buttons are made only once the window exists; changes before that are stored and picked up
  // when OnCreate calls this.
  if (GetSafeHwnd() == nullptr) return;
  RemoveAllButtons();
  const auto add = [this](std::unique_ptr<CDovoToolBarColorButton> button) {
    // A negative index means the button was not inserted, so the unique_ptr keeps it and frees it.
    // After a successful insert the bar owns it, and release() prevents a second delete.
    if (InsertButton(button.get()) >= 0) button.release();
  };
  const auto addSeparator = [this]() {
    auto separator = std::make_unique<CDovoToolbarButton>();
    separator->m_nStyle = TBBS_SEPARATOR;
    if (InsertButton(separator.get()) >= 0) separator.release();
  };

  // Records whether the automatic button or a palette cell already shows the current colour; the
  // document and custom cells below depend on it.
  BOOL found = FALSE;
  if (!m_strAutoColor.IsEmpty()) {
    auto automatic = std::make_unique<CDovoToolBarColorButton>(m_colorAutomatic, TRUE, FALSE, m_strAutoColor);
    automatic->m_bSelected = m_colorSelected == kNoColor;
    found = automatic->m_bSelected;
    add(std::move(automatic));
  }
  for (int index = 0; index < m_colors.GetSize(); ++index) {
    auto cell = std::make_unique<CDovoToolBarColorButton>(m_colors[index], FALSE, FALSE, nullptr);
    // A colour that occurs twice in the palette is marked in both cells.
    cell->m_bSelected = m_colors[index] == m_colorSelected;
    found = found || cell->m_bSelected;
    add(std::move(cell));
  }
  if (!m_strDocColors.IsEmpty() && !m_lstDocColors.IsEmpty()) {
    addSeparator();
    add(std::make_unique<CDovoToolBarColorButton>(kNoColor, FALSE, FALSE, m_strDocColors, TRUE, TRUE));
    for (POSITION position = m_lstDocColors.GetHeadPosition(); position != nullptr;) {
      const COLORREF color = m_lstDocColors.GetNext(position);
      auto cell = std::make_unique<CDovoToolBarColorButton>(color, FALSE, FALSE, nullptr, FALSE, TRUE);
      // A document colour is marked only if neither the automatic button nor a palette cell is, so
      // the same colour is not marked in both groups.
      cell->m_bSelected = !found && color == m_colorSelected;
      add(std::move(cell));
    }
  }
  if (!m_strOtherColor.IsEmpty()) {
    addSeparator();
    add(std::make_unique<CDovoToolBarColorButton>(kNoColor, FALSE, TRUE, m_strOtherColor));
    // Laid out only while the current colour is in no other cell.
    auto custom = std::make_unique<CDovoToolBarColorButton>(m_colorSelected, FALSE, FALSE, nullptr, FALSE, FALSE, TRUE);
    custom->m_bSelected = !found;
    add(std::move(custom));
  }
}

void CDovoColorBar::RebuildAndLayOut() {
  Rebuild();
  if (GetSafeHwnd() == nullptr) return;
  // The new buttons have no positions until this call, so it has to come before the repaint.
  AdjustLocations();
  Invalidate();
}

void CDovoColorBar::SetAutomaticButton(LPCTSTR label, COLORREF colorAutomatic, BOOL show) {
  m_colorAutomatic = colorAutomatic;
  // A null label or show FALSE becomes an empty string, which Rebuild takes as no button. The
  // automatic colour is stored all the same.
  m_strAutoColor = show && label != nullptr ? label : _T("");
  RebuildAndLayOut();
}

void CDovoColorBar::SetOtherButton(LPCTSTR label, BOOL useOwnDialog, BOOL show) {
  m_bStdColorDlg = !useOwnDialog;
  m_strOtherColor = show && label != nullptr ? label : _T("");
  RebuildAndLayOut();
}

void CDovoColorBar::SetVertMargin(int nVertMargin) {
  m_nVertMargin = nVertMargin;
  // The buttons themselves don't change with a margin, so new positions are enough and no rebuild
  // is needed.
  if (GetSafeHwnd() != nullptr) AdjustLocations();
}

void CDovoColorBar::SetHorzMargin(int nHorzMargin) {
  m_nHorzMargin = nHorzMargin;
  if (GetSafeHwnd() != nullptr) AdjustLocations();
}

void CDovoColorBar::SetColor(COLORREF color) {
  if (color == m_colorSelected) return;
  m_colorSelected = color;
  if (GetSafeHwnd() == nullptr) return;

  // Whether the custom cell needs room. It is assumed for any real colour, or when no automatic
  // colour is set, and withdrawn when an ordinary cell turns out to hold the colour.
  BOOL wantCustom = m_colorAutomatic == kNoColor || color != kNoColor;
  BOOL customShown = FALSE;
  m_iHighlighted = -1;
  for (int index = 0; index < GetCount(); ++index) {
    CDovoToolBarColorButton* button = GetColorButton(index);
    if (button == nullptr || button->m_bIsOther || button->m_bIsLabel) continue;
    if (button->m_bIsCustom) {
      button->m_Color = color;
      button->m_bSelected = TRUE;
      InvalidateRect(button->m_rect);
      // An empty rectangle means the last layout left the custom cell out.
      customShown = !button->m_rect.IsRectEmpty();
      continue;
    }
    if (button->m_bSelected) {
      button->m_bSelected = FALSE;
      InvalidateRect(button->m_rect);
    }
    // The automatic button answers to -1 and not to its own colour, so picking the same RGB value
    // from the grid marks the grid cell instead.
    const BOOL selected = button->m_bIsAutomatic ? color == kNoColor : button->m_Color == color;
    if (selected) {
      button->m_bSelected = TRUE;
      InvalidateRect(button->m_rect);
      if (!button->m_bIsAutomatic) wantCustom = FALSE;
      // With several matching cells the last one becomes the highlighted one.
      m_iHighlighted = index;
    }
  }
  // A new layout is needed only when the custom cell has to appear or vanish; otherwise the
  // rectangles invalidated above are enough.
  if (customShown != wantCustom) {
    AdjustLocations();
    Invalidate();
  }
  UpdateWindow();
}

BOOL CDovoColorBar::BuildPalette(const CArray<COLORREF, COLORREF>& colors, CPalette& palette) {
  // The old palette must go first, since CreatePalette needs an object with no handle attached.
  palette.DeleteObject();
  if (dovoGlobalData.m_bitsPerPixel != 8 || colors.GetSize() == 0) return FALSE;
  // Colours after the hundredth get no palette entry of their own.
  const int count = std::min<int>(static_cast<int>(colors.GetSize()), 100);
  // LOGPALETTE already contains one entry, so the buffer has room for one more than count.
  std::vector<BYTE> memory(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
  auto* logical = reinterpret_cast<LOGPALETTE*>(memory.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(count);
  for (int index = 0; index < count; ++index) {
    logical->palPalEntry[index] = {GetRValue(colors[index]), GetGValue(colors[index]), GetBValue(colors[index]), 0};
  }
  return palette.CreatePalette(logical);
}

CPalette* CDovoColorBar::SelectPalette(CDC* pDC) {
  if (dovoGlobalData.m_bitsPerPixel != 8) {
    // Dropping the palette here means that a display returning to 8 bits gets one built afresh
    // from the current colours.
    m_Palette.DeleteObject();
    return nullptr;
  }
  // Built on first use and kept, so later paints only select and realize it.
  if (m_Palette.GetSafeHandle() == nullptr) BuildPalette(m_colors, m_Palette);
  if (m_Palette.GetSafeHandle() == nullptr) return nullptr;
  CPalette* previous = pDC->SelectPalette(&m_Palette, FALSE);
  // Selecting alone doesn't map the colours; realizing enters them into the system palette.
  pDC->RealizePalette();
  return previous;
}

BOOL CDovoColorBar::OnQueryNewPalette() {
  // The repaint goes through DoPaint, which realizes the bar's palette again.
  Invalidate();
  UpdateWindow();
  return CDovoPopupMenuBar::OnQueryNewPalette();
}

void CDovoColorBar::OnPaletteChanged(CWnd* pFocusWnd) {
  CDovoPopupMenuBar::OnPaletteChanged(pFocusWnd);
  // A change caused by this window is skipped: repainting realizes the palette, which could raise
  // the same message again and again.
  if (pFocusWnd != nullptr && pFocusWnd->GetSafeHwnd() != GetSafeHwnd()) {
    Invalidate();
    UpdateWindow();
  }
}

void CDovoColorBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  if (m_bStandalone) {
    // The first rectangle arrives as the proposed window rectangle and must leave as the client
    // area.
    m_ncImpl.CalcNcSize(lpncsp->rgrc[0]);
    return;
  }
  CDovoPopupMenuBar::OnNcCalcSize(bCalcValidRects, lpncsp);
}

void CDovoColorBar::OnNcPaint() {
  // In a popup the bar has no frame of its own, so there is nothing to draw here.
  if (m_bStandalone) m_ncImpl.DrawNcArea();
}

void CDovoColorBar::DoPaint(CDC* pDC) {
  CPalette* previous = SelectPalette(pDC);
  CDovoPopupMenuBar::DoPaint(pDC);
  // Null means no palette was selected, so there is nothing to put back. The restore waits until
  // the cells are painted, because their colours depend on the palette.
  if (previous != nullptr) pDC->SelectPalette(previous, FALSE);
}

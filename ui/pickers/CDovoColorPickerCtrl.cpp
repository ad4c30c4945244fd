/*
 * Serves as an owner-drawn button from which a colour is picked, either from a list of cells or
 * from a position in a picture or bar. The colour is held twice, as m_color and as hue, lightness
 * and saturation, and a setter that changes one form works out the other. The geometry methods
 * turn lightness, hue and saturation into marker positions, and a height in the luminance bar back
 * into lightness.
 */
#include "ui/pickers/CDovoColorPickerCtrl.h"

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"

BEGIN_MESSAGE_MAP(CDovoColorPickerCtrl, CButton)
ON_WM_GETDLGCODE()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CDovoColorPickerCtrl::~CDovoColorPickerCtrl() { DeleteCells(); }

void CDovoColorPickerCtrl::DeleteCells() {
  // The array holds plain pointers that this control owns, so each cell is deleted before the
  // array is emptied.
  for (INT_PTR index = 0; index < m_cells.GetSize(); ++index) delete m_cells[index];
  m_cells.RemoveAll();
}

void CDovoColorPickerCtrl::PreSubclassWindow() {
  // Button types are numbers within BS_TYPEMASK, not separate bits, so the old type is cleared
  // before the new one is set. This covers controls attached from a dialog template;
  // PreCreateWindow covers those created in code.
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
}

BOOL CDovoColorPickerCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
  return CButton::PreCreateWindow(cs);
}

// Without this the dialog would use the arrow keys to move the focus and the control would not get
// them.
UINT CDovoColorPickerCtrl::OnGetDlgCode() { return DLGC_WANTARROWS; }

// TRUE says the background is dealt with, so it isn't cleared before each drawing, which would
// flicker.
BOOL CDovoColorPickerCtrl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoColorPickerCtrl::UpdateHLSFromColor() {
  CDovoDrawManager::RGBtoHSL(m_color, &m_hue, &m_saturation, &m_lightness);
}

void CDovoColorPickerCtrl::UpdateColorFromHLS() {
  m_color = CDovoDrawManager::HLStoRGB(m_hue, m_lightness, m_saturation);
}

void CDovoColorPickerCtrl::SetPalette(CPalette* palette) {
  // Only the pointer is kept, so the palette has to live as long as the control uses it. The
  // picture made under the former palette is dropped.
  m_palette = palette;
  m_picture.DeleteObject();
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CDovoColorPickerCtrl::SetColor(COLORREF color) {
  m_color = color;
  UpdateHLSFromColor();
  if (GetSafeHwnd() == nullptr) return;
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Differs from SetColor in leaving the repaint to the next paint message, so several changes in a
// row can share one drawing.
void CDovoColorPickerCtrl::SetColorDeferred(COLORREF color) {
  m_color = color;
  UpdateHLSFromColor();
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CDovoColorPickerCtrl::SetHLS(double hue, double lightness, double saturation, BOOL redraw) {
  // Real values lie between 0 and 1, so -1 can mean that a part keeps its value.
  if (hue != -1) m_hue = hue;
  if (lightness != -1) m_lightness = lightness;
  if (saturation != -1) m_saturation = saturation;
  UpdateColorFromHLS();
  if (redraw && GetSafeHwnd() != nullptr) {
    Invalidate();
    UpdateWindow();
  }
}

void CDovoColorPickerCtrl::GetHLS(double* hue, double* lightness, double* saturation) const {
  *hue = m_hue;
  *lightness = m_lightness;
  *saturation = m_saturation;
}

void CDovoColorPickerCtrl::SetLuminanceBarWidth(int width) {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(client);
  // The bar gets at most three quarters of the control: 14 fits a control 20 wide, where the limit
  // is 15. Without a window the client rectangle is empty and the width becomes 0, so call this
  // after creation.
  m_luminanceBarWidth = std::min(width, client.Width() * 3 / 4);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CDovoColorPickerCtrl::NotifyParent(WORD code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

CRect CDovoColorPickerCtrl::GetLuminanceRect() const {
  CRect rect;
  GetClientRect(rect);
  rect.DeflateRect(0, 5);
  return rect;
}

// The bottom row is 0 and the top row 1. In a control 110 high the bar runs from 5 to 105, so y =
// 30 gives 75 / 100 = 0.75, and YFromLuminance turns 0.75 back into 30.
double CDovoColorPickerCtrl::LuminanceFromY(int y) const {
  const CRect rect = GetLuminanceRect();
  // A bar of 10 pixels or less has no rows between its insets.
  if (rect.Height() <= 0) return 0.0;
  // A point above or below the bar counts as its nearer end. The height test before it also
  // ensures that the limits are in order, as clamp requires.
  y = std::clamp<int>(y, rect.top, rect.bottom);
  return static_cast<double>(rect.bottom - y) / rect.Height();
}

int CDovoColorPickerCtrl::YFromLuminance(double lightness) const {
  const CRect rect = GetLuminanceRect();
  return static_cast<int>((1.0 - lightness) * rect.Height()) + rect.top;
}

CPoint CDovoColorPickerCtrl::GetCursorPoint() const {
  CRect client;
  GetClientRect(client);
  switch (m_kind) {
    case kLuminanceBar:
      return CPoint(client.left + m_luminanceBarWidth + 6, YFromLuminance(m_lightness));
    case kPicture:
      // Hue runs from left to right and saturation from bottom to top: in a picture 200 by 100,
      // hue 0.25 and saturation 0.75 give the point 50, 25.
      return CPoint(static_cast<int>(client.Width() * m_hue), static_cast<int>(client.Height() * (1.0 - m_saturation)));
    case kHueBar:
      return CPoint(static_cast<int>(client.Width() * m_hue), (client.top + client.bottom) / 2);
    default:
      return CPoint(0, 0);
  }
}

CRect CDovoColorPickerCtrl::GetCursorRect() const {
  const CPoint point = GetCursorPoint();
  switch (m_kind) {
    case kLuminanceBar:
      // The right and bottom edges lie outside a rectangle, so -4 and +5 make 9 pixels with the
      // point in the middle; the picture's marker is 19.
      return CRect(point.x - 4, point.y - 4, point.x + 5, point.y + 5);
    case kPicture:
      return CRect(point.x - 9, point.y - 9, point.x + 10, point.y + 10);
    case kHueBar: {
      CRect client;
      GetClientRect(client);
      return CRect(point.x - 4, client.top, point.x + 5, client.bottom);
    }
    default:
      return CRect(0, 0, 0, 0);
  }
}

void CDovoColorPickerCtrl::AddCell(CPoint centre, int size, COLORREF color, int tolerance) {
  m_cells.Add(new CDovoCellObj(centre, size, color, tolerance, m_palette));
}

// Finds an exact match only, and the first if several cells share the colour; -1 means that no
// cell has it.
int CDovoColorPickerCtrl::FindCellOfColor() const {
  for (int index = 0; index < GetCellCount(); ++index) {
    if (GetCell(index)->GetColor() == m_color) return index;
  }
  return -1;
}

// The first cell hit gives its colour. A point outside the cells returns FALSE and changes
// nothing; repainting and telling the parent are left to the caller.
BOOL CDovoColorPickerCtrl::SelectCellAt(CPoint point) {
  for (int index = 0; index < GetCellCount(); ++index) {
    if (!GetCell(index)->HitTest(point)) continue;
    m_color = GetCell(index)->GetColor();
    UpdateHLSFromColor();
    return TRUE;
  }
  return FALSE;
}

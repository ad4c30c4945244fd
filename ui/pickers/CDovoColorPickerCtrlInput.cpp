// The colour picker's mouse, keys, focus and palette messages.
#include <algorithm>

#include "ui/pickers/CDovoColorPage1.h"
#include "ui/pickers/CDovoColorPickerCtrl.h"

namespace {

// Hue, lightness and saturation run from 0 to 1, so twenty key presses cross the whole range.
constexpr double kKeyStep = 0.05;

}  // namespace

void CDovoColorPickerCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  // The capture must come first: OnMouseMove ignores any move made without it, and the press is
  // handled as a move to the pressed point.
  SetCapture();
  SetFocus();
  OnMouseMove(nFlags, point);
}

void CDovoColorPickerCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (GetCapture() != this) return;
  CRect client;
  GetClientRect(client);
  // An empty control has no position to turn into a value.
  if (client.IsRectEmpty() && m_kind != kSwatch) return;
  // A captured mouse also reports points outside the control. Clamping keeps the fractions below
  // within 0 to 1; the right edge itself is allowed, so a hue of exactly 1 can be reached.
  point.x = std::clamp<LONG>(point.x, client.left, client.right);
  point.y = std::clamp<LONG>(point.y, client.top, client.bottom);
  // Both are read before any value changes: the mark's point holds an axis still, and its
  // rectangle is the area to repaint once the mark has moved away.
  const CPoint mark = GetCursorPoint();
  CRect old = GetCursorRect();
  switch (m_kind) {
    case kLuminanceBar:
      old.InflateRect(1, 1);
      m_lightness = LuminanceFromY(point.y);
      break;
    case kPicture:
      old.InflateRect(1, 1);
      // Ctrl keeps the hue and Shift keeps the saturation, so a drag follows one axis.
      if ((nFlags & MK_CONTROL) != 0) point.x = mark.x;
      if ((nFlags & MK_SHIFT) != 0) point.y = mark.y;
      // In a picture of 200 by 100 the point (50, 25) gives hue 0.25 and saturation 0.75.
      m_hue = static_cast<double>(point.x) / client.Width();
      m_saturation = 1.0 - static_cast<double>(point.y) / client.Height();
      break;
    case kHueBar:
      old.InflateRect(old.Width(), old.Height());
      if ((nFlags & MK_CONTROL) != 0) point.x = mark.x;
      m_hue = static_cast<double>(point.x) / client.Width();
      break;
    case kHexagon:
    case kGreys:
      // A point between the cells chooses nothing.
      if (!SelectCellAt(point)) return;
      Invalidate();
      break;
    default:
      break;
  }
  // These kinds have changed only a stored fraction so far, so the colour is derived from it here.
  // The palette kinds got theirs from SelectCellAt.
  if (m_kind == kLuminanceBar || m_kind == kPicture || m_kind == kHueBar) {
    UpdateColorFromHLS();
    InvalidateRect(old);
    InvalidateRect(GetCursorRect());
  }
  NotifyParent();
  // Paints at once, so the mark keeps up with the drag.
  UpdateWindow();
}

void CDovoColorPickerCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (GetCapture() == this) ReleaseCapture();
  CButton::OnLButtonUp(nFlags, point);
}

void CDovoColorPickerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (m_kind == kSwatch || m_kind == kLuminanceBar) {
    CButton::OnLButtonDblClk(nFlags, point);
    return;
  }
  NotifyParent(BN_DOUBLECLICKED);
}

BOOL CDovoColorPickerCtrl::StepValue(double& value, double delta) {
  const double stepped = std::clamp(value + delta, 0.0, 1.0);
  if (stepped == value) return FALSE;
  value = stepped;
  return TRUE;
}

void CDovoColorPickerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // Taken before the switch, since GetCursorRect follows the new values afterwards.
  const CRect old = [this] {
    CRect rect = GetCursorRect();
    rect.InflateRect(1, 1);
    return rect;
  }();
  BOOL changed = FALSE;
  switch (m_kind) {
    case kLuminanceBar:
      if (nChar == VK_UP) changed = StepValue(m_lightness, kKeyStep);
      if (nChar == VK_DOWN) changed = StepValue(m_lightness, -kKeyStep);
      break;
    case kPicture:
      if (nChar == VK_LEFT) changed = StepValue(m_hue, -kKeyStep);
      if (nChar == VK_RIGHT) changed = StepValue(m_hue, kKeyStep);
      if (nChar == VK_UP) changed = StepValue(m_saturation, kKeyStep);
      if (nChar == VK_DOWN) changed = StepValue(m_saturation, -kKeyStep);
      break;
    case kHueBar:
      if (nChar == VK_LEFT) changed = StepValue(m_hue, -kKeyStep);
      if (nChar == VK_RIGHT) changed = StepValue(m_hue, kKeyStep);
      break;
    case kHexagon:
    case kGreys:
      // Sets the colour and tells the parent itself, so changed stays FALSE here.
      OnPaletteKey(nChar);
      break;
    default:
      break;
  }
  if (changed) {
    UpdateColorFromHLS();
    InvalidateRect(old);
    InvalidateRect(GetCursorRect());
    NotifyParent();
  }
  CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CDovoColorPickerCtrl::OnPaletteKey(UINT key) {
  const int current = FindCellOfColor();
  // Steps start from the cell of the current colour; with a colour outside the palette the keys do
  // nothing.
  if (current < 0) return;
  const CDovoCellObj* cell = GetCell(current);
  const CDovoCellObj* target = nullptr;
  if (m_kind == kHexagon) {
    const int size = cell->GetSize();
    // The point is moved to about where the neighbour's centre lies, and the cell under it is
    // taken. With size 20, up from (100, 100) tests (90, 80), while that neighbour is centred at
    // (90, 83).
    CPoint point = cell->GetCentre();
    if (key == VK_LEFT) point.Offset(-size, 0);
    if (key == VK_UP) point.Offset(-size / 2, -size);
    if (key == VK_RIGHT) point.Offset(size, 0);
    if (key == VK_DOWN) point.Offset(size / 2, size);
    // Any other key has left the point where it was.
    if (point == cell->GetCentre()) return;
    for (int index = 0; index < GetCellCount() && target == nullptr; ++index) {
      if (GetCell(index)->HitTest(point)) target = GetCell(index);
    }
    // Down from the hexagon's lowest cells goes on to the greys of its page.
    auto* page = dynamic_cast<CDovoColorPage1*>(GetParent());
    if (target == nullptr && key == VK_DOWN && page != nullptr && page->m_hexpickerGreyScale.GetCellCount() > 0) {
      page->m_hexpickerGreyScale.SetFocus();
      target = page->m_hexpickerGreyScale.GetCell(0);
    }
  } else {
    if ((key == VK_RIGHT || key == VK_DOWN) && current + 1 < GetCellCount()) target = GetCell(current + 1);
    if ((key == VK_LEFT || key == VK_UP) && current > 0) target = GetCell(current - 1);
    // Back from the first grey to the cell east of the hexagon's centre.
    auto* page = dynamic_cast<CDovoColorPage1*>(GetParent());
    // The hexagon has no cells before its first paint, so the count guards GetCell(1).
    if ((key == VK_LEFT || key == VK_UP) && current == 0 && page != nullptr && page->m_hexpicker.GetCellCount() > 1) {
      page->m_hexpicker.SetFocus();
      target = page->m_hexpicker.GetCell(1);
    }
  }
  if (target == nullptr) return;
  // Only the target's colour is used, so a cell of the other picker serves as well.
  SetColor(target->GetColor());
  NotifyParent();
}

void CDovoColorPickerCtrl::OnSize(UINT nType, int cx, int cy) {
  CButton::OnSize(nType, cx, cy);
  // The cached picture has the old size; DrawPicture makes a new one when it finds none.
  m_picture.DeleteObject();
  Invalidate();
  UpdateWindow();
}

void CDovoColorPickerCtrl::OnSetFocus(CWnd* pOldWnd) {
  CButton::OnSetFocus(pOldWnd);
  Invalidate();
}

void CDovoColorPickerCtrl::OnKillFocus(CWnd* pNewWnd) {
  CButton::OnKillFocus(pNewWnd);
  Invalidate();
}

BOOL CDovoColorPickerCtrl::OnQueryNewPalette() {
  Invalidate();
  return CButton::OnQueryNewPalette();
}

void CDovoColorPickerCtrl::OnPaletteChanged(CWnd* pFocusWnd) {
  CButton::OnPaletteChanged(pFocusWnd);
  // Painting realizes the palette, which can send this message again. Skipping the control's own
  // change keeps that from going round in a loop.
  if (pFocusWnd == nullptr || pFocusWnd->GetSafeHwnd() != GetSafeHwnd()) Invalidate();
}

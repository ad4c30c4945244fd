/*
 * Shows a boolean cell as a tick box and flips it by mouse or space bar. Both inputs check that
 * the cell may change and then go through one toggle, which stores the value and reports the
 * change. Drawing places the box first and hangs the caption on it; whether the caption was cut is
 * remembered there for the tooltip.
 */
#include "ui/grid/CDovoGridCheckItem.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_SERIAL(CDovoGridCheckItem, CDovoGridItem, VERSIONABLE_SCHEMA | 1)

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
const int kCaptionMargin = 4;

VARIANT BoolValue(BOOL value) {
  VARIANT variant;
  ::VariantInit(&variant);
  V_VT(&variant) = VT_BOOL;
  V_BOOL(&variant) = value ? VARIANT_TRUE : VARIANT_FALSE;
  return variant;
}

int CaptionMargin() {
  // Rounds to the nearest pixel: at a scale of 1.4, 4 * 1.4 + 0.5 = 6.1 gives 6.
  const double scale = dovoGlobalData.m_dpiScale;
  return scale != 1.0 ? static_cast<int>(kCaptionMargin * scale + 0.5) : kCaptionMargin;
}

}  // namespace

CDovoGridCheckItem::CDovoGridCheckItem() : CDovoGridCheckItem(FALSE) {}

CDovoGridCheckItem::CDovoGridCheckItem(BOOL value, DWORD_PTR data) : CDovoGridItem(BoolValue(value), data) {
  // Toggled, never picked from a list.
  AllowEdit(FALSE);
  SetFlagBits(ItemAlignVCenter);
}

BOOL CDovoGridCheckItem::IsTicked() const { return V_BOOL(&GetValue()) != VARIANT_FALSE; }

// Makes no check of its own: callers must first see that the cell is enabled and not read-only.
void CDovoGridCheckItem::Toggle() {
  SetValue(BoolValue(!IsTicked()), TRUE);
  OnValueChanged();
}

CRect CDovoGridCheckItem::GetBoxRect(const CRect& cell, int buttonWidth, DWORD flags, bool withCaption) {
  CRect box = cell;
  box.DeflateRect(0, 2);
  box.left = withCaption ? cell.left : (cell.left + cell.right) / 2 - buttonWidth / 2;
  box.right = box.left + buttonWidth;
  const int height = box.Height();
  if (height < buttonWidth) {
    const int middle = (box.left + box.right) / 2;
    box.left = middle - static_cast<int>(height * 0.5);
    box.right = box.left + height;
  } else if (height > buttonWidth) {
    if ((flags & ItemAlignTop) != 0) {
      // Top and bottom alignment measure from the cell's own edge, so the 2 pixel margin does not
      // apply.
      box.top = cell.top;
    } else if ((flags & ItemAlignBottom) != 0) {
      box.top = cell.bottom - buttonWidth;
    } else {
      box.top = (box.top + box.bottom) / 2 - static_cast<int>(buttonWidth * 0.5);
    }
    box.bottom = box.top + buttonWidth;
  }
  return box;
}

void CDovoGridCheckItem::OnDrawValue(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const COLORREF text = OnFillBackground(dc, rect);
  const CRect box = GetBoxRect(rect, grid->GetButtonWidth(), GetFlags(), !m_strCaption.IsEmpty());
  CDovoVisualManager::GetInstance()->OnDrawCheckBoxEx(dc, box, FALSE, IsTicked(), IsEnabled());
  if (m_strCaption.IsEmpty()) return;

  // Without a colour from the fill the DC keeps its own, and kNoColor in oldText skips the
  // restoring.
  const COLORREF oldText = text != kNoColor ? dc->SetTextColor(text) : kNoColor;
  const CRect captionRect(box.right + CaptionMargin(), box.top, rect.right, box.bottom);
  SetValueTruncated(
      grid->DrawItemText(dc, m_strCaption, captionRect, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER));
  if (oldText != kNoColor) dc->SetTextColor(oldText);
}

BOOL CDovoGridCheckItem::PushChar(UINT character) {
  if (character != L' ' || !IsEnabled() || m_bValueReadOnly) return FALSE;
  Toggle();
  return TRUE;
}

BOOL CDovoGridCheckItem::OnClickValue(UINT message, CPoint point) {
  CDovoGridCtrl* grid = GetOwnerList();
  const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
  // With a caption, a cell starting at x = 100 and a button width of 16 toggles up to x = 115;
  // from 116 on the base class gets the press.
  const bool onBox = m_strCaption.IsEmpty() || (grid != nullptr && point.x < GetRect().left + grid->GetButtonWidth());
  if (press && GetInPlaceWnd() == nullptr && grid != nullptr && grid->IsEditable() && IsEnabled() &&
      !m_bValueReadOnly && onBox) {
    Toggle();
    return TRUE;
  }
  return CDovoGridItem::OnClickValue(message, point);
}

CString CDovoGridCheckItem::GetValueTooltip() { return IsValueTruncated() ? m_strCaption : CString(); }

CRect CDovoGridCheckItem::GetTooltipRect() const {
  CRect rect = GetRect();
  const CDovoGridCtrl* grid = GetOwnerList();
  if (!m_strCaption.IsEmpty() && grid != nullptr) rect.left += grid->GetButtonWidth();
  return rect;
}

BOOL CDovoGridCheckItem::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  if (!CDovoGridItem::ReadFromArchive(ar, testOnly)) return FALSE;
  CString caption;
  ar >> caption;
  if (!testOnly) m_strCaption = caption;
  return TRUE;
}

void CDovoGridCheckItem::WriteToArchive(CArchive& ar) {
  CDovoGridItem::WriteToArchive(ar);
  ar << m_strCaption;
}

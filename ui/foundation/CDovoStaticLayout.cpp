/*
 * Keeps anchored children in place as their container changes size. AddAnchor settles the
 * directions and percentages, then InitItem takes the container's share out of the child's current
 * rectangle and stores the rest as its base. AdjustLayout has CalcItemRect add the share of the
 * present size to that base, and moves the children in one batch. Create must come first with a
 * container that already has a window, and children should be anchored while they stand where they
 * belong for the current container size.
 */
#include "ui/foundation/CDovoStaticLayout.h"

IMPLEMENT_DYNCREATE(CDovoStaticLayout, CDovoControlsLayout)

namespace {

bool Has(int type, int direction) { return (type & direction) != 0; }

// A type loses a direction whose percentage is 0.
int WithoutZeroDirections(int type, const CPoint& percent) {
  // The types are bit masks, 1 for horizontal and 2 for vertical: type 3 with percentages (0, 50)
  // becomes 2.
  if (percent.x == 0) type &= ~1;
  if (percent.y == 0) type &= ~2;
  return type;
}

// A percentage of a direction the type does not have is 0.
CPoint OnlyTypedDirections(int type, CPoint percent) {
  if (type == 1) percent.y = 0;
  if (type == 2) percent.x = 0;
  return percent;
}

}  // namespace

BOOL CDovoStaticLayout::Create(CWnd* container) {
  if (AfxGetSafeHwnd(container) == nullptr) return FALSE;
  m_container = container;
  return TRUE;
}

BOOL CDovoStaticLayout::AddAnchor(UINT id, MoveType moveType, SizeType sizeType, const CPoint& movePercent,
                                  const CPoint& sizePercent) {
  if (AfxGetSafeHwnd(m_container) == nullptr) return FALSE;
  HWND child = nullptr;
  // An id with no child gives a null handle, which the other overload refuses.
  m_container->GetDlgItem(static_cast<int>(id), &child);
  return AddAnchor(child, moveType, sizeType, movePercent, sizePercent);
}

BOOL CDovoStaticLayout::AddAnchor(HWND child, MoveType moveType, SizeType sizeType, const CPoint& movePercent,
                                  const CPoint& sizePercent) {
  if (child == nullptr || !::IsWindow(child) || AfxGetSafeHwnd(m_container) == nullptr ||
      !::IsChild(AfxGetSafeHwnd(m_container), child) || IsAnchored(child)) {
    return FALSE;
  }
  XWndItem item;
  item.m_hWnd = child;
  item.m_moveType = moveType;
  item.m_sizeType = sizeType;
  item.m_movePercent = movePercent;
  item.m_sizePercent = sizePercent;
  // Comes before the percentages are settled, because it may take the vertical direction away and
  // its percentage has to go with it.
  CorrectItem(item);
  item.m_movePercent = OnlyTypedDirections(item.m_moveType, item.m_movePercent);
  item.m_sizePercent = OnlyTypedDirections(item.m_sizeType, item.m_sizePercent);
  item.m_moveType = WithoutZeroDirections(item.m_moveType, item.m_movePercent);
  item.m_sizeType = WithoutZeroDirections(item.m_sizeType, item.m_sizePercent);
  // A child the layout cannot place yet is not anchored, and says so.
  if (!InitItem(item)) return FALSE;
  m_items.AddTail(item);
  return TRUE;
}

// One entry per child: a second would place the same window again from another base.
BOOL CDovoStaticLayout::IsAnchored(HWND child) const {
  for (POSITION position = m_items.GetHeadPosition(); position != nullptr;) {
    if (m_items.GetNext(position).m_hWnd == child) return TRUE;
  }
  return FALSE;
}

void CDovoStaticLayout::CorrectItem(XWndItem& item) const {
  wchar_t className[32] = {};
  ::GetClassNameW(item.m_hWnd, className, 32);
  const bool comboBox = _wcsicmp(className, L"COMBOBOX") == 0 || _wcsicmp(className, L"ComboBoxEx32") == 0;
  const bool simple = (::GetWindowLongW(item.m_hWnd, GWL_STYLE) & CBS_SIMPLE) != 0;
  if (!comboBox || simple || !Has(item.m_sizeType, e_SizeTypeVert)) return;
  // A closed drop-down keeps the height of its edit field.
  item.m_sizeType = item.m_sizeType == e_SizeTypeBoth ? e_SizeTypeHorz : e_SizeTypeNone;
}

BOOL CDovoStaticLayout::InitItem(XWndItem& item) const {
  CRect container;
  GetContainerRect(container);
  // A rectangle with all coordinates 0 gives no size to take shares of, so no base can be worked
  // out.
  if (container.IsRectNull()) return FALSE;
  // One percent of the container's width, kept as a fraction so that small sizes are not rounded
  // away.
  const double dx = container.Width() / 100.0;
  const double dy = container.Height() / 100.0;
  const CRect child = GetItemRect(item);
  item.m_x = child.left;
  item.m_y = child.top;
  item.m_cx = child.Width();
  item.m_cy = child.Height();
  // In a container 400 wide, a child at 300 that moves by 50 percent gets the base 300 - 200 =
  // 100. At a width of 500, CalcItemRect gives 100 + 250 = 350: half of the 100 gained.
  if (Has(item.m_moveType, e_MoveTypeHorz)) item.m_x -= item.m_movePercent.x * dx;
  if (Has(item.m_moveType, e_MoveTypeVert)) item.m_y -= item.m_movePercent.y * dy;
  if (Has(item.m_sizeType, e_SizeTypeHorz)) item.m_cx -= item.m_sizePercent.x * dx;
  if (Has(item.m_sizeType, e_SizeTypeVert)) item.m_cy -= item.m_sizePercent.y * dy;
  return TRUE;
}

CRect CDovoStaticLayout::GetItemRect(const XWndItem& item) const {
  CRect rect;
  ::GetWindowRect(item.m_hWnd, &rect);
  ::MapWindowPoints(nullptr, AfxGetSafeHwnd(m_container), reinterpret_cast<LPPOINT>(&rect), 2);
  return rect;
}

UINT CDovoStaticLayout::CalcItemRect(const XWndItem& item, CRect& rect) const {
  rect.SetRectEmpty();
  CRect container;
  GetContainerRect(container);
  if (container.IsRectNull()) return 0;
  const double dx = container.Width() / 100.0;
  const double dy = container.Height() / 100.0;
  double x = item.m_x, y = item.m_y, cx = item.m_cx, cy = item.m_cy;
  if (Has(item.m_moveType, e_MoveTypeHorz)) x += item.m_movePercent.x * dx;
  if (Has(item.m_moveType, e_MoveTypeVert)) y += item.m_movePercent.y * dy;
  if (Has(item.m_sizeType, e_SizeTypeHorz)) cx += item.m_sizePercent.x * dx;
  if (Has(item.m_sizeType, e_SizeTypeVert)) cy += item.m_sizePercent.y * dy;
  // Fractions are cut off here, but the base keeps its doubles and is not changed, so the loss
  // does not add up over many resizes.
  rect.left = static_cast<int>(x) + container.left;
  rect.top = static_cast<int>(y) + container.top;
  rect.right = rect.left + static_cast<int>(cx);
  rect.bottom = rect.top + static_cast<int>(cy);

  UINT flags = 0;
  // The base of a direction that does not move is the whole number read from the window, so the
  // comparison of doubles is exact for it.
  if (container.left + item.m_x == rect.left && container.top + item.m_y == rect.top) flags |= SWP_NOMOVE;
  if (rect.Width() == item.m_cx && rect.Height() == item.m_cy) flags |= SWP_NOSIZE;
  return flags;
}

void CDovoStaticLayout::AdjustLayout() {
  if (m_items.IsEmpty()) return;
  // The count only sizes the batch at the start; skipped children do no harm.
  HDWP batch = ::BeginDeferWindowPos(static_cast<int>(m_items.GetCount()));
  for (POSITION position = m_items.GetHeadPosition(); position != nullptr;) {
    const XWndItem& item = m_items.GetNext(position);
    // A child destroyed since it was anchored stays in the list and is passed over.
    if (!::IsWindow(item.m_hWnd)) continue;
    CRect rect;
    const UINT flags = CalcItemRect(item, rect);
    if ((flags & SWP_NOMOVE) != 0 && (flags & SWP_NOSIZE) != 0) continue;
    // The batch may be reallocated as it grows, so the returned handle replaces the old one.
    // SWP_NOCOPYBITS drops the old picture, so a stretched child is repainted whole.
    batch = ::DeferWindowPos(batch, item.m_hWnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                             flags | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
  }
  ::EndDeferWindowPos(batch);
}

/*
 * Answers accessibility clients that ask the ribbon bar about its contents, in one of two shapes
 * chosen by IsFlatAccessibility. A flat bar numbers its visible elements from 1 as plain child
 * IDs, while other bars hand out child objects in the order AccessibleChildren builds. Lookups by
 * ID go through FillAccessibleChildData, which fills the shared m_accessibilityRecord that
 * get_accName and accLocation read straight afterwards. Child lists are rebuilt on each call, so
 * an ID is a position in the present layout and not a lasting handle.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// Child IDs from here on name the element the keyboard focus went to.
constexpr long kFocusIdBase = 500001;

int IndexOf(const std::vector<CDovoBaseRibbonElement*>& elements, const CDovoBaseRibbonElement* element) {
  for (size_t index = 0; index < elements.size(); ++index) {
    if (elements[index] == element) return static_cast<int>(index);
  }
  return -1;
}

BOOL Contains(const CDovoBaseRibbonElement& element, CPoint point) { return element.GetRect().PtInRect(point); }

}  // namespace

BOOL CDovoRibbonBar::IsFlatAccessibility() const { return IsKindOf(RUNTIME_CLASS(CDovoRibbonStatusBar)); }

// With m_bNoVisibleCategory set, the active category still counts while print preview is enabled.
BOOL CDovoRibbonBar::HasAccessibleActiveCategory() const {
  return m_pActiveCategory != nullptr && m_pActiveCategory->IsVisible() && !IsMinimized() &&
         !(m_bNoVisibleCategory && !m_bPrintPreviewEnabled);
}

// The order here defines the child IDs: GetAccChild(1) returns the first entry. Hidden items are
// skipped rather than left as gaps, so hiding the main button moves the IDs after it down by one.
// A new kind of child has to be added here to be counted and found by ID, and in AccHitTest to be
// found by point.
std::vector<CDovoBaseAccessibleObject*> CDovoRibbonBar::AccessibleChildren() {
  std::vector<CDovoBaseAccessibleObject*> children;
  if (m_pMainButton != nullptr && m_pMainButton->IsVisible()) children.push_back(m_pMainButton);
  if (m_QAToolbar.IsVisible() && !m_QAToolbar.GetRect().IsRectEmpty()) children.push_back(&m_QAToolbar);
  children.push_back(&m_TabsGroup);
  // One caption for each context with a category shown; a context is a run of its categories.
  for (size_t first = 0; first < m_arCategories.size();) {
    // Contexts 0, 0, 5, 5, 0 form three runs and yield one caption, for context 5; context 0 never
    // gets one. Categories of the same context have to stay adjacent, or their caption would be
    // listed once for each run.
    const UINT context = m_arCategories[first]->m_uiContextID;
    size_t end = first + 1;
    BOOL shown = m_arCategories[first]->IsVisible();
    while (end < m_arCategories.size() && m_arCategories[end]->m_uiContextID == context) {
      shown = shown || m_arCategories[end]->IsVisible();
      ++end;
    }
    if (context != 0 && shown) {
      if (CDovoRibbonContextCaption* caption = FindContextCaption(context)) children.push_back(caption);
    }
    first = end;
  }
  if (HasAccessibleActiveCategory()) children.push_back(m_pActiveCategory);
  for (int index = 0; index < m_TabElements.GetCount(); ++index) children.push_back(m_TabElements.GetButton(index));
  return children;
}

// All or nothing: one button with an empty rectangle makes the whole set count as not shown, which
// lets GetAccChild map three consecutive IDs to the buttons.
BOOL CDovoRibbonBar::CaptionButtonsShown() const {
  for (const CDovoRibbonCaptionButton& button : m_CaptionButtons) {
    if (button.GetRect().IsRectEmpty()) return FALSE;
  }
  return TRUE;
}

// Reports no children while the bar is too small, has no window or is not visible. GetAccChild
// does not repeat this test.
int CDovoRibbonBar::GetAccChildCount() {
  if ((m_dwHideFlags & kTooSmall) != 0 || GetSafeHwnd() == nullptr || !IsWindowVisible()) return 0;
  return static_cast<int>(AccessibleChildren().size());
}

// IDs are 1-based, and 0 or less gives null. With 6 children, IDs 7 to 9 reach m_CaptionButtons[0]
// to [2], although GetAccChildCount still reports 6.
CDovoBaseAccessibleObject* CDovoRibbonBar::GetAccChild(int nIndex) {
  if (nIndex <= 0) return nullptr;
  const std::vector<CDovoBaseAccessibleObject*> children = AccessibleChildren();
  const int count = static_cast<int>(children.size());
  if (nIndex <= count) return children[static_cast<size_t>(nIndex - 1)];
  // The frame's caption buttons follow the children without being counted among them.
  if (nIndex <= count + 3 && CaptionButtonsShown()) return &m_CaptionButtons[nIndex - count - 1];
  return nullptr;
}

// Takes a point in client coordinates and returns the first match, so the order of the tests
// decides between overlapping rectangles. The caption buttons and m_arCaptionElements are tried
// only when CaptionButtonsShown holds.
CDovoBaseAccessibleObject* CDovoRibbonBar::AccHitTest(CPoint point) {
  if (Contains(m_QAToolbar, point)) return &m_QAToolbar;
  if (m_pMainButton != nullptr && Contains(*m_pMainButton, point)) return m_pMainButton;
  if (Contains(m_TabsGroup, point)) return &m_TabsGroup;
  for (const auto& caption : m_arContextCaptions) {
    if (Contains(*caption, point)) return caption.get();
  }
  if (HasAccessibleActiveCategory() && m_pActiveCategory->GetRect().PtInRect(point)) return m_pActiveCategory;
  for (int index = 0; index < m_TabElements.GetCount(); ++index) {
    if (Contains(*m_TabElements.GetButton(index), point)) return m_TabElements.GetButton(index);
  }
  if (!CaptionButtonsShown()) return nullptr;
  for (CDovoRibbonCaptionButton& button : m_CaptionButtons) {
    if (Contains(button, point)) return &button;
  }
  for (const auto& element : m_arCaptionElements) {
    if (Contains(*element, point)) return element.get();
  }
  return nullptr;
}

// Resolves a child ID into m_accessibilityRecord and returns FALSE if nothing answers to it. Below
// kFocusIdBase, a ribbon asks its child object and a flat bar takes the visible element at ID
// minus 1. A focus ID is an offset into the visible elements in both shapes: 500004 means index 3.
BOOL CDovoRibbonBar::FillAccessibleChildData(long value) {
  // Only the element last announced answers under a focus ID.
  if (value >= kFocusIdBase && value != m_nAccFocusId) return FALSE;
  // Cleared before the lookup, so that a failed one leaves no data of an earlier element behind.
  m_accessibilityRecord.Clear();
  if (!IsFlatAccessibility() && value < kFocusIdBase) {
    CDovoBaseAccessibleObject* element = GetAccChild(static_cast<int>(value));
    return element != nullptr && element->FillAccessibilityData(this, m_accessibilityRecord);
  }
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  const long index = value >= kFocusIdBase ? value - kFocusIdBase : value - 1;
  if (index < 0 || index >= static_cast<long>(visible.size())) return FALSE;
  return visible[static_cast<size_t>(index)]->FillAccessibilityData(this, m_accessibilityRecord);
}

// Announces the focus under an ID that FillAccessibleChildData can map back: the element at index
// 3 becomes 4 on a flat bar and 500004 on a ribbon. The record is filled before the event goes
// out. The result is the focus ID, or -1 on a flat bar and for an element that is not visible.
int CDovoRibbonBar::NotifyAccessibleFocus(CDovoBaseRibbonElement* pElement) {
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  const int index = IndexOf(visible, pElement);
  if (index < 0) return -1;
  m_accessibilityRecord.Clear();
  pElement->FillAccessibilityData(this, m_accessibilityRecord);
  const BOOL flat = IsFlatAccessibility();
  const long id = index + (flat ? 1 : kFocusIdBase);
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, id);
  return flat ? -1 : static_cast<int>(id);
}

HRESULT CDovoRibbonBar::get_accChildCount(long* count) {
  if (count == nullptr) return E_INVALIDARG;
  if (IsFlatAccessibility()) {
    std::vector<CDovoBaseRibbonElement*> visible;
    GetVisibleElements(visible);
    *count = static_cast<long>(visible.size());
  } else {
    *count = GetAccChildCount();
  }
  return S_OK;
}

HRESULT CDovoRibbonBar::get_accChild(VARIANT child, IDispatch** result) {
  if (result == nullptr) return E_INVALIDARG;
  *result = nullptr;
  if (child.vt != VT_I4) return E_INVALIDARG;
  // S_FALSE with a null result tells the client that the child has no object of its own and is to
  // be queried through the bar by its ID.
  if (child.lVal >= kFocusIdBase - 1 || IsFlatAccessibility()) return S_FALSE;
  CDovoBaseAccessibleObject* element = GetAccChild(static_cast<int>(child.lVal));
  if (element == nullptr) return S_FALSE;
  *result = element->GetIDispatch(TRUE);
  return *result != nullptr ? S_OK : S_FALSE;
}

// The caller owns the returned string and frees it. The bar itself answers with a single space,
// and a child without a name gives S_FALSE and null.
HRESULT CDovoRibbonBar::get_accName(VARIANT child, BSTR* name) {
  if (name == nullptr) return E_INVALIDARG;
  *name = nullptr;
  if (child.vt != VT_I4 || child.lVal < 0) return E_INVALIDARG;
  if (child.lVal == CHILDID_SELF) {
    *name = ::SysAllocString(L" ");
    return S_OK;
  }
  if (!FillAccessibleChildData(child.lVal) || m_accessibilityRecord.m_elementName.IsEmpty()) return S_FALSE;
  *name = m_accessibilityRecord.m_elementName.AllocSysString();
  return S_OK;
}

HRESULT CDovoRibbonBar::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (IsFlatAccessibility()) return CDovoControlBar::accLocation(left, top, width, height, child);
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_INVALIDARG;
  *left = *top = *width = *height = 0;
  if (child.vt != VT_I4) return E_INVALIDARG;
  CRect rect;
  if (child.lVal == CHILDID_SELF) {
    GetWindowRect(rect);
  } else if (FillAccessibleChildData(child.lVal)) {
    // Passed on unconverted, so elements have to record screen coordinates, as GetWindowRect
    // delivers for the bar. An ID that resolves to nothing leaves the rectangle at zero and still
    // returns S_OK.
    rect = m_accessibilityRecord.m_elementRect;
  }
  *left = rect.left;
  *top = rect.top;
  *width = rect.Width();
  *height = rect.Height();
  return S_OK;
}

HRESULT CDovoRibbonBar::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_INVALIDARG;
  ::VariantInit(end);
  end->vt = VT_EMPTY;
  if (start.vt != VT_I4) return E_INVALIDARG;
  long count = 0;
  get_accChildCount(&count);
  const long from = start.lVal;
  long to = 0;
  switch (direction) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
      to = from > 0 ? from - 1 : 0;
      break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
      // With 5 children, next from 4 gives 5, and next from 5 gives 0, which ends as S_FALSE
      // below. The bar itself, ID 0, has no siblings here.
      to = from > 0 && from + 1 <= count ? from + 1 : 0;
      break;
    case NAVDIR_FIRSTCHILD:
      to = from == CHILDID_SELF ? 1 : 0;
      break;
    case NAVDIR_LASTCHILD:
      to = from == CHILDID_SELF ? count : 0;
      break;
    default:
      break;
  }
  if (to <= 0) return S_FALSE;
  end->vt = VT_I4;
  end->lVal = to;
  return S_OK;
}

// Starts from CHILDID_SELF, which stays the answer when no element is hit. A hit on a ribbon
// returns the element's object, and on a flat bar its 1-based ID.
HRESULT CDovoRibbonBar::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_INVALIDARG;
  ::VariantInit(child);
  child->vt = VT_I4;
  child->lVal = CHILDID_SELF;
  CPoint point(x, y);
  // Clients pass screen coordinates, while the element rectangles are compared in client
  // coordinates.
  ScreenToClient(&point);
  if (!IsFlatAccessibility()) {
    if (CDovoBaseAccessibleObject* element = AccHitTest(point)) {
      m_accessibilityRecord.Clear();
      element->FillAccessibilityData(this, m_accessibilityRecord);
      child->vt = VT_DISPATCH;
      child->pdispVal = element->GetIDispatch(TRUE);
    }
    return S_OK;
  }
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  for (size_t index = 0; index < visible.size(); ++index) {
    if (!Contains(*visible[index], point)) continue;
    m_accessibilityRecord.Clear();
    visible[index]->FillAccessibilityData(this, m_accessibilityRecord);
    child->lVal = static_cast<long>(index) + 1;
    break;
  }
  return S_OK;
}

HRESULT CDovoRibbonBar::accDoDefaultAction(VARIANT child) {
  if (child.vt != VT_I4) return E_INVALIDARG;
  // Each child object of a ribbon has a default action of its own.
  if (!IsFlatAccessibility() || child.lVal == CHILDID_SELF) return S_FALSE;
  std::vector<CDovoBaseRibbonElement*> visible;
  GetVisibleElements(visible);
  // The ID is checked against the elements visible now: with 3 of them, 1 to 3 are accepted.
  if (child.lVal < 1 || child.lVal > static_cast<long>(visible.size())) return E_INVALIDARG;
  visible[static_cast<size_t>(child.lVal - 1)]->DoAccessibleDefaultAction();
  return S_OK;
}

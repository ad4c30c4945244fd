/*
 * Creates the status bar, docks it in its frame and owns its elements. They live in two lists,
 * main and extended, each with a list of labels at matching indexes. Adding or removing elements
 * drops the cached customize items, which are built again when next asked for. Searches, updates
 * and direction changes walk the main list first and then the extended one, so the first match
 * comes from the main area if both have one.
 */
#include "ui/ribbon/CDovoRibbonStatusBar.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

namespace {

// The bar keeps its CBRS_ bits and its gripper bit from the window style.
constexpr DWORD kBarStyleMask = 0x0040FFFF;
constexpr DWORD kSizeGrip = 0x100;  // SBARS_SIZEGRIP
// The bar's own borders give way to the look's drawing.
constexpr DWORD kAlignAndBorderMask = 0xFF00;
constexpr DWORD kBorderBits = 0xF80;

CDovoBaseRibbonElement* ElementAt(const std::vector<std::unique_ptr<CDovoBaseRibbonElement>>& elements, int index) {
  // The range is checked on the signed index, before the cast would turn a negative one into a
  // huge size.
  if (index < 0 || index >= static_cast<int>(elements.size())) return nullptr;
  return elements[static_cast<size_t>(index)].get();
}

}  // namespace

IMPLEMENT_DYNAMIC(CDovoRibbonStatusBar, CDovoRibbonBar)

CDovoRibbonStatusBar::~CDovoRibbonStatusBar() { RemoveAll(); }

BOOL CDovoRibbonStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CDovoRibbonStatusBar::CreateEx(CWnd* pParentWnd, DWORD /*dwCtrlStyle*/, DWORD dwStyle, UINT nID) {
  // Only the low style bits reach the bar style; window bits such as WS_CHILD and WS_VISIBLE fall
  // away.
  DWORD barStyle = dwStyle & kBarStyleMask;
  // The default style leaves 0x8200 here, bottom alignment with a top border, and clearing the
  // border bits makes it 0x8000.
  if ((barStyle & kAlignAndBorderMask) == CBRS_BOTTOM) barStyle &= ~kBorderBits;
  // The grip is added to the window style only, after the bar style was taken, and only for a
  // parent that can be resized.
  if (pParentWnd != nullptr && (pParentWnd->GetStyle() & WS_THICKFRAME) != 0) dwStyle |= kSizeGrip;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(_T("DOVORibbonStatusBar"));
  BOOL created = CDovoControlBar::CreateEx(0, windowClass, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID, 0);
  if (created) {
    SetBarStyle(barStyle);
    // The two frame classes are tried in turn; under any other parent creation counts as failed.
    if (auto* frame = dynamic_cast<CDovoFrameWnd*>(pParentWnd)) {
      created = frame->AddControlBar(this);
    } else if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(pParentWnd)) {
      created = mdiFrame->AddControlBar(this);
    } else {
      created = FALSE;
    }
  }
  // A bar no frame docks would sit undocked in its parent: it goes.
  if (!created && GetSafeHwnd() != nullptr) DestroyWindow();
  return created;
}

void CDovoRibbonStatusBar::AddElement(CDovoBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible) {
  pElement->SetParentRibbonBar(this);
  pElement->SetVisible(bIsVisible);
  // The list takes ownership, so the element must come from new, must not be null and must not be
  // deleted by the caller.
  m_arElements.emplace_back(pElement);
  // A label is added for each element, even an empty one, because the customize items look it up
  // by the element's index.
  m_arLabels.emplace_back(lpszLabel != nullptr ? lpszLabel : _T(""));
  m_arCustomizeItems.clear();
}

void CDovoRibbonStatusBar::AddExtendedElement(CDovoBaseRibbonElement* pElement, LPCTSTR lpszLabel, BOOL bIsVisible) {
  pElement->SetParentRibbonBar(this);
  pElement->SetVisible(bIsVisible);
  // Only panes carry the extended mark; other elements are known as extended by their list, which
  // IsExtendedElement searches.
  if (auto* pane = dynamic_cast<CDovoRibbonStatusBarPane*>(pElement)) pane->m_bIsExtended = TRUE;
  m_arExElements.emplace_back(pElement);
  m_arExLabels.emplace_back(lpszLabel != nullptr ? lpszLabel : _T(""));
  m_arCustomizeItems.clear();
}

void CDovoRibbonStatusBar::AddSeparator() {
  auto* separator = new CDovoRibbonSeparator(FALSE);
  separator->SetParentRibbonBar(this);
  m_arElements.emplace_back(separator);
  // The empty label keeps the indexes of the labels after it in step with their elements.
  m_arLabels.emplace_back();
  m_arCustomizeItems.clear();
}

void CDovoRibbonStatusBar::RemoveAll() {
  // The customize items and the popup's copies of them point at the elements through their data.
  if (CDovoRibbonPanelMenu* popup = GetCustomizePopup()) popup->CloseMenu();
  // The items go before the elements, so none is left holding a pointer to a deleted one.
  m_arCustomizeItems.clear();
  m_arElements.clear();
  m_arExElements.clear();
  m_arLabels.clear();
  m_arExLabels.clear();
}

CDovoBaseRibbonElement* CDovoRibbonStatusBar::GetElement(int nIndex) const { return ElementAt(m_arElements, nIndex); }

CDovoBaseRibbonElement* CDovoRibbonStatusBar::GetExElement(int nIndex) const {
  return ElementAt(m_arExElements, nIndex);
}

BOOL CDovoRibbonStatusBar::IsExtendedElement(const CDovoBaseRibbonElement* pElement) const {
  // Only addresses are compared, so a null or foreign pointer simply gives FALSE.
  return std::any_of(m_arExElements.begin(), m_arExElements.end(),
                     [pElement](const auto& element) { return element.get() == pElement; });
}

BOOL CDovoRibbonStatusBar::GetExtendedArea(CRect& rect) const {
  for (const auto& element : m_arExElements) {
    const CRect rectElement = element->GetRect();
    // An empty rectangle means the element has no place on the bar now, so the next one is tried.
    if (rectElement.IsRectEmpty()) continue;
    GetClientRect(rect);
    // Starts 5 pixels before the element: with its left edge at 400 in a client area 600 wide, the
    // result runs from 395 to 600. The rectangle is left untouched when FALSE is returned.
    rect.left = rectElement.left - 5;
    return TRUE;
  }
  return FALSE;
}

void CDovoRibbonStatusBar::SetInformation(LPCTSTR lpszText) {
  m_strInfo = lpszText != nullptr ? lpszText : _T("");
  // The layout is redone before the repaint, so that the new text is drawn in its new place.
  RecalcLayout();
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

CDovoBaseRibbonElement* CDovoRibbonStatusBar::HitTest(CPoint point, BOOL /*bCheckActiveCategory*/,
                                                      BOOL /*bCheckPanelCaption*/) {
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) {
      // The first element whose rectangle holds the point decides, and its own answer is returned
      // even if that is null.
      if (element->GetRect().PtInRect(point)) return element->HitTest(point);
    }
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonStatusBar::GetDroppedDown() const {
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) {
      if (CDovoBaseRibbonElement* droppedDown = element->GetDroppedDown()) return droppedDown;
    }
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonStatusBar::GetPressedElement() const {
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) {
      if (CDovoBaseRibbonElement* pressed = element->GetPressed()) return pressed;
    }
  }
  return nullptr;
}

void CDovoRibbonStatusBar::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) const {
  // Emptied here, so the caller gets nothing left over from an earlier call.
  arElements.clear();
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) {
      // Separators and hidden elements are passed over before they are asked for anything.
      if (!element->IsSeparator() && element->IsVisible()) element->GetVisibleElements(arElements);
    }
  }
}

void CDovoRibbonStatusBar::OnFrameMove(BOOL rightToLeft) {
  CDovoRibbonBar::OnFrameMove(rightToLeft);
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) element->OnRTLChanged(rightToLeft);
  }
}

void CDovoRibbonStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CDovoRibbonCmdUI state;
  // One state object naming this bar serves all the elements in turn.
  state.m_pOther = this;
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) element->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
  }
  // Ordinary child controls on the bar are not in the element lists, so they are updated
  // separately.
  UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

/*
 * Holds the behaviour ribbon elements share: texts and tooltips, size modes, the search for parent
 * windows, and redrawing. Two flags hold the size mode: SetInitialMode chooses the start,
 * SetCompactMode moves one step at a time, and GetSize measures for the mode they give. Containers
 * fill in the parent pointers, and several of these may be set at once, so the order in which the
 * lookups try them decides the answer. Tooltip texts load late, after placement, unless a tooltip
 * is already there.
 */
#include "ui/ribbon/CDovoBaseRibbonElement.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

IMPLEMENT_DYNAMIC(CDovoBaseRibbonElement, CDovoBaseAccessibleObject)

CWnd* CDovoBaseRibbonElement::s_pLastClosedPopupHolder = nullptr;

namespace {

// Stands in for "&&" while single marks are removed.
constexpr TCHAR kAmpersandPlaceholder[] = _T("\x01\x01");

// Both ends of the tool range count. Without a tools manager no command is a user tool.
BOOL IsUserToolCommand(UINT nID) {
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools == nullptr) return FALSE;
  return nID == tools->GetToolsEntryCmd() || (nID >= tools->GetFirstToolCmd() && nID <= tools->GetLastToolCmd());
}

}  // namespace

CDovoBaseRibbonElement::~CDovoBaseRibbonElement() {
  if (m_pPopupMenu == nullptr) return;
  // The popup must not call back into an element that is going away.
  m_pPopupMenu->SetParentRibbonElement(nullptr);
  // In a destructor this virtual call runs the base version, since the derived part is already
  // gone.
  ClosePopupMenu();
}

// Doubled marks are set aside first, or Remove would take them too: "Save && &Exit" ends as "Save
// & Exit".
CString CDovoBaseRibbonElement::StripMnemonics(const CString& strText) {
  CString text = strText;
  text.Replace(_T("&&"), kAmpersandPlaceholder);
  text.Remove(_T('&'));
  text.Replace(kAmpersandPlaceholder, _T("&"));
  return text;
}

// "Paste\nV" gives the label "Paste" and the key tip "V". Without a line feed the earlier key tip
// stays. The keys must be cut out before the label is shortened.
void CDovoBaseRibbonElement::SetText(LPCTSTR lpszText) {
  m_strText = lpszText != nullptr ? lpszText : _T("");
  const int lineFeed = m_strText.Find(_T('\n'));
  if (lineFeed >= 0) {
    m_strKeys = m_strText.Mid(lineFeed + 1);
    m_strText = m_strText.Left(lineFeed);
  }
  m_strText.Trim();
}

// Both tips are overwritten, so leaving out the menu keys clears them.
void CDovoBaseRibbonElement::SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys) {
  m_strKeys = lpszKeys != nullptr ? lpszKeys : _T("");
  m_strMenuKeys = lpszMenuKeys != nullptr ? lpszMenuKeys : _T("");
}

BOOL CDovoBaseRibbonElement::OnAddToQAToolbar(CDovoRibbonQuickAccessToolbar& toolbar) {
  toolbar.Add(*this);
  return TRUE;
}

// The string holds the description, a line feed and the tooltip: "Opens a file\n&Open" gives the
// tooltip "Open". If no string loads, the present texts stay.
void CDovoBaseRibbonElement::UpdateTooltipInfo() {
  if (m_nID == 0 || m_nID == static_cast<UINT>(-1)) return;
  CString prompt;
  if (!prompt.LoadString(m_nID) || prompt.IsEmpty()) return;
  m_strToolTip.Empty();
  m_strDescription.Empty();
  AfxExtractSubString(m_strDescription, prompt, 0);
  AfxExtractSubString(m_strToolTip, prompt, 1);
  m_strToolTip = StripMnemonics(m_strToolTip);
}

void CDovoBaseRibbonElement::OnAfterChangeRect(CDC* /*pDC*/) {
  if (m_strToolTip.IsEmpty()) UpdateTooltipInfo();
}

CString CDovoBaseRibbonElement::GetToolTipText() const {
  if (IsDroppedDown()) return CString();
  CString tip = m_strToolTip;
  // A quick access copy without a tooltip offers its label instead.
  if (m_bQuickAccessMode && tip.IsEmpty()) tip = StripMnemonics(m_strText);
  const CString shortcut = FindShortcutText();
  if (!shortcut.IsEmpty()) tip += _T(" (") + shortcut + _T(")");
  return tip;
}

CString CDovoBaseRibbonElement::FindShortcutText() const {
  CWnd* window = GetParentWnd();
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return CString();
  CFrameWnd* nearest = window->GetParentFrame();
  // A floating mini frame belongs to the frame that owns it.
  if (nearest != nullptr && nearest->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd))) {
    // An owner that is not a frame ends the search with no shortcut; without an owner the mini
    // frame itself is used.
    if (CWnd* owner = nearest->GetOwner()) nearest = owner->IsFrameWnd() ? static_cast<CFrameWnd*>(owner) : nullptr;
  }
  if (nearest == nullptr) return CString();
  CFrameWnd* frame = nearest->GetTopLevelFrame();
  if (frame == nullptr) frame = nearest;
  CString text;
  // The top-level frame's accelerators win; the active child frame is asked only when they hold
  // nothing for the command.
  if (CDovoKeyboardManager::FindDefaultAccelerator(m_nID, text, frame, TRUE)) return text;
  CFrameWnd* active = frame->GetActiveFrame();
  if (active != nullptr && CDovoKeyboardManager::FindDefaultAccelerator(m_nID, text, active, FALSE)) return text;
  return CString();
}

// In a group or with bMax the smallest available mode is taken, otherwise the largest. With the
// base class answers (no large, no compact, but an intermediate mode) both ways end in
// intermediate.
void CDovoBaseRibbonElement::SetInitialMode(BOOL bMax) {
  m_bCompactMode = FALSE;
  m_bIntermediateMode = FALSE;
  if (m_pParentGroup != nullptr || bMax) {
    if (HasCompactMode()) {
      m_bCompactMode = TRUE;
    } else if (HasIntermediateMode()) {
      m_bIntermediateMode = TRUE;
    }
  } else if (!HasLargeMode() && HasIntermediateMode()) {
    m_bIntermediateMode = TRUE;
  }
}

// Each call moves at most one step: regular to intermediate, then intermediate to compact. An
// element without an intermediate mode stays regular here. The two flags must not both be set.
void CDovoBaseRibbonElement::SetCompactMode(BOOL bCompactMode) {
  if (bCompactMode) {
    if (m_bCompactMode) return;
    if (m_bIntermediateMode) {
      if (HasCompactMode()) {
        m_bIntermediateMode = FALSE;
        m_bCompactMode = TRUE;
      }
    } else if (HasIntermediateMode()) {
      m_bIntermediateMode = TRUE;
    }
    return;
  }
  // FALSE only leaves compact mode; an intermediate element stays as it is, and SetInitialMode is
  // the way back to regular.
  if (!m_bCompactMode) return;
  m_bCompactMode = FALSE;
  m_bIntermediateMode = HasIntermediateMode();
}

// Tells whether SetCompactMode(TRUE) would change the mode. The always-large test is made only
// here, so callers must ask before compacting.
BOOL CDovoBaseRibbonElement::CanBeCompacted() const {
  if (IsAlwaysLarge() || m_bCompactMode) return FALSE;
  return m_bIntermediateMode ? HasCompactMode() : HasIntermediateMode();
}

CSize CDovoBaseRibbonElement::GetSize(CDC* pDC) {
  if (!CDovoToolBar::IsCommandPermitted(m_nID)) return CSize(0, 0);
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  // The tools entry command takes no room, like a command that is not permitted.
  if (tools != nullptr && m_nID == tools->GetToolsEntryCmd()) return CSize(0, 0);
  if (m_bIntermediateMode) return GetIntermediateSize(pDC);
  if (m_bCompactMode) return GetCompactSize(pDC);
  return GetRegularSize(pDC);
}

BOOL CDovoBaseRibbonElement::StretchToWholeHeight(CDC* /*pDC*/, int nHeight) {
  if (m_bCompactMode || m_bIntermediateMode || !CanStretchVertically()) return FALSE;
  // Only the bottom edge moves, so the top must be placed first: top 3 and height 66 give bottom
  // 69.
  m_rect.bottom = m_rect.top + nHeight;
  return TRUE;
}

BOOL CDovoBaseRibbonElement::OnDrawMenuImage(CDC* pDC, CRect rect) {
  DrawImage(pDC, RibbonImageSmall, rect);
  return TRUE;
}

// Keeps the three status bar and ribbon bar fields in step; a null bar clears them all, as the
// cast of null is null.
void CDovoBaseRibbonElement::SetParentRibbonBar(CDovoRibbonBar* pRibbonBar) {
  m_pRibbonBar = pRibbonBar;
  m_pParentStatusBar = dynamic_cast<CDovoRibbonStatusBar*>(pRibbonBar);
  m_bIsOnStatusBar = m_pParentStatusBar != nullptr;
}

CDovoRibbonBar* CDovoBaseRibbonElement::GetTopLevelRibbonBar() const {
  if (m_pRibbonBar != nullptr) return m_pRibbonBar;
  if (m_pParentCategory != nullptr && m_pParentCategory->GetParentRibbonBar() != nullptr) {
    return m_pParentCategory->GetParentRibbonBar();
  }
  return m_pParentMenu != nullptr ? m_pParentMenu->GetTopLevelRibbonBar() : nullptr;
}

CWnd* CDovoBaseRibbonElement::GetParentWnd() const {
  if (m_pRibbonBar != nullptr) return m_pRibbonBar;
  // The popup comes before the category, because an element shown in a popup may still have a
  // category whose ribbon is another window.
  if (m_pParentMenu != nullptr) return m_pParentMenu;
  if (m_pParentCategory != nullptr && m_pParentCategory->GetParentRibbonBar() != nullptr) {
    return m_pParentCategory->GetParentRibbonBar();
  }
  return m_pParentWnd;
}

BOOL CDovoBaseRibbonElement::IsMenuMode() const {
  return m_bIsMenuMode || (m_pParentMenu != nullptr && m_pParentMenu->m_bIsMenuMode);
}

// Answers only a window that has a handle, so Redraw needs no check of its own. An explicit parent
// window goes before the one GetParentWnd finds.
CWnd* CDovoBaseRibbonElement::GetRedrawWnd() const {
  if (m_pParentMenu != nullptr && m_pParentMenu->GetSafeHwnd() != nullptr) return m_pParentMenu;
  CWnd* window = m_pParentWnd != nullptr ? m_pParentWnd : GetParentWnd();
  return window != nullptr && window->GetSafeHwnd() != nullptr ? window : nullptr;
}

void CDovoBaseRibbonElement::Redraw() {
  if (m_rect.IsRectEmpty()) return;
  // RDW_UPDATENOW paints before the call returns, so the element's state must be final by then.
  if (CWnd* window = GetRedrawWnd()) window->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CDovoBaseRibbonElement::CanBeAddedToQAT() const {
  if (m_nID == 0 || m_nID == static_cast<UINT>(-1) || IsUserToolCommand(m_nID)) return FALSE;
  return !CDovoToolBar::IsSystemCommand(m_nID);
}

BOOL CDovoBaseRibbonElement::IsScrolledOut() const {
  if (m_pParentMenu == nullptr || m_pParentMenu->GetSafeHwnd() == nullptr) return FALSE;
  CRect client;
  m_pParentMenu->GetClientRect(client);
  // Being partly cut off is enough: in a client area from 0 to 200, a bottom of 212 counts, while
  // exactly 200 does not.
  return m_rect.top < client.top || m_rect.bottom > client.bottom;
}

int CDovoBaseRibbonElement::GetDropDownImageWidth() const { return CDovoGlyphImages::Size().cx; }

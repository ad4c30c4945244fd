#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The library's cursors for sizing across and along a split.
constexpr UINT kSplitAcrossCursor = 30980;
constexpr UINT kSplitAlongCursor = 30981;
// The flat tabs sit on a strip as high as a horizontal scroll bar and this much more.
constexpr int kFlatStripExtra = 2;
// 5 and 8 draw their labels closer to the edge than the other styles.
constexpr int kStyle5And8TextRoom = 6;

struct StyleFlags {
  BOOL flat;
  BOOL sharedScrollBar;
  BOOL scrollButtons;
};

StyleFlags FlagsOfStyle(int style) {
  switch (style) {
    case 1:
      return {TRUE, FALSE, TRUE};
    case 2:
      return {TRUE, TRUE, TRUE};
    case 0:
    case 6:
      return {FALSE, FALSE, FALSE};
    default:
      return {FALSE, FALSE, TRUE};
  }
}

void LoadSharedCursor(HCURSOR& slot, UINT id) {
  if (slot == nullptr) slot = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
}

}  // namespace

BOOL CDovoTabWnd::Create(int style, const RECT& rect, CWnd* parent, UINT id, Location location, BOOL closeButton) {
  const StyleFlags flags = FlagsOfStyle(style);
  SetStyleFlags(style, flags.flat);
  m_sharedScrollBar = flags.sharedScrollBar;
  m_scrollButtons = flags.scrollButtons;
  SetLocation(location);
  m_closeButton = closeButton;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(_T("DOVOTabWnd"));
  return CWnd::Create(windowClass, _T(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, parent, id);
}

// The buttons and the scroll bar made at creation stay: only the look changes.
BOOL CDovoTabWnd::ModifyTabStyle(int style) {
  SetStyleFlags(style, style == 1);
  UpdateButtonGlyphs();
  if (GetSafeHwnd() != nullptr) CalcTabsHeight();
  return TRUE;
}

void CDovoTabWnd::SetStyleFlags(int style, BOOL flat) {
  m_flat = flat;
  m_style4 = style == 4;
  m_style5 = style == 5;
  m_style6 = style == 6 || style == 7;
  m_style8 = style == 8;
  m_bHighLightTabs = m_style4;
}

int CDovoTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoBaseTabWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (m_scrollButtons) CreateStripButtons();
  if (m_sharedScrollBar) {
    m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, static_cast<UINT>(-1));
  }
  if (!m_flat) {
    if (CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kTooltipType)) {
      m_pToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else {
    m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
  }
  CDovoTooltipManager::CreateToolTip(m_pToolTipClose, this, kTooltipType);
  LoadSharedCursor(dovoGlobalData.m_cursorSplitHorz, kSplitAcrossCursor);
  LoadSharedCursor(dovoGlobalData.m_cursorSplitVert, kSplitAlongCursor);
  CalcTabsHeight();
  return 0;
}

void CDovoTabWnd::OnDestroy() {
  if (m_brActiveTab.GetSafeHandle() != nullptr) m_brActiveTab.DeleteObject();
  m_buttons.RemoveAll();
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  CDovoTooltipManager::DeleteToolTip(m_pToolTipClose);
  CDovoBaseTabWnd::OnDestroy();
}

void CDovoTabWnd::CalcTabsHeight() {
  // Laying out makes no look: only the one in force, if any, has a say.
  CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
  const int extra = look != nullptr ? look->GetTabExtraHeight(this) : 0;
  if (!m_flat || m_hFontCustom != nullptr) {
    if (!m_style5 && !m_style8) {
      CDovoBaseTabWnd::CalcTabsHeight();
      m_nTabsHeight += extra;
      return;
    }
    int spacing = 0;
    const int textHeight = GetTabTextHeight(spacing);
    const int imageHeight = m_sizeImage.cy > 0 ? m_sizeImage.cy + 7 : 0;
    m_nTabsHeight = std::max(imageHeight, textHeight - spacing + kStyle5And8TextRoom + extra);
    return;
  }
  m_nTabsHeight = kFlatStripExtra + ::GetSystemMetrics(SM_CYHSCROLL) + extra;
  CreateFlatFonts();
}

// The regular UI face at the regular height, made smaller until its text fits the strip.
void CDovoTabWnd::CreateFlatFonts() {
  LOGFONT main = {};
  dovoGlobalData.m_fontMain.GetLogFont(&main);
  LOGFONT font = {};
  font.lfHeight = main.lfHeight;
  font.lfCharSet = main.lfCharSet;
  font.lfQuality = CLEARTYPE_QUALITY;
  lstrcpyn(font.lfFaceName, main.lfFaceName, LF_FACESIZE);
  CClientDC dc(this);
  for (;;) {
    m_fontFlat.DeleteObject();
    m_fontFlat.CreateFontIndirect(&font);
    CFont* old = dc.SelectObject(&m_fontFlat);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    if (kFlatStripExtra + metrics.tmHeight <= m_nTabsHeight || font.lfHeight == 0) break;
    font.lfHeight += font.lfHeight < 0 ? 1 : -1;
  }
  font.lfWeight = FW_BOLD;
  m_fontFlatBold.DeleteObject();
  m_fontFlatBold.CreateFontIndirect(&font);
}

int CDovoTabWnd::GetTabsHeight() const { return IsStripHidden() ? 0 : m_nTabsHeight; }

BOOL CDovoTabWnd::IsStripHidden() const {
  const int visible = GetVisibleTabsNum();
  return (m_bHideSingleTab && visible <= 1) || (m_hideWhenNoTabs && visible == 0);
}

void CDovoTabWnd::OnSize(UINT nType, int cx, int cy) {
  CDovoBaseTabWnd::OnSize(nType, cx, cy);
  const int minimum = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
  const int w = cx - 4 * ::GetSystemMetrics(SM_CXVSCROLL) - 2 * GetTabBorderSize();
  if (w <= minimum) {
    m_scrollBarWidth = 0;
  } else {
    m_scrollBarWidth = w / 2 > minimum ? w / 2 : w;
  }
  if (IsStyle4To7()) {
    // The tabs restart from the first: the strip is redrawn once, not at every step.
    m_scrollOffset = 0;
    m_firstVisibleTab = 0;
    SetRedraw(FALSE);
    RecalcLayout();
    EnsureVisible(m_iActiveTab);
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  } else {
    RecalcLayout();
    EnsureVisible(m_iActiveTab);
  }
  UpdateSharedScrollBar();
}

// An MDI tab group stays under the windows it shares the client area with.
void CDovoTabWnd::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
  CDovoBaseTabWnd::OnWindowPosChanging(lpwndpos);
  if (IsMDITabGroup()) lpwndpos->hwndInsertAfter = HWND_BOTTOM;
}

/*
 * Runs a docking pane's window from creation to teardown, and keeps its caption height, active
 * state and button tips up to date. CreateEx makes the window, during which OnCreate builds the
 * caption buttons and then their tips; the caption is measured afterwards by SetCaptionStyle. A
 * new text, look or system setting that affects the caption re-frames the pane or its floating
 * frame. Leaving a place asks for a floating frame first; without one the pane leaves its slider
 * and the dock manager.
 */
#include "ui/docking/CDovoDockingControlBar.h"

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/docking/DovoTabbedStyle.h"

IMPLEMENT_SERIAL(CDovoDockingControlBar, CDovoControlBar, VERSIONABLE_SCHEMA | 2)

namespace {

// The order fixes the indexes of m_scrollButtons: 0 up, 1 down, 2 left, 3 right.
constexpr UINT kScrollHits[] = {CDovoDockingBarScrollButton::kHitUp, CDovoDockingBarScrollButton::kHitDown,
                                CDovoDockingBarScrollButton::kHitLeft, CDovoDockingBarScrollButton::kHitRight};

// The application is closing its main window: its bars keep their frames.
BOOL IsMainWindowClosing() {
  CWinThread* thread = AfxGetThread();
  auto* frame = dynamic_cast<CDovoFrameWnd*>(thread != nullptr ? thread->GetMainWnd() : nullptr);
  return frame != nullptr && frame->m_bClosing;
}

// A text of the library's resources; empty when the program lacks it.
CString LoadPaneString(UINT id) {
  LPCWSTR resource = nullptr;
  // With a buffer size of 0, LoadStringW returns a pointer into the resource itself. That text
  // need not end in a null, so the string is built from the returned length.
  const int length = ::LoadStringW(AfxFindStringResourceHandle(id), id, reinterpret_cast<LPWSTR>(&resource), 0);
  return length > 0 ? CString(resource, length) : CString();
}

}  // namespace

BEGIN_MESSAGE_MAP(CDovoDockingControlBar, CDovoControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_CONTEXTMENU()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCMOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_SIZE()
ON_WM_SETTINGCHANGE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(kRedrawFrameMessage, OnRedrawFrame)
ON_REGISTERED_MESSAGE(DOVO_WM_CHANGEVISUALMANAGER, OnChangeVisualManager)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
// The range is of the sender's control id, and a tooltip has none: 0.
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedTipText)
END_MESSAGE_MAP()

CDovoDockingControlBar::CDovoDockingControlBar() {
  for (int i = 0; i < 4; ++i) m_scrollButtons[i] = new CDovoDockingBarScrollButton(kScrollHits[i]);
}

CDovoDockingControlBar::~CDovoDockingControlBar() {
  // OnDestroy has already done this for a pane that had a window, so DeleteCaptionButtons must
  // bear a second call; here it covers a pane whose window was never made.
  DeleteCaptionButtons();
  for (CDovoDockingBarScrollButton*& button : m_scrollButtons) {
    delete button;
    button = nullptr;
  }
}

BOOL CDovoDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                                    DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwLibraryStyle,
                                    CCreateContext* pContext) {
  return CreateEx(0, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle, dwTabbedStyle, dwLibraryStyle, pContext);
}

BOOL CDovoDockingControlBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwLibraryStyle) {
  const CRect rect(CPoint(0, 0), sizeDefault);
  return CreateEx(0, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle, dwTabbedStyle, dwLibraryStyle);
}

BOOL CDovoDockingControlBar::CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                                      BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle,
                                      DWORD dwLibraryStyle, CCreateContext* pContext) {
  // Outlook wins when both styles are given; with neither, the class set earlier stays.
  if ((dwTabbedStyle & kDovoTabbedStyleOutlook) != 0) {
    m_pTabbedControlBarRTC = RUNTIME_CLASS(CDovoOutlookBar);
  } else if ((dwTabbedStyle & kDovoTabbedStyleTabs) != 0) {
    m_pTabbedControlBarRTC = nullptr;
  }
  // A pane that may share its floating frame floats in one made for several.
  if ((dwStyle & CBRS_FLOAT_MULTI) != 0) m_pMiniFrameRTC = RUNTIME_CLASS(CDovoMultiMiniFrameWnd);
  // Either request turns on the library's caption. WS_CAPTION is removed before the window is
  // made, or the system would draw a second one.
  if ((dwStyle & WS_CAPTION) != 0 || bHasGripper) {
    m_hasCaption = bHasGripper = TRUE;
    dwStyle &= ~WS_CAPTION;
  }
  if (!CDovoControlBar::CreateEx(dwStyleEx, nullptr, dwStyle, rect, pParentWnd, nID, dwLibraryStyle, pContext)) {
    return FALSE;
  }
  m_fullRect = rect;
  SetBarAlignment(dwStyle & CBRS_ALIGN_ANY);
  SetCaptionStyle(bHasGripper);
  // A pane built from a dialog template takes the template's size below its caption.
  if (m_templateSize != CSize(0, 0)) {
    // This needs the caption height that SetCaptionStyle has just computed. A 200 by 100 template
    // with a 20 pixel caption, placed at (10, 10), gives a full rectangle reaching to (210, 130).
    m_templateSize.cy += GetCaptionHeight();
    m_fullRect.right = m_fullRect.left + m_templateSize.cx;
    m_fullRect.bottom = m_fullRect.top + m_templateSize.cy;
  }
  if (lpszCaption != nullptr) SetWindowText(lpszCaption);
  return TRUE;
}

void CDovoDockingControlBar::SetCaptionStyle(BOOL bHasCaption) {
  if (bHasCaption && m_hasCaption) {
    const CDovoGlobalData& data = dovoGlobalData;
    const BOOL large = CDovoVisualManager::GetInstance()->IsLargeCaptionFont();
    const int textHeight = large ? data.m_largeTextHeight : data.m_textHeight;
    // With a text height of 18 and a text margin of 2 this gives 18 - 2 + 4 + 3 = 23. A pane
    // created without a caption gets 0 whatever bHasCaption says.
    m_captionHeight = textHeight - data.m_textMargin + 2 * kCaptionVerticalMargin + 3;
  } else {
    m_captionHeight = 0;
  }
  if (!IsMainWindowClosing()) RecalcFrame();
}

int CDovoDockingControlBar::GetCaptionHeight() const {
  // m_captionHeight keeps its value while the pane floats alone or is an MDI tab, so the caption
  // returns without being measured again.
  if (FloatsAlone() || IsMDITabbed() || m_captionHeight == 0) return 0;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  return look->GetDockingBarCaptionExtraHeight() + m_captionHeight + look->GetCaptionButtonExtraBorder().cy;
}

void CDovoDockingControlBar::RecalcFrame() {
  if (GetSafeHwnd() == nullptr) return;
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED,
               nullptr);
}

LRESULT CDovoDockingControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && OnSlideTimer(static_cast<UINT_PTR>(wParam))) return 0;
  // A frame of several panes gives the focus back to the pane that had it.
  if (message == WM_SETFOCUS) {
    if (auto* frame = dynamic_cast<CDovoMultiMiniFrameWnd*>(GetParentMiniFrame())) frame->m_hLastFocusedPane = m_hWnd;
  }
  return CDovoControlBar::WindowProc(message, wParam, lParam);
}

int CDovoDockingControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoControlBar::OnCreate(lpCreateStruct) == -1) return -1;
  // The tips are numbered from the buttons, so the buttons must exist first.
  SetupCaptionButtons();
  CreateToolTips();
  return 0;
}

void CDovoDockingControlBar::OnDestroy() {
  DeleteCaptionButtons();
  // An auto-hidden pane takes its button with it: nothing on the strip may
  // point at a pane that is gone.
  if (m_pAutoHideBar != nullptr) m_pAutoHideBar->RemoveAutoHideWindow(this);
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->RemoveControlBar(this, FALSE);
  } else {
    // The delay keeps a dying pane from starting a new layout of the dock site.
    UnDockControlBar(TRUE);
  }
  // Posted rather than sent, so the parent closes after this pane's destruction has run through.
  if (IsMDITabbed()) GetParent()->PostMessage(WM_CLOSE);
  // A pane that is gone comes back nowhere: its places keep no node alive.
  m_recentDockInfo.m_recentSliderInfo.StoreDockInfo(nullptr, this);
  m_recentDockInfo.m_recentMiniFrameInfo.StoreDockInfo(nullptr, this);
  CDovoTooltipManager::DeleteToolTip(m_toolTip);
  CDovoControlBar::OnDestroy();
}

void CDovoDockingControlBar::UnDockControlBar(BOOL delay) {
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->RemoveControlBar(this, FALSE);
    return;
  }
  if (CDovoSlider* slider = GetDefaultSlider()) slider->RemoveControlBar(this);
  // Cleared only after the removal above, because GetDefaultSlider finds the slider by this
  // handle.
  m_hDefaultSlider = nullptr;
  RemoveFromDockManager(this, FALSE, !delay);
  if (!delay && !FloatsAlone()) AdjustDockingLayout();
}

void CDovoDockingControlBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoControlBar::OnSettingChange(uFlags, lpszSection);
  OnChangeVisualManager(0, 0);
}

LRESULT CDovoDockingControlBar::OnChangeVisualManager(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // A height of 0 means no caption to measure, so such a pane is left alone. System setting
  // changes come through here too.
  if (m_captionHeight > 0) {
    m_captionHeight = 0;
    SetCaptionStyle(TRUE);
  }
  return 0;
}

LRESULT CDovoDockingControlBar::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The default handling stores the new text first, so the repaints below show it; if it fails,
  // nothing is redrawn.
  const LRESULT result = Default();
  if (!result) return result;
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->SetWindowPos(nullptr, 0, 0, 0, 0,
                        SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return result;
  }
  // The strip's button stands for an auto-hidden pane, so the strip is redrawn and the dock site
  // laid out along with the pane's own frame.
  if (m_bAutoHideMode && m_pAutoHideBar != nullptr) {
    m_pAutoHideBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    RecalcFrame();
    AdjustDockingLayout();
    return result;
  }
  RecalcFrame();
  return result;
}

LRESULT CDovoDockingControlBar::OnRedrawFrame(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  return 0;
}

void CDovoDockingControlBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CDovoControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
  const HWND focus = ::GetFocus();
  // Focus in a child window counts as focus in the pane. The comparison below lets OnActivated and
  // the repaint run once per change, not at each update.
  const BOOL active = focus != nullptr && (focus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), focus));
  if (active == m_active) return;
  m_active = active;
  OnActivated(active);
  SendMessage(WM_NCPAINT);
}

void CDovoDockingControlBar::CreateToolTips() {
  if (!CDovoTooltipManager::CreateToolTip(m_toolTip, this, kTooltipType) || m_toolTip == nullptr) return;
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    // Tool ids start at 1, since AddTool takes a rectangle only with a non-zero id; OnNeedTipText
    // subtracts the 1 again. The rectangles stay empty until UpdateTooltipRects fills them.
    m_toolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), i + 1);
  }
}

LRESULT CDovoDockingControlBar::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
  if ((wParam & kTooltipType) != 0) CreateToolTips();
  UpdateTooltipRects();
  return 0;
}

void CDovoDockingControlBar::UpdateTooltipRects() {
  if (m_toolTip == nullptr || m_toolTip->GetSafeHwnd() == nullptr) return;
  CRect window;
  GetWindowRect(window);
  const int tools = m_toolTip->GetToolCount();
  for (int i = 0; i < GetCaptionButtonCount() && i < tools; ++i) {
    CRect rect = GetCaptionButton(i)->GetRect();
    // Button rectangles are window-relative but tools need client coordinates, so they pass
    // through the screen. With the window at (100, 100) and its client at (103, 125), a button at
    // (5, 4) becomes (2, -21): above the client area.
    rect.OffsetRect(window.TopLeft());
    ScreenToClient(rect);
    m_toolTip->SetToolRect(this, i + 1, rect);
  }
}

BOOL CDovoDockingControlBar::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* /*pResult*/) {
  if (m_toolTip == nullptr || pNMH->hwndFrom != m_toolTip->GetSafeHwnd()) return FALSE;
  // Static because the tooltip reads the text through lpszText after this handler has returned.
  static CString text;
  const UINT tool = static_cast<UINT>(pNMH->idFrom);
  CDovoCaptionButton* button =
      tool >= 1 && static_cast<int>(tool) <= GetCaptionButtonCount() ? GetCaptionButton(tool - 1) : nullptr;
  // A button's custom text comes first. Otherwise the tool number picks a resource string; tool 2
  // has another one while Ctrl is down and IsAutoHideAllEnabled agrees. A tool above 3 without
  // custom text is left unanswered.
  if (button == nullptr || !button->GetCustomToolTip(text)) {
    UINT stringId = 0;
    switch (tool) {
      case 1:
        stringId = 16032;
        break;
      case 2:
        stringId = (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && IsAutoHideAllEnabled() ? 16036 : 16033;
        break;
      case 3:
        stringId = 17038;
        break;
      default:
        return FALSE;
    }
    text = LoadPaneString(stringId);
  }
  reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
  return TRUE;
}

CDovoSlider* CDovoDockingControlBar::GetDefaultSlider() const {
  // The slider is kept as a handle and looked up each time, so one whose window is gone yields
  // null instead of a stale pointer.
  return dynamic_cast<CDovoSlider*>(CWnd::FromHandlePermanent(m_hDefaultSlider));
}

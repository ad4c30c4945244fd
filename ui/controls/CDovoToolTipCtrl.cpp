#include "ui/controls/CDovoToolTipCtrl.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

IMPLEMENT_DYNCREATE(CDovoToolTipCtrl, CToolTipCtrl)

BEGIN_MESSAGE_MAP(CDovoToolTipCtrl, CToolTipCtrl)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_NOTIFY_REFLECT(TTN_SHOW, OnShow)
ON_NOTIFY_REFLECT(TTN_POP, OnPop)
END_MESSAGE_MAP()

namespace {

constexpr int kBaseHorzMargin = 6;
constexpr int kBaseVertMargin = 4;
constexpr int kSmallIconWidth = 32;

BOOL HasDelays(const CDovoToolTipStyle& style) {
  return style.m_nDelayAutoPop != 0 || style.m_nDelayInitial != 0 || style.m_nDelayReshow != 0 ||
         style.m_nDelayAutomatic != 0;
}

// Only the low word of a delay reaches the control.
LPARAM DelayParam(int nDelay) { return MAKELPARAM(static_cast<WORD>(nDelay & 0xFFFF), 0); }

}  // namespace

CDovoToolTipCtrl::CDovoToolTipCtrl(const CDovoToolTipStyle* pParams) { SetParams(pParams); }

void CDovoToolTipCtrl::SetParams(const CDovoToolTipStyle* pParams) {
  const BOOL bWasBalloon = m_Params.m_bBalloonTooltip;
  const BOOL bHadDelays = HasDelays(m_Params);
  m_Params = pParams != nullptr ? *pParams : CDovoToolTipStyle();
  if (bHadDelays && !HasDelays(m_Params)) m_bRestoreDefaultDelays = TRUE;
  if (GetSafeHwnd() == nullptr) return;
  if (bWasBalloon != m_Params.m_bBalloonTooltip) {
    ModifyStyle(m_Params.m_bBalloonTooltip ? 0 : TTS_BALLOON, m_Params.m_bBalloonTooltip ? TTS_BALLOON : 0);
  }
  UpdateDelays();
}

void CDovoToolTipCtrl::UpdateDelays() {
  if (GetSafeHwnd() == nullptr) return;
  if (m_bRestoreDefaultDelays) {
    // The system's delays derive from the double-click time; not every
    // control version takes -1 for them.
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, DelayParam(static_cast<int>(::GetDoubleClickTime())));
    m_bRestoreDefaultDelays = FALSE;
    return;
  }
  if (m_Params.m_nDelayAutomatic != 0) {
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, DelayParam(m_Params.m_nDelayAutomatic));
    return;
  }
  const struct {
    WPARAM which;
    int delay;
  } delays[] = {{TTDT_AUTOPOP, m_Params.m_nDelayAutoPop},
                {TTDT_INITIAL, m_Params.m_nDelayInitial},
                {TTDT_RESHOW, m_Params.m_nDelayReshow}};
  for (const auto& delay : delays) {
    if (delay.delay != 0) SendMessage(TTM_SETDELAYTIME, delay.which, DelayParam(delay.delay));
  }
}

int CDovoToolTipCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CToolTipCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  ModifyStyle(WS_BORDER, m_Params.m_bBalloonTooltip ? TTS_BALLOON : 0);
  UpdateDelays();
  return 0;
}

void CDovoToolTipCtrl::SetDescription(const CString& strDescription) {
  m_strDescription = strDescription;
  m_strDescription.Replace(L"\t", L"    ");
}

void CDovoToolTipCtrl::SetRibbonButton(CDovoBaseRibbonElement* pRibbonButton, const CString& strPrompt) {
  m_pRibbonButton = pRibbonButton;
  m_strPrompt.Empty();
  if (pRibbonButton == nullptr) return;
  const UINT nID = pRibbonButton->GetID();
  if (nID != 0 && nID != static_cast<UINT>(-1)) m_strPrompt = strPrompt;
}

CSize CDovoToolTipCtrl::GetIconSize() {
  if (m_pRibbonButton == nullptr) return CSize(0, 0);
  return m_pRibbonButton->GetToolTipImageSize(m_nRibbonImageType);
}

BOOL CDovoToolTipCtrl::OnDrawIcon(CDC* pDC, CRect rectImage) {
  if (m_pRibbonButton == nullptr) return FALSE;
  m_pRibbonButton->DrawToolTipImage(pDC, m_nRibbonImageType, rectImage);
  return TRUE;
}

CString CDovoToolTipCtrl::GetLabel() {
  CString label;
  GetWindowText(label);
  return label;
}

int CDovoToolTipCtrl::GetFixedWidth() const {
  const int smallIconLimit = static_cast<int>(kSmallIconWidth * dovoGlobalData.m_dpiScale);
  return m_sizeImage.cx > smallIconLimit ? m_nFixedWidthLarge : m_nFixedWidthSmall;
}

void CDovoToolTipCtrl::OnShow(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  if (m_Params.m_bVisualManagerStyle) {
    CDovoVisualManager::GetInstance()->GetToolTipStyle(m_Params, static_cast<UINT>(-1));
    m_Params.m_bVisualManagerStyle = TRUE;
  }
  *pResult = m_Params.m_bBalloonTooltip ? FALSE : FitToContent();
}

BOOL CDovoToolTipCtrl::FitToContent() {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  m_sizeImage = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
  m_nHorzMargin = kBaseHorzMargin + m_Params.m_nExtraHorzMargin;
  m_nVertMargin = kBaseVertMargin + m_Params.m_nExtraVertMargin;

  CSize size;
  BOOL bDescriptionMeasured = FALSE;
  {
    CClientDC dc(this);
    CRect rect;
    GetClientRect(rect);
    const CSize label = OnDrawLabel(&dc, rect, TRUE);
    size = label;
    if (IsDrawDescription()) {
      const CSize description = OnDrawDescription(&dc, rect, TRUE);
      bDescriptionMeasured = TRUE;
      size.cy = std::max(label.cy + 2 * m_nVertMargin + description.cy, m_sizeImage.cy);
      size.cx = std::max(size.cx, description.cx);
    } else {
      size.cy = std::max(label.cy, m_sizeImage.cy);
    }
    const CSize prompt = OnDrawPrompt(&dc, rect, TRUE);
    if (prompt != CSize(0, 0)) {
      size.cy += prompt.cy + m_nVertMargin;
      size.cx = std::max(size.cx, prompt.cx);
    }
  }
  if (m_sizeImage.cx > 0 && m_Params.m_bDrawIcon) size.cx += m_sizeImage.cx + m_nHorzMargin;
  size.cx += 2 * m_nHorzMargin;
  size.cy += 2 * m_nVertMargin;
  if (GetFixedWidth() > 0 && bDescriptionMeasured) size.cx = std::max<LONG>(size.cx, GetFixedWidth());

  CRect window;
  GetWindowRect(window);
  CPoint topLeft = window.TopLeft();
  BOOL bPlaced = FALSE;
  if (m_ptLocation != CPoint(-1, -1)) {
    topLeft = m_ptLocation;
    bPlaced = TRUE;
  }
  CRect workArea;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  if (::GetMonitorInfo(::MonitorFromPoint(topLeft, MONITOR_DEFAULTTONEAREST), &monitor)) {
    workArea = monitor.rcWork;
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  }
  // A ribbon tip at a fixed place that does not fit below goes above the ribbon.
  CDovoRibbonBar* pRibbonBar = m_pRibbonButton != nullptr ? m_pRibbonButton->GetTopLevelRibbonBar() : nullptr;
  LONG ribbonTop = 0;
  const LONG* ceiling = nullptr;
  if (pRibbonBar != nullptr && pRibbonBar->GetSafeHwnd() != nullptr && m_ptLocation != CPoint(-1, -1)) {
    CRect rectRibbon;
    pRibbonBar->GetWindowRect(rectRibbon);
    ribbonTop = rectRibbon.top;
    ceiling = &ribbonTop;
  }
  topLeft = KeepInWorkArea(topLeft, size, cursor, ::GetSystemMetrics(SM_CYCURSOR), workArea, bPlaced, ceiling);

  if (bPlaced) {
    SetWindowPos(nullptr, topLeft.x, topLeft.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CDovoVisualManager::GetInstance()->GetToolTipTextMargins(m_sizeCornerRounded, this);
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return bPlaced;
}

CPoint CDovoToolTipCtrl::KeepInWorkArea(CPoint topLeft, CSize size, CPoint cursor, int cursorHeight,
                                        const CRect& workArea, BOOL& moved, const LONG* ceiling) {
  const LONG bottom = std::max(topLeft.y + 2 + size.cy, cursor.y + size.cy + cursorHeight);
  if (bottom > workArea.bottom) {
    topLeft.y = ceiling != nullptr ? *ceiling - size.cy : cursor.y - size.cy - 1;
    moved = TRUE;
  }
  if (topLeft.x + 2 + size.cx > workArea.right) {
    topLeft.x = moved ? cursor.x - size.cx - 1 : workArea.right - size.cx - 1;
    moved = TRUE;
  }
  return topLeft;
}

void CDovoToolTipCtrl::OnPop(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  if (m_pRibbonButton != nullptr && m_pRibbonButton->GetTopLevelRibbonBar() != nullptr) {
    m_pRibbonButton->GetTopLevelRibbonBar()->TrackTooltipPromptCommand(0);
  }
  m_strPrompt.Empty();
  m_pRibbonButton = nullptr;
  m_nRibbonImageType = 0;
  m_strDescription.Empty();
  m_ptLocation = CPoint(-1, -1);
  *pResult = 0;
}

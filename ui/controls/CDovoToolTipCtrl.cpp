#include "ui/controls/CDovoToolTipCtrl.h"

#include "ui/foundation/CDovoGlobalData.h"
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

/*
 * Extends the tooltip control with a style record, a description and the picture of the toolbar
 * button or ribbon element the tip is about. SetParams and OnCreate may come in either order, as
 * the style is stored until there is a window to apply it to. SetRibbonButton and SetDescription
 * fill in the content of a tip, and the latter also looks up the toolbar button under the cursor.
 * GetIconSize and OnDrawIcon prefer the ribbon element to that button. OnPop drops the content, so
 * nothing of one tip is left for the next.
 */
#include "ui/controls/CDovoToolTipCtrl.h"

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoToolBar.h"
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

// A delay of 0 means that none was given, here and in UpdateDelays.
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
  // Null brings back the default style. The old balloon and delay settings are read before this
  // line because the assignment overwrites them.
  m_Params = pParams != nullptr ? *pParams : CDovoToolTipStyle();
  // Delays already sent stay in the control, so dropping them from the style needs an active
  // reset, which UpdateDelays performs once a window exists.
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
    // The control derives its three delays from this one value, so separate ones are not sent
    // after it.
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
    // A zero is skipped, which leaves that delay as the control has it.
    if (delay.delay != 0) SendMessage(TTM_SETDELAYTIME, delay.which, DelayParam(delay.delay));
  }
}

int CDovoToolTipCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CToolTipCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  // The window the tip was made for: the system makes its top-level window
  // the owner. An Outlook bar pane's tips are not about its buttons.
  CWnd* pParent = CWnd::FromHandlePermanent(lpCreateStruct->hwndParent);
  // FromHandlePermanent returns null for a window without a lasting MFC object, and dynamic_cast
  // passes null through; m_pToolBar is then null and FindHotToolbarButton finds no button.
  if (dynamic_cast<CDovoOutlookBarPane*>(pParent) == nullptr) m_pToolBar = dynamic_cast<CDovoToolBar*>(pParent);
  ModifyStyle(WS_BORDER, m_Params.m_bBalloonTooltip ? TTS_BALLOON : 0);
  UpdateDelays();
  return 0;
}

void CDovoToolTipCtrl::SetDescription(const CString& strDescription) {
  FindHotToolbarButton();
  m_strDescription = strDescription;
  // Each tab becomes four spaces in the stored text.
  m_strDescription.Replace(L"\t", L"    ");
}

void CDovoToolTipCtrl::SetRibbonButton(CDovoBaseRibbonElement* pRibbonButton, const CString& strPrompt) {
  m_pRibbonButton = pRibbonButton;
  // Emptied first, so neither a null element nor one with an ID of 0 or -1 keeps the previous
  // prompt.
  m_strPrompt.Empty();
  if (pRibbonButton == nullptr) return;
  const UINT nID = pRibbonButton->GetID();
  if (nID != 0 && nID != static_cast<UINT>(-1)) m_strPrompt = strPrompt;
}

// Depends on where the cursor is at the moment of the call. Both results are cleared first, so
// each early return leaves no button or image strip from an earlier tip.
void CDovoToolTipCtrl::FindHotToolbarButton() {
  m_pHotButton = nullptr;
  m_pHotImages = nullptr;
  if (m_pRibbonButton != nullptr || m_pToolBar == nullptr || m_pToolBar->GetSafeHwnd() == nullptr) return;
  CPoint point;
  ::GetCursorPos(&point);
  m_pToolBar->ScreenToClient(&point);
  m_pHotButton = m_pToolBar->GetButton(m_pToolBar->HitTest(point));
  if (m_pHotButton == nullptr) return;
  // A locked bar shows its own images; menu images are the ones tips show first.
  CDovoToolBar::ImageStrips& strips =
      m_pToolBar->IsLocked() ? m_pToolBar->m_lockedImages : CDovoToolBar::SharedImages();
  // User images win, but only on an unlocked bar; then menu images, then normal ones. An unlocked
  // bar gets the normal strip even when it is empty, which GetIconSize answers with a zero size,
  // while a locked bar with two empty strips gets null.
  if (!m_pToolBar->IsLocked() && m_pHotButton->m_bUserButton) {
    m_pHotImages = CDovoToolBar::m_pUserImages;
  } else if (strips.menu.GetCount() > 0) {
    m_pHotImages = &strips.menu;
  } else if (strips.normal.GetCount() > 0 || !m_pToolBar->IsLocked()) {
    m_pHotImages = &strips.normal;
  }
}

CSize CDovoToolTipCtrl::GetIconSize() {
  if (m_pRibbonButton != nullptr) return m_pRibbonButton->GetToolTipImageSize(m_nRibbonImageType);
  if (m_pHotButton == nullptr || m_pHotImages == nullptr || m_pHotImages->GetCount() == 0) return CSize(0, 0);
  if (m_pHotButton->GetImage() < 0) return CSize(0, 0);
  CSize size = m_pHotImages->GetImageSize();
  const double scale = dovoGlobalData.m_dpiScale;
  // Scaled up only, rounding to the nearest pixel: at 1.5 a 15 x 15 image becomes 23 x 23, since
  // 22.5 + 0.5 is cut to 23.
  if (size != CSize(0, 0) && scale > 1.0) {
    size = CSize(static_cast<int>(size.cx * scale + 0.5), static_cast<int>(size.cy * scale + 0.5));
  }
  return size;
}

BOOL CDovoToolTipCtrl::OnDrawIcon(CDC* pDC, CRect rectImage) {
  // The ribbon element draws its own image; FALSE further down tells the caller that there was
  // nothing to draw.
  if (m_pRibbonButton != nullptr) {
    m_pRibbonButton->DrawToolTipImage(pDC, m_nRibbonImageType, rectImage);
    return TRUE;
  }
  if (m_pHotButton == nullptr || m_pHotImages == nullptr) return FALSE;
  DrawHotButtonImage(pDC, rectImage);
  return TRUE;
}

// Borrows the button's own OnDraw to paint just its image, by changing the button for the length
// of the call. A return added between the changes and the restoring lines would leave the real
// toolbar button without its text and style.
void CDovoToolTipCtrl::DrawHotButtonImage(CDC* pDC, CRect rectImage) {
  CDovoImageDrawRecord record;
  // Leaves before anything is changed, so there is nothing to restore and no EndDrawImage to call.
  if (!m_pHotImages->PrepareDrawImage(record)) return;
  CDovoToolbarButton& button = *m_pHotButton;
  const UINT nStyle = button.m_nStyle;
  const BOOL bText = button.m_bText;
  const BOOL bImage = button.m_bImage;
  const BOOL bLargeIcons = CDovoToolBar::m_bLargeIcons;
  // This flag is static and thus shared by the toolbars, so it has to be put back as well.
  CDovoToolBar::m_bLargeIcons = FALSE;
  button.m_bText = FALSE;
  button.m_bImage = TRUE;
  button.m_nStyle = 0;
  button.OnDraw(pDC, rectImage, m_pHotImages, TRUE, FALSE, FALSE, TRUE, TRUE);
  button.m_nStyle = nStyle;
  button.m_bText = bText;
  button.m_bImage = bImage;
  CDovoToolBar::m_bLargeIcons = bLargeIcons;
  m_pHotImages->EndDrawImage(record);
}

CString CDovoToolTipCtrl::GetLabel() {
  CString label;
  GetWindowText(label);
  return label;
}

int CDovoToolTipCtrl::GetFixedWidth() const {
  // The limit grows with the screen scale, as the size from GetIconSize does, so a small icon
  // enlarged for high DPI does not by itself select the large width.
  const int smallIconLimit = static_cast<int>(kSmallIconWidth * dovoGlobalData.m_dpiScale);
  return m_sizeImage.cx > smallIconLimit ? m_nFixedWidthLarge : m_nFixedWidthSmall;
}

void CDovoToolTipCtrl::OnPop(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  // The ribbon bar is told while m_pRibbonButton is still set; the lines below clear the pointer
  // needed to reach it.
  if (m_pRibbonButton != nullptr && m_pRibbonButton->GetTopLevelRibbonBar() != nullptr) {
    m_pRibbonButton->GetTopLevelRibbonBar()->TrackTooltipPromptCommand(0);
  }
  m_strPrompt.Empty();
  m_pHotButton = nullptr;
  m_pHotImages = nullptr;
  m_pRibbonButton = nullptr;
  m_nRibbonImageType = 0;
  m_strDescription.Empty();
  m_ptLocation = CPoint(-1, -1);
  *pResult = 0;
}

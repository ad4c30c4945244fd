/*
 * Keeps the flat look's colours and the GDI brushes and pens made from them in step with the
 * system. The constructor and OnUpdateSystemColors both end in UpdateXPColors, which chooses
 * blended or plain colours by the display and then has RecreateBrushesAndPens rebuild the drawing
 * objects. A brush or pen keeps the colour it was made with, so the colours have to be settled
 * before the rebuild.
 */
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoVisualManagerXP, CDovoVisualManager)

CDovoVisualManagerXP::CDovoVisualManagerXP(BOOL bTemporary) : CDovoVisualManager(bTemporary) {
  m_bConnectMenuToParentButton = TRUE;
  m_bDroppedButtonShadow = TRUE;
  m_bDrawLastTabSeparator = TRUE;
  m_bLook2000 = TRUE;
  m_nMenuShadowDepth = 4;
  m_bMenuFlatLook = TRUE;
  m_bShadowHighlightedImage = TRUE;
  m_bEmbossDisabledImage = FALSE;
  m_bFadeInactiveImage = TRUE;
  m_nTasksPaneVertMargin = 4;
  m_nTasksPaneHorzMargin = 4;
  m_nTasksGroupVertOffset = 4;
  m_nTasksGroupCaptionHeight = 0;
  m_nTasksGroupCaptionHorzOffset = 0;
  m_nTasksGroupCaptionVertOffset = 0;
  m_nTasksGroupHorzMargin = 12;
  m_nTasksIconHorzOffset = 5;
  m_nTasksIconVertOffset = 4;
  m_bTasksPaneOption = FALSE;
  m_bConnectMenuToParent = TRUE;
  m_nMenuImageMargin = 1;
  // Comes first because UpdateXPColors reads the colour depth, the contrast flags and the colours
  // from the global data.
  dovoGlobalData.UpdateSysColors();
  UpdateXPColors();
}

// Brushes and pens are members and release their handles themselves.
CDovoVisualManagerXP::~CDovoVisualManagerXP() = default;

COLORREF CDovoVisualManagerXP::GetWindowColor() const { return dovoGlobalData.m_colorWindow; }

// Deleting first makes the call repeatable, since an MFC wrapper must be empty before it takes a
// new handle. The local bitmaps may go at the end, because a pattern brush does not need its
// bitmap once created.
void CDovoVisualManagerXP::CreateGripperBrushes() {
  m_brGripperHorz.DeleteObject();
  m_brGripperVert.DeleteObject();
  const WORD rows[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
  const WORD columns[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  CBitmap horizontal;
  horizontal.CreateBitmap(8, 8, 1, 1, rows);
  m_brGripperHorz.CreatePatternBrush(&horizontal);
  CBitmap vertical;
  vertical.CreateBitmap(8, 8, 1, 1, columns);
  m_brGripperVert.CreatePatternBrush(&vertical);
}

void CDovoVisualManagerXP::OnUpdateSystemColors() {
  CDovoVisualManager::OnUpdateSystemColors();
  UpdateXPColors();
}

void CDovoVisualManagerXP::UpdateXPColors() {
  COLORREF tabBack = 0;
  COLORREF floatingBorder = 0;
  // Blends need more than 256 colours: 8 bits per pixel takes the plain branch, 16 the blended one
  // unless high contrast is on.
  if (dovoGlobalData.m_bitsPerPixel > 8 && !dovoGlobalData.m_highContrastWhite && !dovoGlobalData.m_highContrastBlack)
    DeriveBlendedColors(tabBack, floatingBorder);
  else
    DerivePlainColors(tabBack, floatingBorder);
  RecreateBrushesAndPens(tabBack, floatingBorder);
}

void CDovoVisualManagerXP::RecreateBrushesAndPens(COLORREF tabBack, COLORREF floatingBorder) {
  for (CBrush* brush : {&m_brBarBkgnd, &m_brMenuConnect, &m_brMenuRarelyUsed, &m_brMenuLight, &m_brHighlight,
                        &m_brHighlightDn, &m_brHighlightChecked, &m_brFloatingToolbarBorder, &m_brTabBack}) {
    brush->DeleteObject();
  }
  m_penSeparator.DeleteObject();
  m_penHighlightBorder.DeleteObject();
  m_brBarBkgnd.CreateSolidBrush(m_clrBarBkgnd);
  m_brMenuConnect.CreateSolidBrush(m_clrBarBkgnd);
  m_brMenuRarelyUsed.CreateSolidBrush(m_clrMenuRarelyUsed);
  m_brMenuLight.CreateSolidBrush(m_clrMenuLight);
  m_brHighlight.CreateSolidBrush(m_clrHighlight);
  m_brHighlightDn.CreateSolidBrush(m_clrHighlightDn);
  m_brHighlightChecked.CreateSolidBrush(m_clrHighlightChecked);
  m_brTabBack.CreateSolidBrush(tabBack);
  m_penSeparator.CreatePen(PS_SOLID, 1, m_clrSeparator);
  m_brFloatingToolbarBorder.CreateSolidBrush(floatingBorder);
  // Cleared on every rebuild, like m_clrSeparatorAlt below, so a value set earlier does not
  // survive a colour change.
  m_clrHighlightBorderAlt = static_cast<COLORREF>(-1);
  m_penHighlightBorder.CreatePen(PS_SOLID, 1, m_clrHighlightBorder);
  m_clrTaskHotText = dovoGlobalData.m_colorLink;
  m_clrSeparatorAlt = static_cast<COLORREF>(-1);
  m_clrScrollButtonBorder = dovoGlobalData.m_colorBarShadow;
  m_brBarShadow.DeleteObject();
  m_brBarShadow.CreateSolidBrush(dovoGlobalData.m_colorBarShadow);
}

/*
 * Shows a button as a text link that opens an address when clicked, or leaves the click to the
 * parent when m_bDefaultClickProcess is set. Mouse clicks come back to OnClicked as the reflected
 * BN_CLICKED notification. PreTranslateMessage takes Space and Return away from the base button
 * and turns the release of Return into a click. Drawing picks font and colour from the hover
 * state, which a handled click clears.
 */
#include "ui/controls/CDovoURLLinkButton.h"

#include "ui/controls/CDovoLinkLauncher.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoURLLinkButton, CDovoButton)

BEGIN_MESSAGE_MAP(CDovoURLLinkButton, CDovoButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

CDovoURLLinkButton::CDovoURLLinkButton() {
  m_nFlatStyle = BUTTONSTYLE_NOBORDERS;
  m_sizePushOffset = CSize(0, 0);
  m_bTransparent = TRUE;
  SetMouseCursorHand();
}

void CDovoURLLinkButton::SetURL(LPCTSTR lpszURL) { m_strURL = lpszURL != nullptr ? lpszURL : L""; }

void CDovoURLLinkButton::ClearHover() {
  m_bHover = FALSE;
  Invalidate();
  UpdateWindow();
}

BOOL CDovoURLLinkButton::OnClicked() {
  if (!IsWindowEnabled()) return TRUE;
  if (m_bDefaultClickProcess) {
    ClearHover();
    // In a reflected handler FALSE passes the notification on to the parent, and TRUE ends it
    // here.
    return FALSE;
  }
  {
    // The inner block ends the wait cursor before the link is repainted.
    CWaitCursor wait;
    CString address = m_strURL;
    // A link without a URL uses its own caption as the address, with the prefix still put in
    // front.
    if (address.IsEmpty()) GetWindowText(address);
    CDovoLinkLauncher::Launch(m_strPrefix + address);
  }
  ClearHover();
  return TRUE;
}

BOOL CDovoURLLinkButton::PreTranslateMessage(MSG* pMsg) {
  const WPARAM key = pMsg->wParam;
  // Key presses are swallowed so that the base button does not start a click of its own; Return
  // acts on release, and Space does nothing.
  if (pMsg->message == WM_KEYDOWN && (key == VK_SPACE || key == VK_RETURN)) return TRUE;
  if (pMsg->message == WM_KEYUP && key == VK_SPACE) return TRUE;
  if (pMsg->message == WM_KEYUP && key == VK_RETURN) {
    // The parent handles a link that leaves its clicks to it, so it gets the key's click too.
    if (m_bDefaultClickProcess && IsWindowEnabled()) {
      ReportClick();
    } else {
      // A disabled link also comes here, and OnClicked returns without launching anything.
      OnClicked();
    }
    return TRUE;
  }
  return CDovoButton::PreTranslateMessage(pMsg);
}

void CDovoURLLinkButton::OnDrawContent(CDC* pDC, const CRect& rectClient, UINT /*uiState*/) {
  HFONT previousFont = nullptr;
  if (m_bAlwaysUnderlineText || m_bHover) {
    previousFont = static_cast<HFONT>(pDC->SelectObject(dovoGlobalData.m_fontGuiUnderline.GetSafeHandle()));
  } else {
    previousFont = SelectFont(pDC);
  }
  COLORREF color = m_bHover ? m_clrLinkHover : m_clrLink;
  if (color == static_cast<COLORREF>(-1)) color = CDovoVisualManager::GetInstance()->GetURLLinkColor(this, m_bHover);
  pDC->SetTextColor(color);
  pDC->SetBkMode(TRANSPARENT);

  // Alignment applies to single-line text; multi-line text wraps at the left.
  UINT format = DT_WORDBREAK;
  if (!m_bMultilineText) {
    format = DT_SINGLELINE;
    if (m_nAlignStyle == ALIGN_RIGHT) format |= DT_RIGHT;
    if (m_nAlignStyle == ALIGN_CENTER) format |= DT_CENTER;
  }
  CString text;
  GetWindowText(text);
  CRect rectText = rectClient;
  pDC->DrawText(text, rectText, format);
  pDC->SelectObject(previousFont);
}

void CDovoURLLinkButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient) {
  if (m_bOnGlass) {
    CDovoDrawManager(*pDC).DrawFocusRect(rectClient, RGB(0x7F, 0x7F, 0x7F));
    return;
  }
  pDC->DrawFocusRect(rectClient);
}

CSize CDovoURLLinkButton::SizeToContent(BOOL bVCenter, BOOL bHCenter) {
  // With an image the base class does the sizing, and the centring arguments are not used.
  if (m_sizeImage.cx != 0 || m_sizeImage.cy != 0) return CDovoButton::SizeToContent(FALSE);

  CClientDC dc(this);
  // The hovered link is drawn in this underlined font, so the size is taken with it even if the
  // resting font differs.
  CGdiObject* previousFont = dc.SelectObject(&dovoGlobalData.m_fontGuiUnderline);
  CString text;
  GetWindowText(text);
  CRect rectClient;
  GetClientRect(rectClient);
  CRect rectText = rectClient;
  dc.DrawText(text, rectText, DT_CALCRECT | DT_SINGLELINE);
  // Three pixels on each side: text of 80 by 16 gives a button of 86 by 22.
  rectText.InflateRect(3, 3);

  if (bVCenter || bHCenter) {
    CRect placed = rectClient;
    // SetWindowPos takes a child's position in its parent's client coordinates, so the rectangle
    // is mapped first. Example: in a 120 by 30 client, a size of 86 by 22 moves the button by 17
    // and 4.
    MapWindowPoints(GetParent(), placed);
    const int dx = bHCenter ? (rectClient.Width() - rectText.Width()) / 2 : 0;
    const int dy = bVCenter ? (rectClient.Height() - rectText.Height()) / 2 : 0;
    SetWindowPos(nullptr, placed.left + dx, placed.top + dy, rectText.Width(), rectText.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(nullptr, 0, 0, rectText.Width(), rectText.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  dc.SelectObject(previousFont);
  return rectText.Size();
}

/*
 * Shows a link on the ribbon, as underlined text or, in button mode, as a button with an icon, and
 * opens its target through the shell. Measuring and drawing use the same margins and padding, so
 * the text lands exactly in the space reserved for it. A copy takes over the link together with
 * the flag that decides which targets it may open.
 */
#include "ui/ribbon/CDovoRibbonHyperlink.h"

#include <oleacc.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"
#include "ui/ribbon/RibbonSharedIcons.h"

IMPLEMENT_DYNCREATE(CDovoRibbonHyperlink, CDovoRibbonButton)

namespace {

// What an untrusted link may name: pages and mail, never a program or a file.
BOOL IsWebOrMailTarget(const CString& link) {
  CString start = link.Left(8);
  start.MakeLower();
  return start.Left(7) == _T("http://") || start == _T("https://") || start.Left(7) == _T("mailto:");
}

}  // namespace

CDovoRibbonHyperlink::CDovoRibbonHyperlink(UINT nID, LPCTSTR lpszText, LPCTSTR lpszLink) {
  m_nID = nID;
  SetText(lpszText);
  SetLink(lpszLink);
}

BOOL CDovoRibbonHyperlink::OpenLink() {
  if (m_strLink.IsEmpty()) return FALSE;
  // With m_bTrusted set the prefix test is skipped and the shell gets the link whatever it names.
  if (!m_bTrusted && !IsWebOrMailTarget(m_strLink)) return FALSE;
  SHELLEXECUTEINFO info{};
  info.cbSize = sizeof(info);
  info.lpFile = m_strLink;
  info.nShow = SW_SHOWNORMAL;
  return s_pfnShellExecute(&info);
}

void CDovoRibbonHyperlink::SetLinkIcon() {
  // A copy measures and draws with its source's image, which may not have
  // been measured yet.
  if (auto* source = dynamic_cast<CDovoRibbonHyperlink*>(m_pOriginal)) source->SetLinkIcon();
  // An icon already set is kept; the shared one only fills a gap.
  if (m_hIcon == nullptr) m_hIcon = RibbonSharedIcons::Link();
}

BOOL CDovoRibbonHyperlink::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  // Set after the base class has filled the record, so that the link's role, action and state
  // replace the button's.
  data.m_elementRole = ROLE_SYSTEM_LINK;
  data.m_elementDefaultAction = _T("Jump");
  data.m_elementState = STATE_SYSTEM_LINKED;
  return TRUE;
}

CSize CDovoRibbonHyperlink::GetRegularSize(CDC* pDC) {
  SetLinkIcon();
  const CSize content =
      IsButtonMode() ? GetImageSize(RibbonImageSmall) : CDovoRibbonTextMeasure::GetTextExtent(pDC, GetDisplayText());
  // Text of 60 by 14 with margins of 3 and padding of 4 gives 70 by 24; GetLinkTextRect takes 5
  // off each side and gets 60 by 14 back.
  return CSize(content.cx + 2 * m_szMargin.cx + m_sizePadding.cx, content.cy + 2 * m_szMargin.cy + m_sizePadding.cy);
}

void CDovoRibbonHyperlink::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  if (const auto* link = dynamic_cast<const CDovoRibbonHyperlink*>(&src)) {
    m_strLink = link->m_strLink;
    m_bTrusted = link->m_bTrusted;
  }
}

CRect CDovoRibbonHyperlink::GetLinkTextRect() const {
  CRect rect = m_rect;
  rect.DeflateRect(m_sizePadding.cx / 2 + m_szMargin.cx, m_sizePadding.cy / 2 + m_szMargin.cy);
  return rect;
}

void CDovoRibbonHyperlink::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  if (IsButtonMode()) {
    // Repeated here because drawing may come before any measuring.
    SetLinkIcon();
    CDovoRibbonButton::OnDraw(pDC);
    return;
  }
  CFont* oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainUnderline);
  const COLORREF oldColour = pDC->SetTextColor(CDovoVisualManager::GetInstance()->GetRibbonHyperlinkTextColor(this));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  CRect rectText = GetLinkTextRect();
  pDC->DrawText(GetDisplayText(), rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldColour);
  pDC->SelectObject(oldFont);
  if (m_bIsFocused) {
    // One pixel out, so the dotted frame does not run through the letters.
    rectText.InflateRect(1, 1);
    pDC->DrawFocusRect(rectText);
  }
}

// The hand is set again on each move, after the base class has handled it, because the system may
// restore the window's own cursor as the mouse moves.
void CDovoRibbonHyperlink::OnMouseMove(CPoint point) {
  CDovoRibbonButton::OnMouseMove(point);
  ::SetCursor(dovoGlobalData.m_cursorHand);
}

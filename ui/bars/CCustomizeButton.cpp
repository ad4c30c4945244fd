/*
 * Keeps the chevron's settings in step with its bar and works out its size. Attaching to a parent
 * records the toolbar and whether a rebar holds it; OnCalculateSize then uses that toolbar to
 * decide whether the chevron takes room at all. GetGlyphSize serves both measuring and painting,
 * so the two agree.
 */
#include "ui/bars/CCustomizeButton.h"

#include <afxext.h>

#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CCustomizeButton, CDovoToolbarMenuButton)

namespace {

// "Toolbar Options": the chevron's tooltip and accessible name.
constexpr UINT kToolbarOptionsString = 17017;

}  // namespace

void CCustomizeButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarMenuButton::CopyFrom(source);
  const auto* chevron = dynamic_cast<const CCustomizeButton*>(&source);
  // Another kind of button has only the base part to give.
  if (chevron == nullptr) return;
  m_uiCustomizeCmdId = chevron->m_uiCustomizeCmdId;
  m_strCustomizeText = chevron->m_strCustomizeText;
  m_bIsEmpty = chevron->m_bIsEmpty;
  m_bExtendedLook = chevron->m_bExtendedLook;
  m_bMenuRightAlign = chevron->m_bMenuRightAlign;
}

void CCustomizeButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarMenuButton::OnChangeParentWnd(parent);
  m_pWndParentToolbar = dynamic_cast<CDovoToolBar*>(parent);
  m_bText = FALSE;
  m_bIsEmpty = FALSE;
  // The platform's rebar and the library's own both paint behind their bars.
  CWnd* holder = parent != nullptr && parent->GetSafeHwnd() != nullptr ? parent->GetParent() : nullptr;
  m_bOnRebar = dynamic_cast<CReBar*>(holder) != nullptr || dynamic_cast<CDovoReBar*>(holder) != nullptr;
}

void CCustomizeButton::OnCancelMode() {
  CDovoToolbarMenuButton::OnCancelMode();
  // With no reach past m_rect, there is nothing extra to redraw.
  if (m_sizeExtra == CSize(0, 0) || m_pWndParentToolbar == nullptr) return;
  if (m_pWndParentToolbar->GetSafeHwnd() == nullptr) return;
  CRect reach = m_rect;
  reach.InflateRect(m_sizeExtra);
  m_pWndParentToolbar->InvalidateRect(reach);
}

CSize CCustomizeButton::GetGlyphSize() {
  const CSize glyph = CDovoGlyphImages::Size();
  return CDovoToolBar::m_bLargeIcons ? CSize(2 * glyph.cx, 2 * glyph.cy) : glyph;
}

CSize CCustomizeButton::OnCalculateSize(CDC* /*pDC*/, const CSize& sizeDefault, BOOL bHorz) {
  if (m_bIsEmpty) return CSize(0, 0);
  // Loaded ahead of the floating check, so the text is there even on a floating bar.
  if (m_strText.IsEmpty()) m_strText.LoadString(kToolbarOptionsString);
  // A bar alone in a mini frame shows all its buttons.
  if (m_pWndParentToolbar != nullptr && !m_pWndParentToolbar->IsDocked()) return CSize(0, 0);
  const int margin = CDovoVisualManager::GetInstance()->GetCustomizeButtonMargin();
  const CSize glyph = GetGlyphSize();
  // With a 10 x 8 glyph and a margin of 2, the chevron is 14 wide on a horizontal bar and 12 high
  // on a vertical one.
  return bHorz ? CSize(glyph.cx + 2 * margin, sizeDefault.cy) : CSize(sizeDefault.cx, glyph.cy + 2 * margin);
}

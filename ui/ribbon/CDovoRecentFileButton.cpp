/*
 * Sizes, draws and handles the mouse for one recent file row, which is split into a command part
 * and, when pins are enabled, a pin part at the right. GetPinRect makes that split from m_rect for
 * drawing, hovering, pressing and releasing alike. OnMouseMove stores which part is lit, and
 * OnDraw and GetToolTipText read it back. A release on the pin flips the state and passes it to
 * the workspace, while one elsewhere goes to the base button.
 */
#include "ui/ribbon/CDovoRecentFileButton.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

IMPLEMENT_DYNCREATE(CDovoRecentFileButton, CDovoRibbonButton)

namespace {

constexpr int kRowExtraHeight = 7;
constexpr int kRowTextIndent = 7;
// Room for the pin beside its image.
constexpr int kPinExtraWidth = 8;

int PinAreaWidth() {
  CSize size(0, 0);
  CDovoVisualManager::GetInstance()->GetPinSize(size, nullptr);
  return size.cx + kPinExtraWidth;
}

}  // namespace

CRect CDovoRecentFileButton::GetPinRect() const {
  if (!m_bPinEnabled || m_rect.IsRectEmpty()) return CRect();
  return CRect(m_rect.right - PinAreaWidth(), m_rect.top, m_rect.right, m_rect.bottom);
}

// With text 100 pixels wide and a pin image 16 wide, the row is 100 + 2 * 7 + (16 + 8) = 138 wide.
CSize CDovoRecentFileButton::GetRegularSize(CDC* pDC) {
  int width = CDovoRibbonTextMeasure::GetTextExtent(pDC, GetDisplayText()).cx + 2 * kRowTextIndent;
  if (m_bPinEnabled) width += PinAreaWidth();
  return CSize(width, dovoGlobalData.m_textHeight + kRowExtraHeight);
}

void CDovoRecentFileButton::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  const CRect whole = m_rect;
  // GetPinRect and the drawing calls that receive this row work from m_rect, so it is shrunk in
  // place. It is put back at the end, and a return added in between would have to restore it too.
  m_rect.DeflateRect(1, 1);
  m_rectMenu = GetPinRect();
  m_rectCommand = m_rect;
  if (!m_rectMenu.IsRectEmpty()) m_rectCommand.right = m_rectMenu.left;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL highlighted = m_bIsFocused || m_bIsHighlighted;
  const BOOL commandLit = m_bIsCommandHighlighted;
  // A row lit by focus or by the menu shows its command part lit unless the pin is. This holds for
  // the drawing only: OnMouseMove compares against the flag, so its old value returns below.
  if (highlighted && !m_bIsMenuHighlighted) m_bIsCommandHighlighted = TRUE;
  COLORREF text = static_cast<COLORREF>(-1);
  if (m_bPinEnabled) {
    m_bDarkPin = TRUE;
    text = look->OnFillRibbonRecentFileButton(pDC, this, m_bDarkPin);
  } else {
    text = OnFillBackground(pDC);
  }
  // A fill result of -1 means no colour of its own. Either way oldText is the colour from before
  // the text was drawn.
  const COLORREF oldText = text != static_cast<COLORREF>(-1) ? pDC->SetTextColor(text) : pDC->GetTextColor();
  if (m_bIsDisabled) pDC->SetTextColor(look->GetRibbonButtonTextColor(TRUE));
  CRect rectText = m_rectCommand;
  rectText.DeflateRect(kRowTextIndent, 0);
  pDC->DrawText(m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  pDC->SetTextColor(oldText);
  if (!m_rectMenu.IsRectEmpty()) {
    look->OnDrawPin(pDC, m_rectMenu, m_bPinned, m_bDarkPin, FALSE, FALSE, m_bIsMenuHighlighted);
    look->OnDrawRibbonRecentFileButtonBorder(pDC, this);
  } else {
    OnDrawBorder(pDC);
  }
  m_bIsCommandHighlighted = commandLit;
  m_rect = whole;
}

void CDovoRecentFileButton::OnMouseMove(CPoint point) {
  if (!m_bPinEnabled) return;
  const CRect pin = GetPinRect();
  const BOOL overPin = pin.PtInRect(point);
  const BOOL overRow = m_rect.PtInRect(point) && !overPin;
  // Moves within the same part leave here, so the row is redrawn only when the lit part changes.
  if (overPin == m_bIsMenuHighlighted && overRow == m_bIsCommandHighlighted) return;
  m_bIsMenuHighlighted = overPin;
  m_bIsCommandHighlighted = overRow;
  Redraw();
}

void CDovoRecentFileButton::OnLButtonDown(CPoint point) {
  // Without a pin the rectangle is empty and contains no point, so the base button gets each
  // press.
  if (GetPinRect().PtInRect(point)) return;
  CDovoRibbonButton::OnLButtonDown(point);
}

void CDovoRecentFileButton::OnLButtonUp(CPoint point) {
  if (!GetPinRect().PtInRect(point)) {
    CDovoRibbonButton::OnLButtonUp(point);
    return;
  }
  m_bPinned = !m_bPinned;
  Redraw();
  // TRUE marks the path as a file, not a folder. Without a workspace only this row remembers the
  // pin.
  if (CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent()) workspace->PinPath(TRUE, GetPath(), m_bPinned);
}

CString CDovoRecentFileButton::GetToolTipText() const {
  if (!m_bPinEnabled || !m_bIsMenuHighlighted) return CDovoRibbonButton::GetToolTipText();
  CDovoLocalResource libraryResources;
  CString text;
  if (!text.LoadString(m_bPinned ? kUnpinToolTip : kPinToolTip)) text.Empty();
  return text;
}

BOOL CDovoRecentFileButton::NotifyCommand(BOOL bWithDelay) {
  if (GetID() != kOpenPinnedId) return CDovoRibbonButton::NotifyCommand(bWithDelay);
  CWinApp* app = AfxGetApp();
  if (app != nullptr) app->OpenDocumentFile(GetPath());
  return TRUE;
}

void CDovoRecentFileButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  if (const auto* row = dynamic_cast<const CDovoRecentFileButton*>(&src)) SetPin(row->m_bPinEnabled, row->m_bPinned);
}

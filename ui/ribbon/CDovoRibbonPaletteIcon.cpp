/*
 * Implements one cell of a gallery: an ordinary icon or one of the row up, row down and "more"
 * buttons, told apart by m_nIndex. A cell measures and draws itself but leaves images, tooltips
 * and the selection to m_pOwner. In a copy, m_pOriginal leads back to the icon it was made from,
 * and clicks and check box changes go through GetSourceIcon to reach that one. After an ordinary
 * click the gallery is updated first and the command is sent second.
 */
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

IMPLEMENT_DYNCREATE(CDovoRibbonPaletteIcon, CDovoRibbonButton)

namespace {

constexpr UINT kGlyphRowUp = 7;
constexpr UINT kGlyphRowDown = 0;
constexpr UINT kGlyphMore = 29;

}  // namespace

CDovoRibbonPaletteIcon::CDovoRibbonPaletteIcon(CDovoRibbonPaletteButton* pOwner, int nIndex)
    : m_nIndex(nIndex), m_nImageIndex(nIndex), m_pOwner(pOwner) {
  if (pOwner != nullptr) m_pParentCategory = pOwner->GetParentCategory();
}

// Gives the icon a copy was made from, or this icon itself when it has no original.
CDovoRibbonPaletteIcon* CDovoRibbonPaletteIcon::GetSourceIcon() {
  auto* source = dynamic_cast<CDovoRibbonPaletteIcon*>(m_pOriginal);
  return source != nullptr ? source : this;
}

CString CDovoRibbonPaletteIcon::GetToolTipText() const {
  return m_pOwner != nullptr ? m_pOwner->GetIconToolTip(this) : CString();
}

CString CDovoRibbonPaletteIcon::GetDescription() const {
  return m_pOwner != nullptr ? m_pOwner->GetIconDescription(this) : CString();
}

CSize CDovoRibbonPaletteIcon::GetRegularSize(CDC* pDC) {
  if (m_pOwner == nullptr) return CSize(0, 0);
  CSize size = m_pOwner->GetItemSize();
  // These are the same 4 pixels on each side that the grid in place leaves around a large icon.
  if (!m_pOwner->IsSmallIcons()) size += CSize(8, 8);
  if (!m_pOwner->m_bTextItems) return size;
  CSize text;
  if (!m_strDescription.IsEmpty()) {
    // The label is drawn bold only when a description follows, so it is measured in the same font.
    CFont* font = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
    const CSize label = CDovoRibbonTextMeasure::GetTextExtent(pDC, m_strText);
    pDC->SelectObject(font);
    const CSize description = CDovoRibbonTextMeasure::GetTextExtent(pDC, m_strDescription);
    text = CSize(std::max(label.cx, description.cx), label.cy + description.cy + m_szMargin.cy);
  } else {
    text = CDovoRibbonTextMeasure::GetTextExtent(pDC, m_strText);
    text.cy += 2 * m_szMargin.cy;
  }
  size.cx += text.cx + 2 * m_szMargin.cx;
  size.cy = std::max(size.cy, text.cy + 2 * m_szMargin.cy);
  return size;
}

void CDovoRibbonPaletteIcon::OnAfterChangeRect(CDC* pDC) {
  CDovoRibbonButton::OnAfterChangeRect(pDC);
  RecalcCheckRect();
}

void CDovoRibbonPaletteIcon::RecalcCheckRect() {
  m_rectCheck.SetRectEmpty();
  if (m_pOwner == nullptr || !m_pOwner->HasCheckBoxes() || IsSpecial()) return;
  const CSize box = CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize();
  // An icon too small for the box plus some room gets none: a 13 pixel box needs at least 30
  // pixels each way. The empty rectangle then also turns off clicks and the space key for it.
  if (m_rect.Width() < 2 * box.cx + 4 || m_rect.Height() < 2 * box.cy + 4) return;
  CRect inner = m_rect;
  inner.DeflateRect(5, 5);
  // 0 is top left, 1 bottom left, 2 top right and 3 bottom right.
  const int corner = m_pOwner->GetCheckBoxLocation();
  const BOOL right = corner >= 2;
  const BOOL bottom = corner == 1 || corner == 3;
  const int left = right ? inner.right - box.cx + 2 : inner.left - 2;
  const int top = bottom ? inner.bottom - box.cy : inner.top;
  m_rectCheck = CRect(CPoint(left, top), box);
}

void CDovoRibbonPaletteIcon::SetCheckBoxChecked(BOOL bChecked, BOOL bRedraw) {
  m_bIsCheckBoxChecked = bChecked;
  // The original keeps the state too, so a copy made from it later by CopyFrom starts out right.
  CDovoRibbonPaletteIcon* source = GetSourceIcon();
  if (source != this) source->m_bIsCheckBoxChecked = bChecked;
  if (bRedraw) Redraw();
}

BOOL CDovoRibbonPaletteIcon::IsAutoRepeatMode(int& /*nDelay*/) const {
  return m_nIndex == kRowUp || m_nIndex == kRowDown;
}

BOOL CDovoRibbonPaletteIcon::OnAutoRepeat() {
  // A row button held down at the first or last row does nothing more, because RepositionIcons has
  // disabled it.
  if (!m_bIsDisabled && m_pOwner != nullptr) m_pOwner->OnClickPaletteIcon(this);
  return TRUE;
}

void CDovoRibbonPaletteIcon::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  const auto* icon = dynamic_cast<const CDovoRibbonPaletteIcon*>(&src);
  if (icon == nullptr) return;
  m_nIndex = icon->m_nIndex;
  m_nImageIndex = icon->m_nImageIndex;
  m_pOwner = icon->m_pOwner;
  m_bIsChecked = icon->m_bIsChecked;
  m_bIsCheckBoxChecked = icon->m_bIsCheckBoxChecked;
}

// Adding an icon to the toolbar means adding its whole gallery, so the gallery's command stands
// for it.
UINT CDovoRibbonPaletteIcon::GetQATID() const { return m_pOwner != nullptr ? m_pOwner->GetID() : 0; }

BOOL CDovoRibbonPaletteIcon::OnAddToQAToolbar(CDovoRibbonQuickAccessToolbar& toolbar) {
  if (m_pOwner == nullptr) return FALSE;
  const CDovoBaseRibbonElement* gallery = m_pOwner;
  // In QAT mode the gallery with the same command is looked up in the ribbon and added instead; if
  // none is found, nothing is added.
  if (m_pOwner->IsQATMode()) {
    CDovoRibbonBar* ribbon = m_pOwner->GetTopLevelRibbonBar();
    gallery = ribbon != nullptr ? ribbon->FindByID(m_pOwner->GetID(), FALSE, TRUE, TRUE) : nullptr;
  }
  if (gallery == nullptr) return FALSE;
  toolbar.Add(*gallery);
  return TRUE;
}

BOOL CDovoRibbonPaletteIcon::HandlesHorizontalKeys() const {
  return m_pOwner == nullptr || !m_pOwner->IsLeftKeyPassedOn();
}

void CDovoRibbonPaletteIcon::OnLButtonDown(CPoint point) {
  CDovoRibbonButton::OnLButtonDown(point);
  if (m_nIndex != kMore || m_pOwner == nullptr) return;
  // The popup opens on the press, not on the release, so the pressed look is cleared before it
  // appears.
  m_bIsPressed = m_bIsHighlighted = FALSE;
  Redraw();
  m_pOwner->OnShowPopupMenu();
}

BOOL CDovoRibbonPaletteIcon::OnProcessKey(UINT nChar) {
  if (nChar != VK_SPACE || m_rectCheck.IsRectEmpty() || m_pOwner == nullptr) return FALSE;
  ToggleCheckBox();
  return TRUE;
}

void CDovoRibbonPaletteIcon::ToggleCheckBox() {
  const BOOL checked = !m_bIsCheckBoxChecked;
  SetCheckBoxChecked(checked, TRUE);
  // Every gallery with the command shows the same check boxes.
  m_pOwner->SetIconChecked(m_nIndex, checked);
  m_pOwner->OnCheckPaletteIcon(GetSourceIcon());
}

void CDovoRibbonPaletteIcon::OnClick(CPoint point) {
  if (m_pOwner == nullptr || !m_pOwner->OnBeforeIconClick(this, point)) return;
  CDovoRibbonPaletteIcon* source = GetSourceIcon();
  // A click on the check box toggles it and neither selects the icon nor sends the command; an
  // empty rectangle contains no point.
  if (m_rectCheck.PtInRect(point)) {
    ToggleCheckBox();
    return;
  }
  // The selection is set before the command goes out, so a handler that asks for GetSelectedItem
  // gets the new one. The gallery matches icons by pointer, hence the source.
  m_pOwner->OnClickPaletteIcon(source);
  // The side buttons scroll or open the popup and send no command.
  if (IsSpecial()) return;
  CDovoRibbonPanelMenuBar* menuBar = m_pParentMenu != nullptr ? m_pParentMenu : m_pOwner->GetParentMenuBar();
  if (menuBar == nullptr) {
    m_pOwner->NotifyCommand(FALSE);
    return;
  }
  if (m_pOwner->GetPaletteID() != 0) {
    m_pOwner->m_bNotifyPaletteID = TRUE;
    if (auto* original = dynamic_cast<CDovoRibbonPaletteButton*>(m_pOwner->GetOriginal())) {
      original->m_bNotifyPaletteID = TRUE;
    }
  }
  m_pOwner->m_bIsFocused = FALSE;
  m_pOwner->OnSetFocus(FALSE);
  menuBar->OnClickButton(m_pOwner, point);
}

void CDovoRibbonPaletteIcon::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty() || m_pOwner == nullptr) return;
  if (IsSpecial()) {
    DrawSideButton(pDC);
  } else {
    DrawItem(pDC);
  }
}

void CDovoRibbonPaletteIcon::DrawSideButton(CDC* pDC) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawRibbonPaletteButton(pDC, this);
  CRect rect = m_rect;
  UINT glyph = kGlyphRowDown;
  if (m_nIndex == kRowUp) glyph = kGlyphRowUp;
  if (m_nIndex == kMore) {
    glyph = kGlyphMore;
    // The "more" glyph sits at the top of a taller button.
    rect.bottom = std::min(rect.bottom, rect.top + rect.Width() + 2);
  }
  look->OnDrawRibbonPaletteButtonIcon(pDC, this, glyph, rect);
}

void CDovoRibbonPaletteIcon::DrawItem(CDC* pDC) {
  const BOOL galleryDisabled = m_pOwner->IsDisabled();
  if (galleryDisabled && !m_pOwner->IsDrawDisabledItems()) return;
  const BOOL buttonLook = m_pOwner->IsDefaultButtonStyle() || !m_pOwner->IsOwnerDraw();
  COLORREF text = static_cast<COLORREF>(-1);
  if (buttonLook) {
    // A disabled gallery shows no selection.
    const BOOL checked = m_bIsChecked;
    // OnFillBackground sees the icon unchecked for this one call; the real state is put back right
    // after, so the selection survives being disabled.
    if (galleryDisabled) m_bIsChecked = FALSE;
    text = OnFillBackground(pDC);
    m_bIsChecked = checked;
  }
  CRect rect = m_rect;
  // A box beside the icon keeps its own strip, on the side where RecalcCheckRect puts it: right
  // for locations 2 and 3, left for 0 and 1.
  if (m_pOwner->HasCheckBoxes() && !m_pOwner->IsCheckBoxOverIcon()) {
    const int box = CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize().cx;
    if (m_pOwner->GetCheckBoxLocation() >= 2) {
      rect.right -= box;
    } else {
      rect.left += box;
    }
  }
  m_pOwner->DrawIcon(pDC, rect, m_nImageIndex, this, text);
  if (!m_rectCheck.IsRectEmpty()) {
    CDovoVisualManager::GetInstance()->OnDrawCheckBox(pDC, m_rectCheck, m_bIsCheckBoxChecked ? 1 : 0, FALSE, FALSE,
                                                      !galleryDisabled);
  }
  if (buttonLook) OnDrawBorder(pDC);
}

void CDovoRibbonPaletteIcon::OnHighlight(BOOL bHighlight) {
  if (IsSpecial() || m_pOwner == nullptr) return;
  if (bHighlight) {
    m_pOwner->NotifyHighlightListItem(m_nIndex);
  } else if (!IsCursorOverAnotherItem()) {
    // Off the items altogether: the frame hears that none is highlighted.
    m_pOwner->NotifyHighlightListItem(-1);
  }
}

// Decides by the cursor's position, hit testing the popup's panel or the gallery in place. Over a
// neighbouring item the -1 is held back, as that item reports its own index when highlighted.
BOOL CDovoRibbonPaletteIcon::IsCursorOverAnotherItem() const {
  CWnd* window = m_pParentMenu != nullptr ? m_pParentMenu : m_pOwner->GetParentWnd();
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return FALSE;
  CPoint cursor;
  CDovoRibbonPanelMenuBar::m_pfnGetCursorPos(&cursor);
  window->ScreenToClient(&cursor);
  CDovoBaseRibbonElement* hit = nullptr;
  if (m_pParentMenu == nullptr) {
    hit = m_pOwner->HitTest(cursor);
  } else if (CDovoRibbonPanel* panel = m_pParentMenu->GetPanel()) {
    hit = panel->HitTest(cursor, FALSE);
  }
  const auto* item = dynamic_cast<const CDovoRibbonPaletteIcon*>(hit);
  return item != nullptr && item != this && !item->IsSpecial();
}

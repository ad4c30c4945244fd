/*
 * Runs a drop-down list of undoable actions in which the highlighted row decides how many of them
 * one click undoes. The owner fills the list through AddUndoAction, and opening the popup measures
 * the rows if needed and clears the count. As the highlight moves, NotifyHighlightListItem turns
 * the row index into the count and the label text, and DrawIcon marks the rows the count covers.
 * The count in m_nActionNumber outlives the popup, because the command handler still has to read
 * it.
 */
#include "ui/ribbon/CDovoRibbonUndoButton.h"

#include <algorithm>
#include <memory>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

IMPLEMENT_DYNCREATE(CDovoRibbonUndoLabel, CDovoRibbonButton)
IMPLEMENT_DYNCREATE(CDovoRibbonUndoButton, CDovoRibbonPaletteButton)

namespace {

constexpr UINT kCancelText = 17101;
constexpr UINT kUndoActionsFormat = 17102;
constexpr UINT kUndoOneAction = 17103;
// Room around a row's and the label's text.
constexpr int kTextInset = 5;

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void DrawInsetText(CDC* pDC, const CString& text, CRect rect) {
  rect.DeflateRect(kTextInset, 0);
  pDC->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER);
}

}  // namespace

void CDovoRibbonUndoLabel::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  DrawInsetText(pDC, m_strText, m_rect);
}

CDovoRibbonUndoButton::CDovoRibbonUndoButton() { Initialize(); }

CDovoRibbonUndoButton::CDovoRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex)
    : CDovoRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, CSize(0, 0), 0) {
  Initialize();
}

void CDovoRibbonUndoButton::Initialize() {
  // The texts are loaded first because the label item below is built from m_strCancel.
  m_strCancel = LoadText(kCancelText);
  m_strUndoFormat = LoadText(kUndoActionsFormat);
  m_strUndoOne = LoadText(kUndoOneAction);
  m_strLabel = m_strCancel;
  m_bIsButtonMode = TRUE;
  m_bIsOwnerDraw = TRUE;
  // One icon in a row makes the palette a list, so an icon's index is also the action's index in
  // m_lstActions.
  m_nIconsInRow = 1;
  m_bIsDefaultCommand = TRUE;
  // The label's constructor gives it command ID 0, the ID FindLabel looks for in the popup.
  AddSubItem(std::make_unique<CDovoRibbonUndoLabel>(m_strCancel));
}

void CDovoRibbonUndoButton::AddUndoAction(LPCTSTR lpszLabel) {
  m_lstActions.emplace_back(lpszLabel != nullptr ? lpszLabel : _T(""));
  m_nIcons = GetActionCount();
  // A zero size marks the rows as unmeasured: the new text may be wider than the rest, so the next
  // opening measures again.
  m_sizeIcon = CSize(0, 0);
}

void CDovoRibbonUndoButton::CleanUpUndoList() {
  m_lstActions.clear();
  m_nIcons = 0;
  m_sizeIcon = CSize(0, 0);
  RemoveAllIcons();
}

void CDovoRibbonUndoButton::MeasureRows() {
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  // Without a ribbon window there is no font to measure with; the size stays zero and the next
  // opening tries again.
  if (ribbon == nullptr || ribbon->GetSafeHwnd() == nullptr) return;
  CClientDC dc(ribbon);
  CFont* oldFont = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(ribbon->SendMessage(WM_GETFONT))));
  CSize size(0, 0);
  for (const CString& action : m_lstActions) {
    const CSize extent = CDovoRibbonTextMeasure::GetTextExtent(&dc, action);
    size.cx = std::max(size.cx, extent.cx);
    size.cy = std::max(size.cy, extent.cy);
  }
  // The label's texts count towards the width too; the format is measured as it stands, before a
  // number is filled in.
  for (const CString* label : {&m_strCancel, &m_strUndoOne, &m_strUndoFormat}) {
    size.cx = std::max(size.cx, CDovoRibbonTextMeasure::GetTextExtent(&dc, *label).cx);
  }
  dc.SelectObject(oldFont);
  // The 10 is kTextInset on both sides: a widest text of 120 gives rows of 130, and DrawInsetText
  // takes 5 off each side again.
  m_sizeIcon = CSize(size.cx + 10, size.cy);
}

BOOL CDovoRibbonUndoButton::OnShowPopupMenu() {
  // Asked before any state changes, so a refusal leaves the last count and label as they were.
  if (!CDovoBaseRibbonElement::OnShowPopupMenu()) return FALSE;
  m_bSmallIcons = FALSE;
  if (m_sizeIcon == CSize(0, 0)) MeasureRows();
  // A count left from the previous opening would draw rows as highlighted before the user points
  // at one.
  m_nActionNumber = -1;
  m_strLabel = m_strCancel;
  if (CDovoBaseRibbonElement* label = FindLabel()) label->SetText(m_strLabel);
  return CDovoRibbonPaletteButton::OnShowPopupMenu();
}

CDovoBaseRibbonElement* CDovoRibbonUndoButton::FindLabel() const {
  auto* menu = dynamic_cast<CDovoRibbonPanelMenu*>(m_pPopupMenu);
  if (menu != nullptr && menu->GetRibbonBar()->GetPanel() != nullptr) {
    if (CDovoBaseRibbonElement* label = menu->GetRibbonBar()->GetPanel()->FindByID(0, TRUE)) return label;
  }
  // With no popup label to be found, the element's own one is picked by its type.
  for (const auto& item : m_arSubItems) {
    if (dynamic_cast<CDovoRibbonUndoLabel*>(item.get()) != nullptr) return item.get();
  }
  return nullptr;
}

LRESULT CDovoRibbonUndoButton::NotifyHighlightListItem(int nIndex) {
  // The list closing leaves the count chosen for the command's handler.
  if (nIndex < 0 && m_pPopupMenu == nullptr) return CDovoRibbonPaletteButton::NotifyHighlightListItem(nIndex);
  // Row 0 is the latest action, so index 2 gives a count of 3; index -1 with the popup still open
  // gives 0 and the cancel text.
  m_nActionNumber = nIndex + 1;
  if (m_nActionNumber == 1) {
    m_strLabel = m_strUndoOne;
  } else if (m_nActionNumber > 1) {
    m_strLabel.Format(m_strUndoFormat, m_nActionNumber);
  } else {
    m_strLabel = m_strCancel;
  }
  if (CDovoBaseRibbonElement* label = FindLabel()) {
    label->SetText(m_strLabel);
    label->Redraw();
  }
  auto* menu = dynamic_cast<CDovoRibbonPanelMenu*>(m_pPopupMenu);
  if (menu != nullptr && menu->GetSafeHwnd() != nullptr) {
    // A move of the highlight can change several rows at once, so the whole popup is redrawn, not
    // one row.
    menu->RedrawWindow();
  } else {
    for (CDovoBaseRibbonElement* icon : m_arIcons) icon->Redraw();
  }
  return CDovoRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

void CDovoRibbonUndoButton::OnClick(CPoint point) {
  // Set before the base class handles the click, so that a command sent from there reads as a
  // single step.
  m_nActionNumber = -1;
  CDovoRibbonPaletteButton::OnClick(point);
}

BOOL CDovoRibbonUndoButton::OnClickPaletteSubItem(CDovoRibbonButton* pButton, CDovoRibbonPanelMenuBar* /*pMenuBar*/) {
  // A click on the label just closes the list and counts as handled; FALSE reports other buttons
  // as not handled here.
  if (dynamic_cast<CDovoRibbonUndoLabel*>(pButton) == nullptr) return FALSE;
  ClosePopupMenu();
  return TRUE;
}

void CDovoRibbonUndoButton::DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* pIcon,
                                     COLORREF clrText) {
  if (pIcon == nullptr || nIconIndex < 0 || nIconIndex >= GetActionCount()) return;
  const BOOL checked = pIcon->m_bIsChecked;
  const BOOL highlighted = pIcon->m_bIsHighlighted;
  pIcon->m_bIsChecked = FALSE;
  // With a count of 3, rows 0 to 2 draw as highlighted. The icon's flags are borrowed for the fill
  // and the border and put back at the end.
  pIcon->m_bIsHighlighted = nIconIndex < m_nActionNumber;
  pIcon->OnFillBackground(pDC);
  // A colour of -1 keeps the DC's current one; either way oldColour holds what is restored after
  // the text.
  const COLORREF oldColour = clrText != static_cast<COLORREF>(-1) ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
  DrawInsetText(pDC, m_lstActions[nIconIndex], rectIcon);
  pDC->SetTextColor(oldColour);
  pIcon->OnDrawBorder(pDC);
  pIcon->m_bIsChecked = checked;
  pIcon->m_bIsHighlighted = highlighted;
}

void CDovoRibbonUndoButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonPaletteButton::CopyFrom(src);
  const auto* undo = dynamic_cast<const CDovoRibbonUndoButton*>(&src);
  // A source of another kind has no actions to give, so this button's own list and count stay.
  if (undo == nullptr) return;
  m_nActionNumber = undo->m_nActionNumber;
  m_lstActions = undo->m_lstActions;
  m_nIcons = undo->m_nIcons;
  m_sizeIcon = undo->m_sizeIcon;
}

/*
 * Copies ribbon elements, enters them in the customization list and tree, draws their list rows
 * and collects them for searches. Copies start from a new object of the same class filled by
 * CopyFrom, and the caller adjusts the links to group and original afterwards. The list and the
 * tree store raw element pointers in their rows, and both refuse commands that IsUnlistedCommand
 * filters out. The search methods append to the caller's container and leave what it already
 * holds.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonCustomElement.h"

namespace {

BOOL IsNoCommand(UINT nID) { return nID == 0 || nID == static_cast<UINT>(-1); }

// Commands the customization never lists: recent files, forbidden
// commands and the user tools.
BOOL IsUnlistedCommand(UINT nID) {
  // The range covers sixteen ids, 0xE110 to 0xE11F with both ends included.
  if (IsNoCommand(nID) || (nID >= 0xE110 && nID <= 0xE11F) || !CDovoToolBar::IsCommandPermitted(nID)) return TRUE;
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  // Without a tools manager no id counts as a user tool, so the answer is FALSE.
  return tools != nullptr &&
         (nID == tools->GetToolsEntryCmd() || (nID >= tools->GetFirstToolCmd() && nID <= tools->GetLastToolCmd()));
}

// A new object of the element's own class; null for a class that cannot be made at run time.
CDovoBaseRibbonElement* NewOfSameClass(const CDovoBaseRibbonElement& element) {
  CRuntimeClass* runtimeClass = element.GetRuntimeClass();
  // The check makes the downcast below valid. CreateObject itself returns null for a class without
  // dynamic creation, so callers test the result, which they then own.
  if (runtimeClass == nullptr || !runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CDovoBaseRibbonElement))) return nullptr;
  return static_cast<CDovoBaseRibbonElement*>(runtimeClass->CreateObject());
}

// The rows of the customization tree hold ribbon objects, all of them CObjects.
UINT CommandOfRow(const CDovoGridRow* row) {
  // Row data must have been stored as a CObject pointer, as AddToTree does; any other pointer type
  // could give a wrong address here. Rows that hold something other than an element, or nothing,
  // yield 0.
  auto* object = reinterpret_cast<CObject*>(row->GetData());
  const auto* element = dynamic_cast<const CDovoBaseRibbonElement*>(object);
  return element != nullptr ? element->GetID() : 0;
}

// Looks at one level only, so the same command may still appear under different parents. A null
// parentRow stands for the top level, whose rows are found by scanning the whole grid for rows
// without a parent.
BOOL SiblingHoldsCommand(const CDovoGridCtrl& grid, const CDovoGridRow* parentRow, UINT id) {
  if (parentRow != nullptr) {
    CList<CDovoGridRow*, CDovoGridRow*> rows;
    parentRow->GetSubItems(rows);
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
      if (CommandOfRow(rows.GetNext(pos)) == id) return TRUE;
    }
    return FALSE;
  }
  for (int i = 0; i < grid.GetRowCount(); ++i) {
    const CDovoGridRow* row = grid.GetRow(i);
    if (row != nullptr && row->GetParent() == nullptr && CommandOfRow(row) == id) return TRUE;
  }
  return FALSE;
}

}  // namespace

// Takes over what describes the element, not its momentary state: the rectangle, the pressed and
// highlighted flags, the popup, the parent menu and m_pOriginal stay as they are. Category, group
// and notify window are copied as pointers, so both elements refer to the same objects.
void CDovoBaseRibbonElement::CopyFrom(const CDovoBaseRibbonElement& src) {
  m_nID = src.m_nID;
  m_dwData = src.m_dwData;
  m_sizePadding = src.m_sizePadding;
  m_bIsCustom = src.m_bIsCustom;
  m_nCustomImageIndex = src.m_nCustomImageIndex;
  m_bIsNew = src.m_bIsNew;
  m_bTextAlwaysOnRight = src.m_bTextAlwaysOnRight;
  m_bIsOnPaletteTop = src.m_bIsOnPaletteTop;
  m_strText = src.m_strText;
  m_strKeys = src.m_strKeys;
  m_strMenuKeys = src.m_strMenuKeys;
  m_pParentCategory = src.m_pParentCategory;
  m_pParentGroup = src.m_pParentGroup;
  m_strToolTip = src.m_strToolTip;
  m_strDescription = src.m_strDescription;
  m_bQuickAccessMode = src.m_bQuickAccessMode;
  m_bIsVisible = src.m_bIsVisible;
  m_bIsMenuMode = src.m_bIsMenuMode;
  m_bIsRadio = src.m_bIsRadio;
  m_bIsAlwaysLarge = src.m_bIsAlwaysLarge;
  m_bIsCommandButtonMode = src.m_bIsCommandButtonMode;
  m_pNotifyWnd = src.m_pNotifyWnd;
  // The window list's items are checked when made, not by the update.
  if (m_nID > 0xFEFF) m_bIsChecked = src.m_bIsChecked;
}

// Fills only fields that are still zero or empty, so values already set win. The category and
// group are the exception and are replaced in any case.
void CDovoBaseRibbonElement::CopyMissingFrom(const CDovoBaseRibbonElement& src) {
  if (m_nID == 0) m_nID = src.m_nID;
  if (m_dwData == 0) m_dwData = src.m_dwData;
  if (m_strText.IsEmpty()) m_strText = src.m_strText;
  if (m_strKeys.IsEmpty()) m_strKeys = src.m_strKeys;
  if (m_strToolTip.IsEmpty()) m_strToolTip = src.m_strToolTip;
  if (m_strDescription.IsEmpty()) m_strDescription = src.m_strDescription;
  m_pParentCategory = src.m_pParentCategory;
  m_pParentGroup = src.m_pParentGroup;
}

void CDovoBaseRibbonElement::SetOriginal(CDovoBaseRibbonElement* pOriginal) {
  while (pOriginal != nullptr && pOriginal->m_pOriginal != nullptr) pOriginal = pOriginal->m_pOriginal;
  // The loop above has walked to the end of the chain: if A is set to B and B is itself a copy of
  // C, A stores C. Null removes the link.
  m_pOriginal = pOriginal;
}

CDovoBaseRibbonElement* CDovoBaseRibbonElement::CreateQATCopy() {
  CDovoBaseRibbonElement* copy = NewOfSameClass(*this);
  if (copy == nullptr) return nullptr;
  copy->CopyFrom(*this);
  // A copy of a copy points at the first original, not at the copy in between, so NotifyCommand
  // reaches the real element directly.
  copy->m_pOriginal = m_pOriginal != nullptr ? m_pOriginal : this;
  copy->m_bQuickAccessMode = TRUE;
  return copy;
}

// Unlike a quick access copy, this one gets no link to an original and therefore sends its command
// itself. It also leaves the source's group and menu mode behind.
CDovoBaseRibbonElement* CDovoBaseRibbonElement::CreateCustomCopy() {
  CDovoBaseRibbonElement* copy = NewOfSameClass(*this);
  if (copy == nullptr) return nullptr;
  copy->CopyFrom(*this);
  copy->m_pParentGroup = nullptr;
  copy->m_bIsMenuMode = FALSE;
  // Text and tooltip stand in for each other: with no text and the tooltip "Paste" the text
  // becomes "Paste", and the reverse holds for a missing tooltip.
  if (copy->m_strText.IsEmpty()) copy->SetText(copy->m_strToolTip);
  if (copy->m_strToolTip.IsEmpty()) copy->m_strToolTip = m_strText;
  return copy;
}

void CDovoBaseRibbonElement::ApplyCustomElement(const CDovoRibbonCustomElement& item) {
  SetText(item.m_strName);
  m_nCustomImageIndex = item.m_nCustomIcon;
}

int CDovoBaseRibbonElement::AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL /*bDeep*/) {
  if (pWndListBox == nullptr || pWndListBox->GetSafeHwnd() == nullptr || IsUnlistedCommand(m_nID)) return -1;
  if (const CDovoBaseRibbonElement* listed = pWndListBox->FindListedCommand(m_nID)) {
    // A command already listed is added again only if the listed element has a menu and the box
    // does not insist on unique commands.
    if (!listed->HasMenu() || pWndListBox->IsUniqueCommands()) return -1;
  }
  // Must come before the label is chosen, because the tooltip is preferred over the text.
  UpdateTooltipInfo();
  const CString label = StripMnemonics(m_strToolTip.IsEmpty() ? m_strText : m_strToolTip);
  const int index = pWndListBox->AddString(label);
  // The row keeps a bare pointer, so the element has to outlive it. A negative index means the
  // string was not added, and no data is set.
  if (index >= 0) pWndListBox->SetItemData(index, reinterpret_cast<DWORD_PTR>(this));
  return index;
}

CDovoGridRow* CDovoBaseRibbonElement::AddToTree(CDovoGridCtrl* pGrid, CDovoGridRow* pParentRow) {
  if (pGrid == nullptr || IsSeparator() || IsUnlistedCommand(m_nID)) return nullptr;
  if (SiblingHoldsCommand(*pGrid, pParentRow, m_nID)) return nullptr;
  CDovoGridRow* row = pGrid->CreateRow(pGrid->GetColumnCount());
  // The cast to CObject comes first because CommandOfRow reads the value back as exactly that
  // type.
  row->SetData(reinterpret_cast<DWORD_PTR>(static_cast<CObject*>(this)));
  UpdateTooltipInfo();
  const COleVariant label(StripMnemonics(m_strToolTip.IsEmpty() ? m_strText : m_strToolTip));
  if (CDovoGridItem* item = row->GetItem(0)) item->SetValue(label, FALSE);
  if (pParentRow != nullptr) {
    pParentRow->AddSubItem(row, FALSE);
  } else {
    pGrid->AddRow(row, FALSE);
  }
  return row;
}

void CDovoBaseRibbonElement::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                          BOOL /*bHighlighted*/) {
  const BOOL wasDisabled = m_bIsDisabled;
  // DrawImage and the other calls see the list's grey state as the disabled state. The real value
  // is put back at the end, so no return may be added in between.
  m_bIsDisabled = m_bIsListGrey;
  CRect column = rect;
  column.right = column.left + nTextOffset;
  const CSize image = GetImageSize(RibbonImageSmall);
  if (image != CSize(0, 0)) {
    // Centres the image in the column left of the text: a 16-pixel image in a 24-pixel column
    // starts 4 pixels in.
    const CPoint corner(column.left + (column.Width() - image.cx) / 2, column.top + (column.Height() - image.cy) / 2);
    DrawImage(pDC, RibbonImageSmall, CRect(corner, image));
  } else if (m_bDrawDefaultIcon) {
    CDovoVisualManager::GetInstance()->OnDrawDefaultRibbonImage(pDC, column, FALSE, FALSE, FALSE);
  }
  DrawListRowText(pDC, strText, nTextOffset, rect);
  m_bIsDisabled = wasDisabled;
}

void CDovoBaseRibbonElement::DrawListRowText(CDC* pDC, const CString& strText, int nTextOffset, CRect rect) {
  rect.left += nTextOffset;
  // Leaves 3 pixels free on each side: a row from 0 to 200 with offset 24 has its text between 27
  // and 197. DT_NOPREFIX draws an ampersand as it stands.
  rect.DeflateRect(3, 0);
  pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CDovoBaseRibbonElement::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) {
  if (m_nID == uiCmdID) arElements.push_back(this);
}

void CDovoBaseRibbonElement::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) {
  // An empty rectangle is what marks an element as not shown; the tab stop methods below go by the
  // same rule.
  if (!m_rect.IsRectEmpty()) arElements.push_back(this);
}

void CDovoBaseRibbonElement::GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                                               DWORD /*dwFlags*/) {
  if (IsNoCommand(m_nID) || lpszName == nullptr) return;
  CString wanted = lpszName;
  wanted.MakeUpper();
  CString text = m_strText;
  text.MakeUpper();
  CString tip = m_strToolTip;
  tip.MakeUpper();
  // Matches any part of the text or tooltip regardless of case, so "past" finds "Paste". The
  // element is added once even if both match.
  if (text.Find(wanted) >= 0 || tip.Find(wanted) >= 0) arElements.push_back(this);
}

void CDovoBaseRibbonElement::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
  // The search keeps each id in the list once, even when several elements share a command.
  if (!IsNoCommand(m_nID) && lstItems.Find(m_nID) == nullptr) lstItems.AddTail(m_nID);
}

CDovoBaseRibbonElement* CDovoBaseRibbonElement::GetFirstTabStop() {
  return IsTabStop() && !m_rect.IsRectEmpty() ? this : nullptr;
}

CDovoBaseRibbonElement* CDovoBaseRibbonElement::GetLastTabStop() {
  return IsTabStop() && !m_rect.IsRectEmpty() ? this : nullptr;
}

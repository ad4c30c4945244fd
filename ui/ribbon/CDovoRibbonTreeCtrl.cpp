/*
 * Shows a ribbon in a grid, either as a tree of categories, panels and elements (FillTree) or as a
 * sorted list of elements (FillFlat). Rows refer to ribbon objects through their data, and
 * CategoryOf, PanelOf and ElementOf recover the object or give null for another kind. When
 * customization data is present it has the first say on names, order and hidden state; otherwise
 * the ribbon's own values apply. The neighbour and group queries read the same rows, so they
 * answer for what the tree shows, not for the ribbon.
 */
#include "ui/ribbon/CDovoRibbonTreeCtrl.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridFindOptions.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonCustomizeRibbonPage.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/RibbonUnscaledImages.h"

namespace {

// Appended to the names of the tabs and groups the user made.
constexpr LPCTSTR kCustomSuffix = _T(" (Custom)");

CObject* ObjectOf(const CDovoGridRow* row) {
  return row != nullptr ? reinterpret_cast<CObject*>(row->GetData()) : nullptr;
}

// The argument is converted to CObject* before it becomes a number, and ObjectOf reads it back as
// exactly that type. Storing a derived pointer directly could give another address when the class
// has several bases.
DWORD_PTR DataOf(CObject* object) { return reinterpret_cast<DWORD_PTR>(object); }

CString NonEmpty(const CString& name) { return name.IsEmpty() ? CString(_T(" ")) : name; }

}  // namespace

IMPLEMENT_DYNAMIC(CDovoRibbonTreeCtrl, CDovoGridCtrl)

BEGIN_MESSAGE_MAP(CDovoRibbonTreeCtrl, CDovoGridCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CHAR()
ON_WM_RBUTTONUP()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CDovoRibbonTreeCtrl::CDovoRibbonTreeCtrl(CDovoRibbonCustomizationData* pCustomizationData, CDovoRibbonBar* pRibbonBar,
                                         BOOL bShowHidden)
    : m_pCustomizationData(pCustomizationData), m_pRibbonBar(pRibbonBar), m_bShowHidden(bShowHidden) {
  // Names are changed through the customization's dialogs, never typed into the tree.
  SetReadOnly(TRUE);
}

CDovoRibbonCategory* CDovoRibbonTreeCtrl::CategoryOf(const CDovoGridRow* pRow) {
  return dynamic_cast<CDovoRibbonCategory*>(ObjectOf(pRow));
}

CDovoRibbonPanel* CDovoRibbonTreeCtrl::PanelOf(const CDovoGridRow* pRow) {
  return dynamic_cast<CDovoRibbonPanel*>(ObjectOf(pRow));
}

CDovoBaseRibbonElement* CDovoRibbonTreeCtrl::ElementOf(const CDovoGridRow* pRow) {
  return dynamic_cast<CDovoBaseRibbonElement*>(ObjectOf(pRow));
}

UINT CDovoRibbonTreeCtrl::GetContextID(const CDovoRibbonCategory& category) const {
  return m_pCustomizationData != nullptr ? m_pCustomizationData->GetCategoryContextID(category)
                                         : category.m_uiContextID;
}

BOOL CDovoRibbonTreeCtrl::KeepsCategory(const CDovoRibbonCategory& category, int nKind) const {
  const UINT context = GetContextID(category);
  // Context 0 stands for the main tabs: kMainTabs keeps only those, kToolTabs only the others, and
  // a different kind lets both through.
  if (context == 0 ? nKind == kToolTabs : nKind == kMainTabs) return FALSE;
  if (category.m_bIsCustom && m_pCustomizationData == nullptr) return FALSE;
  if (category.m_bIsPrintPreview || category.m_bPendingDelete) return FALSE;
  // A main tab that is not visible needs m_bShowHidden, whereas a context tab is kept even while
  // it is not visible.
  return category.IsVisible() || context != 0 || m_bShowHidden;
}

void CDovoRibbonTreeCtrl::FillTree(int nKind, LPCTSTR lpszMainTabsCaption) {
  RemoveAll();
  // A sort column left behind by FillFlat would override the order in which the categories are
  // added here.
  RemoveSortColumn(0);
  m_bFlatMode = FALSE;
  if (m_pRibbonBar == nullptr) return;

  std::vector<CDovoRibbonCategory*> categories;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    categories.push_back(m_pRibbonBar->GetCategory(index));
  }
  if (m_pCustomizationData != nullptr) {
    std::vector<CDovoRibbonCategory*> ordered;
    m_pCustomizationData->GetOrderedCategories(categories, ordered);
    categories.swap(ordered);
  }

  BOOL first = TRUE;
  UINT previousContext = 0;
  for (CDovoRibbonCategory* category : categories) {
    if (category == nullptr || !KeepsCategory(*category, nKind)) continue;
    const UINT context = GetContextID(*category);
    // A caption opens each run of equal contexts: 0, 0, 5, 5 gives two captions, but 0, 5, 0 gives
    // three. The first flag is needed because a run that starts with context 0 equals the initial
    // previousContext.
    if (first || context != previousContext) {
      CString caption = lpszMainTabsCaption != nullptr ? lpszMainTabsCaption : _T("");
      // A context whose name is not found gets an empty caption, so that its tabs do not appear
      // under the main tabs' caption.
      if (context != 0 && !m_pRibbonBar->GetContextName(context, caption)) caption.Empty();
      AddCaptionRow(caption, FALSE);
    }
    first = FALSE;
    previousContext = context;
    AddCategory(category);
  }
  AdjustLayout();
}

void CDovoRibbonTreeCtrl::FillFlat(const std::vector<CDovoBaseRibbonElement*>& arElements) {
  m_bFlatMode = TRUE;
  RemoveAll();
  RemoveSortColumn(0);
  for (CDovoBaseRibbonElement* element : arElements) {
    if (element == nullptr) continue;
    CDovoGridRow* row = element->AddToTree(this, nullptr);
    if (row != nullptr && row->IsGroup()) row->Expand(FALSE);
  }
  // Sorting is switched on once the rows are in; the order of arElements therefore does not decide
  // the order shown.
  SetSortColumn(0, TRUE, FALSE);
  AdjustLayout();
}

// A name from the customization data wins over the category's own. A custom category called Tools
// is shown as "Tools (Custom)"; the suffix keeps such a name from being empty, so only the other
// branch needs NonEmpty.
CString CDovoRibbonTreeCtrl::CategoryName(const CDovoRibbonCategory& category) const {
  CString name;
  if (m_pCustomizationData == nullptr || !m_pCustomizationData->GetCategoryName(category, name)) {
    name = category.GetName();
  }
  if (category.m_bIsCustom) return name + kCustomSuffix;
  return NonEmpty(name);
}

CString CDovoRibbonTreeCtrl::PanelName(const CDovoRibbonPanel& panel) const {
  CString name;
  if (m_pCustomizationData == nullptr || !m_pCustomizationData->GetPanelName(panel, name)) name = panel.GetName();
  if (panel.m_bIsUserCreated) return name + kCustomSuffix;
  return NonEmpty(name);
}

void CDovoRibbonTreeCtrl::AddCategory(CDovoRibbonCategory* pCategory) {
  if (pCategory == nullptr) return;
  CDovoGridRow* row = CreateRow(GetColumnCount());
  row->AllowSubItems();
  row->SetData(DataOf(pCategory));
  const CString name = CategoryName(*pCategory);
  if (m_pCustomizationData != nullptr) {
    // The check item takes the place of the cell the row was created with, so the name has to be
    // set on the new item. A ticked box means that the category is not hidden.
    auto* check = new CDovoGridCheckItem(!m_pCustomizationData->IsCategoryHidden(*pCategory));
    check->SetText(name);
    row->ReplaceItem(0, check, FALSE, FALSE);
  } else if (CDovoGridItem* item = row->GetItem(0)) {
    item->SetValue(COleVariant(name), FALSE);
  }
  AddRow(row, FALSE);

  std::vector<CDovoRibbonPanel*> panels;
  for (int index = 0; index < pCategory->GetPanelCount(); ++index) panels.push_back(pCategory->GetPanel(index));
  if (m_pCustomizationData != nullptr) {
    std::vector<CDovoRibbonPanel*> sorted;
    m_pCustomizationData->SortByCustomOrder(panels, sorted);
    panels.swap(sorted);
  }
  for (CDovoRibbonPanel* panel : panels) {
    if (panel == nullptr || panel->m_bPendingDelete) continue;
    // The two modes differ: with customization data the hidden panels are left out and the user's
    // own stay, while without it the user's own panels are left out.
    if (m_pCustomizationData != nullptr ? m_pCustomizationData->IsPanelHidden(*panel) : panel->m_bIsUserCreated) {
      continue;
    }
    AddPanel(row, *panel);
  }
  // Collapsed only after the panels have been added, so the tree opens with just its categories
  // showing.
  row->Expand(FALSE);
}

void CDovoRibbonTreeCtrl::AddPanel(CDovoGridRow* pCategoryRow, CDovoRibbonPanel& panel) {
  CDovoGridRow* row = CreateRow(GetColumnCount());
  row->AllowSubItems();
  row->SetData(DataOf(&panel));
  if (CDovoGridItem* item = row->GetItem(0)) item->SetValue(COleVariant(PanelName(panel)), FALSE);
  pCategoryRow->AddSubItem(row, FALSE);

  std::vector<CDovoBaseRibbonElement*> elements;
  // The elements of a panel the user made are taken from the customization data; other panels list
  // their own.
  if (panel.m_bIsUserCreated && m_pCustomizationData != nullptr) {
    m_pCustomizationData->GetCustomElements(panel, elements);
  } else {
    panel.GetElements(elements);
  }
  for (CDovoBaseRibbonElement* element : elements) {
    if (element != nullptr) AddElement(row, *element);
  }
  // A panel the user made gets no launch button row. For the others the button is simply offered,
  // and AddElement skips it when AddToTree returns no row.
  if (!panel.m_bIsUserCreated) AddElement(row, panel.GetLaunchButton());
  row->Expand(FALSE);
}

void CDovoRibbonTreeCtrl::AddElement(CDovoGridRow* pPanelRow, CDovoBaseRibbonElement& element) {
  CDovoGridRow* row = element.AddToTree(this, pPanelRow);
  if (row == nullptr) return;
  if (m_pCustomizationData != nullptr) {
    // A null name means that the customization does not rename the element, and the text set by
    // AddToTree stays.
    if (LPCTSTR name = m_pCustomizationData->GetElementName(element)) {
      if (CDovoGridItem* item = row->GetItem(0)) item->SetValue(COleVariant(name), FALSE);
    }
  }
  if (row->IsGroup()) row->Expand(FALSE);
}

// Rows are picked by having no parent, not by what they stand for. Captions can be among them,
// which is why the callers test with CategoryOf before treating a row as a category.
std::vector<CDovoGridRow*> CDovoRibbonTreeCtrl::TopLevelRows() const {
  std::vector<CDovoGridRow*> rows;
  for (POSITION position = m_lstRows.GetHeadPosition(); position != nullptr;) {
    CDovoGridRow* row = m_lstRows.GetNext(position);
    if (row->GetParent() == nullptr) rows.push_back(row);
  }
  return rows;
}

// Climbs from any row to its top-level row, then with a nonzero nStep takes the nearest category
// row before or after it; only the sign of nStep counts. The result is 0 for a main tab but also
// when no category is found, so callers cannot tell these cases apart.
UINT CDovoRibbonTreeCtrl::GetRowContextID(CDovoGridRow* pRow, int nStep) const {
  if (pRow == nullptr) return 0;
  while (pRow->GetParent() != nullptr) pRow = pRow->GetParent();
  if (nStep != 0) {
    const std::vector<CDovoGridRow*> rows = TopLevelRows();
    auto at = std::find(rows.begin(), rows.end(), pRow);
    if (at == rows.end()) return 0;
    // Cleared so that a search without a match ends in 0 and not in the context of the starting
    // row.
    pRow = nullptr;
    if (nStep < 0) {
      while (at != rows.begin()) {
        --at;
        if (CategoryOf(*at) != nullptr) {
          pRow = *at;
          break;
        }
      }
    } else {
      for (++at; at != rows.end(); ++at) {
        if (CategoryOf(*at) != nullptr) {
          pRow = *at;
          break;
        }
      }
    }
  }
  const CDovoRibbonCategory* category = CategoryOf(pRow);
  return category != nullptr ? GetContextID(*category) : 0;
}

// Neighbours are rows under the same parent, so a panel is not moved on into the next category.
// Returns FALSE and leaves the selection alone when there is no such row.
BOOL CDovoRibbonTreeCtrl::SelectNeighbourRow(BOOL bForward) {
  CDovoGridRow* selected = GetCurSel();
  if (selected == nullptr) return FALSE;
  std::vector<CDovoGridRow*> siblings;
  if (CDovoGridRow* parent = selected->GetParent()) {
    for (int index = 0; index < parent->GetSubItemsCount(); ++index) siblings.push_back(parent->GetSubItem(index));
  } else {
    siblings = TopLevelRows();
  }
  const auto at = std::find(siblings.begin(), siblings.end(), selected);
  if (at == siblings.end()) return FALSE;
  CDovoGridRow* next = nullptr;
  if (bForward && at + 1 != siblings.end()) next = *(at + 1);
  if (!bForward && at != siblings.begin()) next = *(at - 1);
  // A neighbour that cannot be selected ends the step; the search does not skip over it to the row
  // beyond.
  if (next == nullptr || !next->IsSelectable()) return FALSE;
  SelectRow(next);
  EnsureVisible(next, TRUE);
  return TRUE;
}

// Below the top level, the first row of a parent counts as first. At the top level the nearest
// category above decides, and a caption between the two is passed over. No selection, or a
// top-level row that is not a category, also gives TRUE.
BOOL CDovoRibbonTreeCtrl::IsFirstInGroup() const {
  CDovoGridRow* selected = GetCurSel();
  if (selected == nullptr) return TRUE;
  if (CDovoGridRow* parent = selected->GetParent()) return parent->GetSubItem(0) == selected;
  const CDovoRibbonCategory* category = CategoryOf(selected);
  if (category == nullptr) return TRUE;
  const std::vector<CDovoGridRow*> rows = TopLevelRows();
  auto at = std::find(rows.begin(), rows.end(), selected);
  while (at != rows.begin()) {
    --at;
    if (const CDovoRibbonCategory* previous = CategoryOf(*at)) {
      // With context 0 above and 5 here, an ordinary category is the first of its group. A custom
      // one is not held to that border and counts as first only when no category precedes it.
      return GetContextID(*previous) != GetContextID(*category) && !category->m_bIsCustom;
    }
  }
  return TRUE;
}

BOOL CDovoRibbonTreeCtrl::IsLastInGroup() const {
  CDovoGridRow* selected = GetCurSel();
  if (selected == nullptr) return TRUE;
  if (CDovoGridRow* parent = selected->GetParent()) {
    return parent->GetSubItem(parent->GetSubItemsCount() - 1) == selected;
  }
  const CDovoRibbonCategory* category = CategoryOf(selected);
  if (category == nullptr) return TRUE;
  const std::vector<CDovoGridRow*> rows = TopLevelRows();
  // The same rule as in IsFirstInGroup, looking downwards: a change of context ends the group for
  // an ordinary category, but for a custom one only the end of the categories does.
  for (auto at = std::find(rows.begin(), rows.end(), selected) + 1; at < rows.end(); ++at) {
    if (const CDovoRibbonCategory* next = CategoryOf(*at)) {
      return GetContextID(*next) != GetContextID(*category) && !category->m_bIsCustom;
    }
  }
  return TRUE;
}

// Searches the panel's rows in the tree, so customized elements count as they are shown. A panel
// that has no row gives FALSE.
BOOL CDovoRibbonTreeCtrl::PanelRowsContainID(CDovoRibbonPanel* pPanel, UINT uiCmdID) const {
  const CDovoGridRow* row = FindRowByData(DataOf(pPanel), TRUE);
  // A null panel turns into data 0, which a row without data could match, so finding a row is not
  // proof enough.
  if (pPanel == nullptr || row == nullptr) return FALSE;
  for (int index = 0; index < row->GetSubItemsCount(); ++index) {
    CDovoBaseRibbonElement* element = ElementOf(row->GetSubItem(index));
    if (element != nullptr && element->FindByID(uiCmdID) != nullptr) return TRUE;
  }
  return FALSE;
}

// Elements are greyed only in a tree with customization data, where the grey sets the ribbon's
// built-in elements apart from the custom ones.
BOOL CDovoRibbonTreeCtrl::IsGreyed(const CDovoBaseRibbonElement& element) const {
  return m_pCustomizationData != nullptr && !element.IsCustom();
}

BOOL CDovoRibbonTreeCtrl::OnDrawRow(CDC* dc, CDovoGridRow* row) {
  CDovoBaseRibbonElement* element = ElementOf(row);
  const CRect rowRect = row->GetRect();
  if (element == nullptr || rowRect.IsRectEmpty()) return CDovoGridCtrl::OnDrawRow(dc, row);
  // Below the clip area the answer is FALSE, above it TRUE although nothing is drawn: rows after
  // one that lies above may still be visible, while rows after one that lies below are not.
  if (rowRect.top >= m_rectClip.bottom) return FALSE;
  if (rowRect.bottom < m_rectClip.top) return TRUE;
  DrawElementRow(dc, row, *element);
  return TRUE;
}

void CDovoRibbonTreeCtrl::DrawElementRow(CDC* dc, CDovoGridRow* row, CDovoBaseRibbonElement& element) {
  // A row at level 2 with an offset of 20 starts 40 further right; the flat list ignores the
  // levels.
  const int indent = m_bFlatMode ? 0 : row->GetHierarchyLevel() * GetHierarchyLevelOffset();
  CRect rect = row->GetRect();
  rect.left += indent;
  if (row->IsGroup() && row->GetSubItemsCount() > 0) {
    const CRect box(rect.left, rect.top, rect.left + GetRowHeight(), rect.bottom);
    // The clip region is saved and restored so that narrowing it to the expand box does not cut
    // off the label and image drawn later.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(box);
    row->OnDrawExpandBox(dc, box);
    dc->RestoreDC(saved);
  }
  // The width of the box is left free even when none was drawn, which keeps the labels of groups
  // and plain elements in line.
  rect.left += GetRowHeight();

  const BOOL greyed = IsGreyed(element);
  const BOOL selected = GetCurSel() == row;
  // A colour of -1 means that none was set for the grid, and the window text colour is used.
  COLORREF text =
      m_ColorData.m_clrText != static_cast<COLORREF>(-1) ? m_ColorData.m_clrText : dovoGlobalData.m_colorWindowText;
  if (selected && m_bFocused) {
    dc->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
    text = greyed ? dovoGlobalData.m_colorLight : ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  } else if (selected) {
    dc->FillRect(rect, &dovoGlobalData.m_brushFace);
    text = greyed ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorBtnText;
  } else if (greyed) {
    text = dovoGlobalData.m_colorGrayText;
  }

  const RibbonUnscaledImages unscaled;
  // At least 16 wide, so elements with a small image or none still line up: a width of 0 gives 16
  // and a width of 24 stays 24. Two more are added when the element is drawn.
  const int imageWidth = std::max<int>(16, element.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall).cx);
  const COLORREF oldText = dc->SetTextColor(text);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // These settings belong to the element itself, which may be the one on the ribbon, not to the
  // row. They are changed just for OnDrawOnList and put back right after it; leaving them changed
  // would alter how the element is drawn elsewhere.
  const BOOL drawDefault = element.m_bDrawDefaultIcon;
  const int customImage = element.m_nCustomImageIndex;
  element.m_bDrawDefaultIcon = m_pCustomizationData != nullptr && element.CanShowImage();
  element.m_bIsListGrey = greyed;
  if (m_pCustomizationData != nullptr && element.IsCustom()) {
    element.m_nCustomImageIndex = m_pCustomizationData->GetElementImage(element);
  }
  CString label;
  if (CDovoGridItem* item = row->GetItem(0)) label = item->GetLabel();
  element.OnDrawOnList(dc, label, imageWidth + 2, rect, selected, FALSE);
  element.m_bDrawDefaultIcon = drawDefault;
  element.m_bIsListGrey = FALSE;
  element.m_nCustomImageIndex = customImage;
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
}

void CDovoRibbonTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  CDovoGridRow* row = HitTest(point, id, item);
  // Presses on a caption or on empty space are dropped before the base sees them, so they do not
  // change the selection.
  if (row == nullptr || row->IsKindOf(RUNTIME_CLASS(CDovoGridCaptionRow))) return;
  CDovoGridCtrl::OnLButtonDown(nFlags, point);
}

CDovoGridItem* CDovoRibbonTreeCtrl::SelectedCheckItem() const {
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr) return nullptr;
  CDovoGridItem* item = row->GetItem(0);
  // Only an item of the check class is returned. FillTree creates such items for categories, and
  // only with customization data, so other rows get the ordinary handling.
  return item != nullptr && item->IsKindOf(RUNTIME_CLASS(CDovoGridCheckItem)) ? item : nullptr;
}

void CDovoRibbonTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (CDovoGridItem* check = SelectedCheckItem()) {
    const CRect cell = check->GetRect();
    // The tick box is taken to be a square at the left end of the cell. For a cell that starts at
    // 10 and is 20 high, positions 10 to 29 hit it, since PtInRect leaves out the right edge.
    const CRect box(cell.left, cell.top, cell.left + cell.Height(), cell.bottom);
    if (box.PtInRect(point)) {
      // A click on the box is passed on as a typed space, the same route OnChar takes, so mouse
      // and keyboard have one effect.
      check->PushChar(_T(' '));
      return;
    }
  }
  CDovoGridCtrl::OnLButtonUp(nFlags, point);
}

// The system colours are read at the time of the call, so a set obtained earlier does not follow a
// later change of the system's colours.
CDovoGridColors CDovoRibbonTreeCtrl::TreeColors() {
  CDovoGridColors colors;
  colors.m_clrBackground = ::GetSysColor(COLOR_WINDOW);
  colors.m_SelColors.m_clrBackground = ::GetSysColor(COLOR_HIGHLIGHT);
  colors.m_SelColors.m_clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  colors.m_GroupColors.m_clrBackground = ::GetSysColor(COLOR_BTNFACE);
  colors.m_GroupColors.m_clrText = ::GetSysColor(COLOR_BTNTEXT);
  return colors;
}

void CDovoRibbonTreeCtrl::OnRButtonUp(UINT nFlags, CPoint point) {
  CDovoGridCtrl::OnRButtonUp(nFlags, point);
  // The menu belongs to the customize page. A tree with any other parent gets only the base's
  // handling.
  if (auto* page = dynamic_cast<CDovoRibbonCustomizeRibbonPage*>(GetParent())) {
    page->ShowTreeContextMenu(this, point.x, point.y);
  }
}

// The mouse's form of the message is the right button's release, handled
// above; only the keyboard's (-1, -1) opens the menu here.
void CDovoRibbonTreeCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
  if (point.x != -1 || point.y != -1) return;
  if (auto* page = dynamic_cast<CDovoRibbonCustomizeRibbonPage*>(GetParent())) page->ShowTreeContextMenu(this, -1, -1);
}

void CDovoRibbonTreeCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // A space goes to the selected row's check box if it has one; otherwise it is treated like any
  // other character.
  if (nChar == _T(' ')) {
    if (CDovoGridItem* check = SelectedCheckItem()) {
      check->PushChar(nChar);
      return;
    }
  }
  CDovoGridCtrl::OnChar(nChar, nRepCnt, nFlags);
  // Search by typing is limited to the flat list; in the tree the base's handling is the end of
  // it.
  if (!m_bFlatMode) return;
  // The search text is the last character alone, not what was typed so far: "p" and then "a" looks
  // for a label starting with "a", not with "pa".
  const TCHAR typed[2] = {static_cast<TCHAR>(nChar), 0};
  GridFindOptions options;
  options.text = typed;
  options.matchCase = FALSE;
  options.prefix = TRUE;
  options.wholeCell = FALSE;
  // Without a current cell the search starts before the first row, and once
  // the end is passed it looks once more from the top.
  const CDovoGridItemID current = GetCurSelItemID();
  const CDovoGridItemID top(0, -1);
  const CDovoGridItemID start = current.IsNull() ? top : current;
  CDovoGridItemID found;
  if (!FindItem(found, start.m_nRow, start.m_nColumn, options) &&
      !FindItem(found, top.m_nRow, top.m_nColumn, options)) {
    return;
  }
  SetCurSel(found, SelectionClear | SelectionItem, TRUE);
  if (CDovoGridRow* row = GetCurSel()) EnsureVisible(row, FALSE);
}

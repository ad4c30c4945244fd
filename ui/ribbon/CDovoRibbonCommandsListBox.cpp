/*
 * Lists ribbon elements in an owner-drawn list box and paints every line through the element it
 * stands for. The fill methods gather elements and pass them to AddElements, which empties the
 * list, lets each element add its own lines and widens the shared text offset. FindCommand and
 * GetSelected map a command or the selection back to an element by way of the item data. DrawItem
 * then uses that offset, so it must be measured before the lines are painted.
 */
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/RibbonUnscaledImages.h"

BEGIN_MESSAGE_MAP(CDovoRibbonCommandsListBox, CListBox)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

CDovoRibbonCommandsListBox::CDovoRibbonCommandsListBox(CDovoRibbonBar* pRibbonBar, BOOL bIncludeSeparator,
                                                       BOOL bDrawDefaultIcon, BOOL bUniqueCommands)
    : m_pRibbonBar(pRibbonBar), m_bDrawDefaultIcon(bDrawDefaultIcon), m_bUniqueCommands(bUniqueCommands) {
  // Without this entry FillFromCategory ends with the last element and FillFromIDs drops every
  // command 0.
  if (bIncludeSeparator) m_pSeparator = std::make_unique<CDovoRibbonSeparator>(TRUE);
}

// Defined here because the header only forward-declares the separator, and unique_ptr needs the
// complete type to delete it.
CDovoRibbonCommandsListBox::~CDovoRibbonCommandsListBox() = default;

CDovoBaseRibbonElement* CDovoRibbonCommandsListBox::FindListedCommand(UINT uiCmdID) const {
  const int index = FindCommand(uiCmdID);
  return index < 0 ? nullptr : GetElement(index);
}

// The guard object must exist before the size is read, since it makes GetImageSize answer in
// stored pixels. An image 16 wide gives a column of 18.
int CDovoRibbonCommandsListBox::ImageColumnWidth(const CDovoBaseRibbonElement& element) {
  const RibbonUnscaledImages unscaled;
  return element.GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall).cx + 2;
}

// The offset goes back to 0 with the lines: AddElements grows it as a running maximum, and
// AddCommand takes 0 to mean that nothing has been measured yet.
void CDovoRibbonCommandsListBox::ResetLines() {
  ResetContent();
  m_nTextOffset = 0;
}

// The reset comes before the null test, so a missing category leaves an empty list rather than the
// previous one. The category's own separators are skipped. The list's entry is added after
// AddElements has made its selection, so it comes last and does not take the selection.
void CDovoRibbonCommandsListBox::FillFromCategory(CDovoRibbonCategory* pCategory) {
  ResetLines();
  if (pCategory == nullptr) return;
  AddElements(pCategory->GetElements(), TRUE, TRUE);
  if (m_pSeparator != nullptr) m_pSeparator->AddToListBox(this, FALSE);
}

// Resolves the commands first and fills the list in one go, keeping their order. With {5, 0, 7}
// and no 7 on the bar, the element of 5 and the separator entry are passed on. Separators are not
// ignored here because a 0 asks for one.
void CDovoRibbonCommandsListBox::FillFromIDs(const std::vector<UINT>& lstCommands, BOOL bDeep) {
  std::vector<CDovoBaseRibbonElement*> elements;
  for (const UINT command : lstCommands) {
    CDovoBaseRibbonElement* element = nullptr;
    if (command == 0) {
      element = m_pSeparator.get();
    } else if (m_pRibbonBar != nullptr) {
      element = m_pRibbonBar->FindByID(command);
    }
    if (element != nullptr) elements.push_back(element);
  }
  AddElements(elements, bDeep, FALSE);
}

void CDovoRibbonCommandsListBox::AddElements(const std::vector<CDovoBaseRibbonElement*>& arElements, BOOL bDeep,
                                             BOOL bIgnoreSeparators) {
  ResetLines();
  for (CDovoBaseRibbonElement* element : arElements) {
    if (element == nullptr || (bIgnoreSeparators && element->IsKindOf(RUNTIME_CLASS(CDovoRibbonSeparator)))) {
      continue;
    }
    element->AddToListBox(this, bDeep);
    // The widest image decides the column for all lines: widths of 16, 24 and 20 take the offset
    // to 18, then 26, where it stays.
    m_nTextOffset = std::max(m_nTextOffset, ImageColumnWidth(*element));
  }
  if (GetCount() > 0) SetCurSel(0);
}

CDovoBaseRibbonElement* CDovoRibbonCommandsListBox::GetSelected() const {
  const int selected = GetCurSel();
  return selected < 0 ? nullptr : GetElement(selected);
}

// GetItemData reports a bad index as LB_ERR, which must not be cast to a pointer, so it becomes
// null here.
CDovoBaseRibbonElement* CDovoRibbonCommandsListBox::GetElement(int nIndex) const {
  const DWORD_PTR data = GetItemData(nIndex);
  if (data == static_cast<DWORD_PTR>(LB_ERR)) return nullptr;
  return reinterpret_cast<CDovoBaseRibbonElement*>(data);
}

int CDovoRibbonCommandsListBox::FindCommand(UINT uiCommand) const {
  // The list box calls below need a window. Before it is created no command counts as listed.
  if (GetSafeHwnd() == nullptr) return -1;
  const int count = GetCount();
  for (int index = 0; index < count; ++index) {
    const CDovoBaseRibbonElement* element = GetElement(index);
    if (element != nullptr && element->GetID() == uiCommand) return index;
  }
  return -1;
}

BOOL CDovoRibbonCommandsListBox::AddCommand(CDovoBaseRibbonElement* pElement, BOOL bSelect, BOOL bDeep) {
  if (pElement == nullptr) return FALSE;
  // Elements with ID 0 skip the duplicate test, as 0 does not identify a command.
  if (pElement->GetID() != 0 && FindCommand(pElement->GetID()) >= 0) return FALSE;
  // The first element of an empty list sets the text column. Later ones keep it, so the lines
  // already shown do not shift.
  if (m_nTextOffset == 0) m_nTextOffset = ImageColumnWidth(*pElement);
  const int index = pElement->AddToListBox(this, bDeep);
  if (bSelect && index >= 0) SetCurSel(index);
  return TRUE;
}

// The line height follows the stock GUI font plus 6 pixels: a text height of 13 gives lines of 19.
// The previous font is selected back before the device context is released.
void CDovoRibbonCommandsListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  CClientDC dc(this);
  CFont* font = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  CFont* previous = dc.SelectObject(font);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(previous);
  lpMIS->itemHeight = static_cast<UINT>(metrics.tmHeight + 6);
}

void CDovoRibbonCommandsListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  // Windows sends an item ID of -1 when an empty list box has to show focus; there is no line to
  // draw then.
  if (lpDIS == nullptr || static_cast<int>(lpDIS->itemID) < 0) return;
  CDovoBaseRibbonElement* element = GetElement(static_cast<int>(lpDIS->itemID));
  if (element == nullptr) return;
  CDC* dc = CDC::FromHandle(lpDIS->hDC);
  CRect rect = lpDIS->rcItem;
  const int extent = GetHorizontalExtent();
  // The line is laid out at its full scrollable width and then moved left by the scroll position.
  // With 200 visible pixels, an extent of 300 and a scroll of 40, it runs from -40 to 260.
  if (extent > rect.Width()) rect.right = rect.left + extent;
  rect.OffsetRect(-GetScrollPos(SB_HORZ), 0);

  // Must live until OnDrawOnList returns, so that images are drawn at the size ImageColumnWidth
  // measured.
  const RibbonUnscaledImages unscaled;
  dc->SetBkMode(TRANSPARENT);
  const BOOL selected = (lpDIS->itemState & ODS_SELECTED) != 0;
  // A selected line has the highlight colours only while it also has the focus; otherwise it falls
  // back to the face colour.
  const BOOL focused = selected && (lpDIS->itemState & ODS_FOCUS) != 0;
  if (focused) {
    dc->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else if (selected) {
    dc->FillRect(rect, &dovoGlobalData.m_brushFace);
    dc->SetTextColor(dovoGlobalData.m_colorBtnText);
  } else {
    dc->FillRect(rect, &dovoGlobalData.m_brushWindow);
    dc->SetTextColor(dovoGlobalData.m_colorWindowText);
  }

  CString text;
  GetText(static_cast<int>(lpDIS->itemID), text);
  // The element is usually the bar's and is used elsewhere too, so its flag is changed for this
  // one drawing and then put back.
  const BOOL drawDefaultIcon = element->m_bDrawDefaultIcon;
  element->m_bDrawDefaultIcon = m_bDrawDefaultIcon;
  element->OnDrawOnList(dc, text, m_nTextOffset, rect, selected, focused);
  element->m_bDrawDefaultIcon = drawDefaultIcon;
}

void CDovoRibbonCommandsListBox::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CListBox::OnHScroll(nSBCode, nPos, pScrollBar);
  // DrawItem places lines by the scroll position, so the whole list is repainted at once after the
  // base class has scrolled.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

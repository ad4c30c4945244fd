/*
 * Fills two list boxes, the second from the row chosen in the first, and shows a description of
 * the selected command. Category rows carry a button list as item data and command rows carry the
 * buttons of that list, so the page borrows both and deletes neither. Choosing a category rebuilds
 * the commands, selects the first and refreshes the description.
 */
#include "ui/menus/CDovoCustomizePage.h"

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/menus/CDovoToolbarCustomize.h"

IMPLEMENT_DYNCREATE(CDovoCustomizePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoCustomizePage, CPropertyPage)
ON_LBN_SELCHANGE(16601, OnSelchangeCategory)
ON_LBN_SELCHANGE(16602, OnSelchangeUserTools)
END_MESSAGE_MAP()

namespace {

const int kCategoriesId = 16601;
const int kCommandsId = 16602;
const int kDescriptionId = 16603;

}  // namespace

CDovoCustomizePage::CDovoCustomizePage() : CPropertyPage(IDD) {}

void CDovoCustomizePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kCategoriesId, m_wndCategory);
  DDX_Control(pDX, kCommandsId, m_wndTools);
  DDX_Text(pDX, kDescriptionId, m_strButtonDescription);
}

BOOL CDovoCustomizePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  if (sheet != nullptr) sheet->FillCategoriesListBox(m_wndCategory, TRUE);
  m_wndCategory.SetCurSel(0);
  // SetCurSel sends no LBN_SELCHANGE, so the first fill is run by hand.
  OnSelchangeCategory();
  return TRUE;
}

// Stops at the first row with a greater text, so equal texts keep their order of arrival. With
// rows "Copy" and "Paste", "Cut" goes to row 1; -1 makes InsertString append.
int CDovoCustomizePage::SortedPosition(const CString& text) const {
  const int count = m_wndTools.GetCount();
  for (int row = 0; row < count; ++row) {
    CString existing;
    m_wndTools.GetText(row, existing);
    if (existing.Compare(text) > 0) return row;
  }
  return -1;
}

void CDovoCustomizePage::OnSelchangeCategory() {
  UpdateData();
  const int selected = m_wndCategory.GetCurSel();
  if (selected < 0) return;
  m_wndTools.SetRedraw(FALSE);
  m_wndTools.ResetContent();

  CString category;
  m_wndCategory.GetText(selected, category);
  const BOOL all = category == m_strAllCommands;
  OnChangeSelButton(nullptr);

  auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  auto* buttons = reinterpret_cast<CObList*>(m_wndCategory.GetItemDataPtr(selected));
  // GetItemDataPtr answers LB_ERR, which is -1, on failure, so that value is no list.
  if (buttons != nullptr && buttons != reinterpret_cast<CObList*>(-1)) {
    for (POSITION position = buttons->GetHeadPosition(); position != nullptr;) {
      auto* button = static_cast<CDovoToolbarButton*>(buttons->GetNext(position));
      button->m_bUserButton =
          button->m_nID != static_cast<UINT>(-1) && GetCmdMgr()->GetCmdImage(button->m_nID, FALSE) == -1;
      CString text = button->m_strText;
      // The custom text is used where the plain one could be ambiguous: among all commands, or
      // when the category holds the same text more than once.
      if (!button->m_strTextCustom.IsEmpty() &&
          (all || (sheet != nullptr && sheet->GetCountInCategory(button->m_strText, *buttons) > 1)))
        text = button->m_strTextCustom;
      // InsertString puts the row exactly where it is told, even in a sorted list box.
      const int row = all ? m_wndTools.InsertString(SortedPosition(text), text) : m_wndTools.AddString(text);
      if (row >= 0) m_wndTools.SetItemDataPtr(row, button);
    }
  }
  if (m_wndTools.GetCount() > 0) {
    m_wndTools.SetCurSel(0);
    OnSelchangeUserTools();
  }
  m_wndTools.SetRedraw(TRUE);
}

void CDovoCustomizePage::OnSelchangeUserTools() {
  const int selected = m_wndTools.GetCurSel();
  OnChangeSelButton(selected < 0 ? nullptr
                                 : reinterpret_cast<CDovoToolbarButton*>(m_wndTools.GetItemDataPtr(selected)));
}

void CDovoCustomizePage::OnChangeSelButton(CDovoToolbarButton* pButton) {
  m_strButtonDescription.Empty();
  if (pButton != nullptr) {
    // ID 0 names no command to look up, so the button's own text serves.
    if (pButton->m_nID == 0) {
      m_strButtonDescription = pButton->m_strText;
    } else if (CFrameWnd* frame = GetParentFrame()) {
      frame->GetMessageString(pButton->m_nID, m_strButtonDescription);
    }
  }
  UpdateData(FALSE);
}

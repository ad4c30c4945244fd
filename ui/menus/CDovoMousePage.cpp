/*
 * Assigns a command to the double click in each kind of view. Selecting a view loads its command
 * from the mouse manager into the radio buttons, the command list and the description; the click
 * and selection handlers write changes straight back. m_iCurrViewId links the two directions, and
 * command 0 stands for no command throughout. The command list must be filled before the first
 * view is selected, since selecting looks the command up in it.
 */
#include "ui/menus/CDovoMousePage.h"

#include <algorithm>

#include "ui/foundation/CDovoMouseManager.h"
#include "ui/menus/CDovoToolbarCustomize.h"

IMPLEMENT_DYNCREATE(CDovoMousePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoMousePage, CPropertyPage)
ON_BN_CLICKED(CDovoMousePage::kNoDblClick, OnNoDblClick)
ON_BN_CLICKED(CDovoMousePage::kUseDblClick, OnUseDblClick)
ON_LBN_SELCHANGE(CDovoMousePage::kCommands, OnSelchangeDblClickCommand)
ON_NOTIFY(LVN_ITEMCHANGED, CDovoMousePage::kViews, OnItemchangedViews)
END_MESSAGE_MAP()

CDovoMousePage::CDovoMousePage() : CPropertyPage(CDovoMousePage::IDD) {}

void CDovoMousePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kViews, m_wndListOfViews);
  DDX_Control(pDX, kCommands, m_wndListOfCommands);
  DDX_Control(pDX, kDescription, m_wndCommandDescription);
  DDX_Text(pDX, kDescription, m_strCommandDescription);
}

BOOL CDovoMousePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  if (CDovoMouseManager* manager = CDovoMouseManager::s_instance) FillViews(*manager);
  // Only the customize sheet can supply the commands; under another parent the list stays empty.
  if (auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent())) sheet->FillAllCommandsList(m_wndListOfCommands);
  const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
  // Selecting the first view sends LVN_ITEMCHANGED, so OnItemchangedViews sets up the rest of the
  // page. With no views nothing is selected and m_iCurrViewId stays -1.
  m_wndListOfViews.SetItemState(0, state, state);
  m_wndListOfViews.EnsureVisible(0, FALSE);
  return TRUE;
}

void CDovoMousePage::FillViews(CDovoMouseManager& manager) {
  CStringList names;
  manager.GetViewNames(names);
  m_ViewsImages.Create(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), ILC_COLOR32 | ILC_MASK,
                       static_cast<int>(names.GetCount()), 1);
  m_wndListOfViews.SetImageList(&m_ViewsImages, LVSIL_SMALL);
  CRect client;
  m_wndListOfViews.GetClientRect(client);
  // The report column starts almost as wide as the list and is fitted to the names at the end.
  m_wndListOfViews.InsertColumn(0, L"", LVCFMT_LEFT, client.Width() - 1);

  int widest = 0;
  for (POSITION position = names.GetHeadPosition(); position != nullptr;) {
    const CString name = names.GetNext(position);
    const int viewId = manager.GetViewIdByName(name);
    // Stays -1 when the view has no icon id or its icon cannot be loaded.
    int image = -1;
    if (const UINT iconId = manager.GetViewIconId(viewId)) {
      if (HICON icon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(iconId) : nullptr) {
        image = m_ViewsImages.Add(icon);
        ::DestroyIcon(icon);
      }
    }
    // Views read in the ordinal order of their names.
    int before = 0;
    // Finds the first row whose name sorts after the new one. With "Chart" and "Grid" in the list,
    // "Form" passes "Chart", stops at "Grid" and goes in at row 1; an equal name goes after the
    // one already there.
    const int count = m_wndListOfViews.GetItemCount();
    while (before < count && m_wndListOfViews.GetItemText(before, 0).Compare(name) <= 0) ++before;
    const int item = m_wndListOfViews.InsertItem(before, name, image);
    // The row number changes as later names are inserted before it, so the view id travels with
    // the item.
    m_wndListOfViews.SetItemData(item, static_cast<DWORD_PTR>(viewId));
    const LPARAM text = reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(name));
    // This message measures the text alone, so the icon's width and some room are added after the
    // loop.
    widest = std::max(widest, static_cast<int>(m_wndListOfViews.SendMessage(LVM_GETSTRINGWIDTHW, 0, text)));
  }
  IMAGEINFO firstImage = {};
  // Fails when no icon was added, and the width is then 0. With a widest name of 120 and icons of
  // 16 the column becomes 120 + 16 + 10 = 146 pixels.
  const int imageWidth = m_ViewsImages.GetImageInfo(0, &firstImage) ? CRect(firstImage.rcImage).Width() : 0;
  m_wndListOfViews.SetColumnWidth(0, widest + imageWidth + 10);
}

void CDovoMousePage::OnItemchangedViews(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
  // Changes of text or image also arrive here and do not concern the selection.
  if ((change->uChanged & LVIF_STATE) == 0) return;
  // Moving the selection notifies for the row that loses it as well as for the row that gains it.
  // Asking the list gives the row selected now; if there is none, the last view stays current.
  const int item = m_wndListOfViews.GetNextItem(-1, LVNI_SELECTED);
  if (item < 0) return;
  m_iCurrViewId = static_cast<int>(m_wndListOfViews.GetItemData(item));
  CDovoMouseManager* manager = CDovoMouseManager::s_instance;
  const UINT command = manager != nullptr ? manager->GetViewDblClickCommand(m_iCurrViewId) : 0;
  CheckDlgButton(kUseDblClick, command != 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kNoDblClick, command != 0 ? BST_UNCHECKED : BST_CHECKED);
  EnableControls(command != 0);
  if (command != 0) SelectCommand(command);
}

// Disabling also clears the selection and the description, so no command appears chosen for a view
// that has none. SetCurSel sends no LBN_SELCHANGE, so the manager is not touched from here.
void CDovoMousePage::EnableControls(BOOL bEnable) {
  m_wndListOfCommands.EnableWindow(bEnable);
  m_wndCommandDescription.EnableWindow(bEnable);
  if (bEnable) return;
  m_wndListOfCommands.SetCurSel(-1);
  m_strCommandDescription.Empty();
  UpdateData(FALSE);
}

CString CDovoMousePage::PromptOf(UINT command) const {
  auto* frame = dynamic_cast<CFrameWnd*>(GetParentFrame());
  if (auto* sheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent())) {
    // The sheet's own frame is preferred, as the frame that knows the commands' messages; the
    // page's parent frame serves otherwise.
    if (sheet->GetParentFrame() != nullptr) frame = sheet->GetParentFrame();
  }
  CString prompt;
  // For command 0 the prompt stays empty, which clears the description.
  if (frame != nullptr && command != 0) frame->GetMessageString(command, prompt);
  return prompt;
}

// Shows the command's prompt even if the list lacks the command, in which case the answer is
// FALSE. A command found is selected and scrolled to the top.
BOOL CDovoMousePage::SelectCommand(UINT command) {
  m_strCommandDescription = PromptOf(command);
  UpdateData(FALSE);
  for (int index = 0; index < m_wndListOfCommands.GetCount(); ++index) {
    if (m_wndListOfCommands.GetItemData(index) != command) continue;
    m_wndListOfCommands.SetCurSel(index);
    m_wndListOfCommands.SetTopIndex(index);
    return TRUE;
  }
  return FALSE;
}

void CDovoMousePage::OnNoDblClick() {
  if (CDovoMouseManager* manager = CDovoMouseManager::s_instance) manager->SetCommandForDblClick(m_iCurrViewId, 0);
  EnableControls(FALSE);
}

void CDovoMousePage::OnUseDblClick() {
  EnableControls(TRUE);
  // The id is -1 until a view has been selected, so there is nothing to assign a command to.
  if (m_iCurrViewId < 0) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  // Until a command is picked in the list the view has none.
  if (CDovoMouseManager* manager = CDovoMouseManager::s_instance) manager->SetCommandForDblClick(m_iCurrViewId, 0);
}

void CDovoMousePage::OnSelchangeDblClickCommand() {
  if (m_iCurrViewId < 0) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  const int selected = m_wndListOfCommands.GetCurSel();
  // With no selection GetCurSel gives -1, which becomes command 0 and clears the view's double
  // click.
  const UINT command = selected >= 0 ? static_cast<UINT>(m_wndListOfCommands.GetItemData(selected)) : 0;
  m_strCommandDescription = PromptOf(command);
  if (CDovoMouseManager* manager = CDovoMouseManager::s_instance)
    manager->SetCommandForDblClick(m_iCurrViewId, command);
  UpdateData(FALSE);
}

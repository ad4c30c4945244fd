#include "ui/menus/CDovoToolsPage.h"

#include <initializer_list>

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/CDovoUserTool.h"

IMPLEMENT_DYNAMIC(CDovoToolsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoToolsPage, CPropertyPage)
ON_BN_CLICKED(CDovoToolsPage::kBrowse, OnBrowseCommand)
ON_EN_UPDATE(CDovoToolsPage::kCommand, OnUpdateTool)
ON_EN_UPDATE(CDovoToolsPage::kArguments, OnUpdateTool)
ON_EN_UPDATE(CDovoToolsPage::kInitialDirectory, OnUpdateTool)
ON_BN_CLICKED(CDovoToolsPage::kArgumentsMenu, OnArgumentsOptions)
ON_BN_CLICKED(CDovoToolsPage::kInitialDirectoryMenu, OnInitialDirectoryOptions)
END_MESSAGE_MAP()

CDovoToolsPage::CDovoToolsPage() : CPropertyPage(CDovoToolsPage::IDD), m_wndToolsList(*this) {}

CDovoUserToolsManager* CDovoToolsPage::GetManager() const { return CDovoUserToolsManager::s_instance; }

void CDovoToolsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kInitialDirectoryMenu, m_wndInitialDirBtn);
  DDX_Control(pDX, kArgumentsMenu, m_wndArgumentsBtn);
  DDX_Control(pDX, kArguments, m_wndArgumentsEdit);
  DDX_Control(pDX, kInitialDirectory, m_wndInitialDirEdit);
  DDX_Control(pDX, kCommand, m_wndCommandEdit);
  DDX_Control(pDX, kBrowse, m_wndBrowseBtn);
  DDX_Control(pDX, kToolsList, m_wndToolsList);
  DDX_Text(pDX, kCommand, m_strCommand);
  DDX_Text(pDX, kArguments, m_strArguments);
  DDX_Text(pDX, kInitialDirectory, m_strInitialDirectory);
}

BOOL CDovoToolsPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_pParentSheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  m_wndToolsList.SetStandardButtons(CDovoEditListBase::kNewButton | CDovoEditListBase::kDeleteButton |
                                    CDovoEditListBase::kUpButton | CDovoEditListBase::kDownButton);
  if (m_pParentSheet != nullptr) m_pParentSheet->OnInitToolsPage();
  if (CDovoUserToolsManager* manager = GetManager()) {
    const CObList& tools = manager->GetUserTools();
    for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
      auto* tool = static_cast<CDovoUserTool*>(tools.GetNext(position));
      m_wndToolsList.AddItem(tool->m_label, reinterpret_cast<DWORD_PTR>(tool), -1);
    }
    OfferMacros(manager->GetInitialDirMenuID(), m_menuInitialDir, m_wndInitialDirBtn);
    OfferMacros(manager->GetArgumentsMenuID(), m_menuArguments, m_wndArgumentsBtn);
  }
  EnableControls();
  return TRUE;
}

void CDovoToolsPage::OfferMacros(UINT menuId, CMenu& menu, CDovoMenuButton& button) {
  // The macros' menu opens to the right of its button.
  button.m_bRightArrow = TRUE;
  if (menuId == 0 || !menu.LoadMenu(menuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (popup == nullptr) return;
  button.m_hMenu = popup->GetSafeHmenu();
  button.ShowWindow(SW_SHOW);
}

void CDovoToolsPage::EnableControls() {
  const BOOL chosen = m_wndToolsList.GetSelItem() >= 0;
  for (CWnd* control : std::initializer_list<CWnd*>{&m_wndCommandEdit, &m_wndArgumentsEdit, &m_wndInitialDirEdit,
                                                    &m_wndBrowseBtn, &m_wndArgumentsBtn, &m_wndInitialDirBtn}) {
    if (control->GetSafeHwnd() != nullptr) control->EnableWindow(chosen);
  }
}

void CDovoToolsPage::OnSelectTool(CDovoUserTool* pTool) {
  m_strCommand = pTool != nullptr ? pTool->GetCommand() : CString();
  m_strArguments = pTool != nullptr ? pTool->m_arguments : CString();
  m_strInitialDirectory = pTool != nullptr ? pTool->m_initialDirectory : CString();
  if (m_pParentSheet != nullptr) m_pParentSheet->OnBeforeChangeTool(m_pSelTool);
  m_pSelTool = pTool;
  UpdateData(FALSE);
  EnableControls();
  if (m_pParentSheet != nullptr) m_pParentSheet->OnAfterChangeTool(pTool);
}

void CDovoToolsPage::OnRemoveTool(CDovoUserTool* pTool) {
  CDovoUserToolsManager* manager = GetManager();
  if (manager != nullptr && pTool != nullptr) manager->RemoveTool(pTool);
  if (m_pSelTool == pTool) m_pSelTool = nullptr;
}

CDovoUserTool* CDovoToolsPage::AddNewTool() {
  CDovoUserToolsManager* manager = GetManager();
  if (manager == nullptr) return nullptr;
  const int rangeSize = static_cast<int>(manager->GetLastToolCmd() - manager->GetFirstToolCmd() + 1);
  if (manager->GetUserToolsCount() != rangeSize) return manager->CreateNewTool();
  CString message;
  message.Format(CString(MAKEINTRESOURCE(kTooManyTools)), rangeSize);
  AfxMessageBox(message, MB_OK);
  return nullptr;
}

void CDovoToolsPage::OnUpdateTool() {
  UpdateData(TRUE);
  if (m_pSelTool != nullptr) {
    m_pSelTool->SetCommand(m_strCommand);
    m_pSelTool->m_arguments = m_strArguments;
    m_pSelTool->m_initialDirectory = m_strInitialDirectory;
  } else {
    m_strCommand.Empty();
    m_strArguments.Empty();
    m_strInitialDirectory.Empty();
    UpdateData(FALSE);
  }
  EnableControls();
}

void CDovoToolsPage::OnBrowseCommand() {
  CDovoUserToolsManager* manager = GetManager();
  if (manager == nullptr) return;
  CFileDialog dialog(TRUE, manager->GetDefExt(), nullptr, 0, manager->GetFilter(), this);
  if (dialog.DoModal() != IDOK) return;
  m_strCommand = dialog.GetPathName();
  UpdateData(FALSE);
  OnUpdateTool();
}

void CDovoToolsPage::TypeMacro(const CDovoMenuButton& button, CEdit& edit) {
  if (button.m_nMenuResult == 0) return;
  CString macro;
  if (!macro.LoadString(static_cast<UINT>(button.m_nMenuResult))) return;
  // Typed at the caret, so that the edit reports the change itself.
  for (int index = 0; index < macro.GetLength(); ++index) edit.SendMessage(WM_CHAR, macro[index]);
}

void CDovoToolsPage::OnArgumentsOptions() { TypeMacro(m_wndArgumentsBtn, m_wndArgumentsEdit); }

void CDovoToolsPage::OnInitialDirectoryOptions() { TypeMacro(m_wndInitialDirBtn, m_wndInitialDirEdit); }

void CDovoToolsPage::OnOK() {
  OnUpdateTool();
  CPropertyPage::OnOK();
}

BOOL CDovoToolsPage::OnKillActive() {
  CDovoUserToolsManager* manager = GetManager();
  if (m_pParentSheet != nullptr && manager != nullptr) {
    // The sheet's hook takes the list to check, the manager's own.
    if (!m_pParentSheet->ValidateTools(const_cast<CObList&>(manager->GetUserTools()))) return FALSE;
  }
  return CPropertyPage::OnKillActive();
}

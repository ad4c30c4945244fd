#include "ui/ribbon/CDovoRibbonToolsPage.h"

#include <initializer_list>

#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/ribbon/CDovoRibbonBar.h"

BEGIN_MESSAGE_MAP(CDovoRibbonToolsPage, CDovoPropertyPage)
ON_BN_CLICKED(CDovoRibbonToolsPage::kBrowse, OnBrowseCommand)
ON_EN_UPDATE(CDovoRibbonToolsPage::kArguments, OnUpdateTool)
ON_EN_UPDATE(CDovoRibbonToolsPage::kCommand, OnUpdateTool)
ON_EN_UPDATE(CDovoRibbonToolsPage::kInitialDirectory, OnUpdateTool)
ON_BN_CLICKED(CDovoRibbonToolsPage::kArgumentsMenu, OnArgumentsOptions)
ON_BN_CLICKED(CDovoRibbonToolsPage::kInitialDirectoryMenu, OnInitialDirectoryOptions)
END_MESSAGE_MAP()

CDovoRibbonToolsPage::CDovoRibbonToolsPage(CDovoRibbonBar* pParent)
    : CDovoPropertyPage(CDovoRibbonToolsPage::IDD), m_wndToolsList(*this), m_pParentRibbon(pParent) {
  if (CDovoUserToolsManager::s_instance != nullptr) {
    m_pToolsManager = std::make_unique<CDovoUserToolsManager>(*CDovoUserToolsManager::s_instance);
  }
  m_psp.hInstance = AfxGetInstanceHandle();
  EnableLayout();
}

CDovoRibbonToolsPage::~CDovoRibbonToolsPage() = default;

void CDovoRibbonToolsPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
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

BOOL CDovoRibbonToolsPage::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  SetAnchors();
  m_wndToolsList.SetStandardButtons(CDovoEditListBase::kNewButton | CDovoEditListBase::kDeleteButton |
                                    CDovoEditListBase::kUpButton | CDovoEditListBase::kDownButton);
  if (m_pToolsManager != nullptr) {
    const CObList& tools = m_pToolsManager->GetUserTools();
    for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
      auto* tool = static_cast<CDovoUserTool*>(tools.GetNext(position));
      m_wndToolsList.AddItem(tool->m_label, reinterpret_cast<DWORD_PTR>(tool), -1);
    }
    OfferMacros(m_pToolsManager->GetArgumentsMenuID(), m_menuArguments, m_wndArgumentsBtn);
    OfferMacros(m_pToolsManager->GetInitialDirMenuID(), m_menuInitialDir, m_wndInitialDirBtn);
  }
  EnableControls();
  return TRUE;
}

void CDovoRibbonToolsPage::SetAnchors() {
  auto* layout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout);
  if (layout == nullptr) return;
  using Layout = CDovoStaticLayout;
  layout->AddAnchor(kToolsList, Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth);
  for (const UINT label : {17273u, 17274u, 17281u}) {
    layout->AddAnchor(label, Layout::e_MoveTypeVert, Layout::e_SizeTypeNone);
  }
  for (const UINT edit : {kCommand, kArguments, kInitialDirectory}) {
    layout->AddAnchor(edit, Layout::e_MoveTypeVert, Layout::e_SizeTypeHorz);
  }
  for (const UINT button : {kBrowse, kArgumentsMenu, kInitialDirectoryMenu}) {
    layout->AddAnchor(button, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone);
  }
}

void CDovoRibbonToolsPage::OfferMacros(UINT menuId, CMenu& menu, CDovoMenuButton& button) {
  // The macros' menu opens to the right of its button.
  button.m_bRightArrow = TRUE;
  if (menuId == 0 || !menu.LoadMenu(menuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (popup == nullptr) return;
  button.m_hMenu = popup->GetSafeHmenu();
  button.ShowWindow(SW_SHOW);
}

void CDovoRibbonToolsPage::EnableControls() {
  const BOOL chosen = m_wndToolsList.GetSelItem() >= 0;
  for (CWnd* control : std::initializer_list<CWnd*>{&m_wndCommandEdit, &m_wndBrowseBtn, &m_wndArgumentsEdit,
                                                    &m_wndArgumentsBtn, &m_wndInitialDirEdit, &m_wndInitialDirBtn}) {
    if (control->GetSafeHwnd() != nullptr) control->EnableWindow(chosen);
  }
}

void CDovoRibbonToolsPage::OnSelectTool(CDovoUserTool* pTool) {
  m_strCommand = pTool != nullptr ? pTool->GetCommand() : CString();
  m_strArguments = pTool != nullptr ? pTool->m_arguments : CString();
  m_strInitialDirectory = pTool != nullptr ? pTool->m_initialDirectory : CString();
  m_pSelTool = pTool;
  UpdateData(FALSE);
  EnableControls();
}

void CDovoRibbonToolsPage::OnRemoveTool(CDovoUserTool* pTool) {
  if (m_pToolsManager != nullptr && pTool != nullptr) m_pToolsManager->RemoveTool(pTool);
  m_pSelTool = nullptr;
}

CDovoUserTool* CDovoRibbonToolsPage::AddNewTool() {
  if (m_pToolsManager == nullptr) return nullptr;
  const int rangeSize = static_cast<int>(m_pToolsManager->GetLastToolCmd() - m_pToolsManager->GetFirstToolCmd() + 1);
  if (m_pToolsManager->GetUserToolsCount() < rangeSize) return m_pToolsManager->CreateNewTool();
  CString message;
  message.Format(CString(MAKEINTRESOURCE(kTooManyTools)), rangeSize);
  AfxMessageBox(message, MB_OK);
  return nullptr;
}

void CDovoRibbonToolsPage::OnUpdateTool() {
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

void CDovoRibbonToolsPage::OnBrowseCommand() {
  if (m_pToolsManager == nullptr) return;
  CFileDialog dialog(TRUE, m_pToolsManager->GetDefExt(), nullptr, 0, m_pToolsManager->GetFilter(), this);
  if (dialog.DoModal() != IDOK) return;
  m_strCommand = dialog.GetPathName();
  UpdateData(FALSE);
  OnUpdateTool();
}

void CDovoRibbonToolsPage::TypeMacro(const CDovoMenuButton& button, CEdit& edit) {
  if (button.m_nMenuResult == 0) return;
  CString macro;
  if (!macro.LoadString(static_cast<UINT>(button.m_nMenuResult))) return;
  // Typed at the caret, so that the edit reports the change itself.
  for (int index = 0; index < macro.GetLength(); ++index) edit.SendMessage(WM_CHAR, macro[index]);
}

void CDovoRibbonToolsPage::OnArgumentsOptions() { TypeMacro(m_wndArgumentsBtn, m_wndArgumentsEdit); }

void CDovoRibbonToolsPage::OnInitialDirectoryOptions() { TypeMacro(m_wndInitialDirBtn, m_wndInitialDirEdit); }

void CDovoRibbonToolsPage::OnOK() {
  OnUpdateTool();
  if (CDovoUserToolsManager::s_instance != nullptr && m_pToolsManager != nullptr) {
    CDovoUserToolsManager::s_instance->SetUserTools(m_pToolsManager->GetUserTools());
  }
  if (m_pParentRibbon != nullptr && m_pParentRibbon->GetSafeHwnd() != nullptr) {
    m_pParentRibbon->ForceRecalcLayout();
    m_pParentRibbon->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  CDovoPropertyPage::OnOK();
}

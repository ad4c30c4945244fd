/*
 * Connects the tools list, the edit controls and the user tools manager. The list reports
 * selections, additions and removals to the page, which passes them to m_controls and the manager.
 * A parent sheet of type CDovoToolbarCustomize is also told of tool changes and can refuse to let
 * the page go.
 */
#include "ui/menus/CDovoToolsPage.h"

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoToolbarCustomize.h"

IMPLEMENT_DYNAMIC(CDovoToolsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoToolsPage, CPropertyPage)
ON_BN_CLICKED(CDovoToolsPage::kBrowse, OnBrowseCommand)
ON_EN_UPDATE(CDovoToolsPage::kCommand, OnUpdateTool)
ON_EN_UPDATE(CDovoToolsPage::kArguments, OnUpdateTool)
ON_EN_UPDATE(CDovoToolsPage::kInitialDirectory, OnUpdateTool)
ON_BN_CLICKED(CDovoToolsPage::kArgumentsMenu, OnArgumentsOptions)
ON_BN_CLICKED(CDovoToolsPage::kInitialDirectoryMenu, OnInitialDirectoryOptions)
END_MESSAGE_MAP()

CDovoToolsPage::CDovoToolsPage()
    : CPropertyPage(CDovoToolsPage::IDD), m_wndToolsList(*this), m_controls(*this, m_wndToolsList) {}

// The result can be null, which OnRemoveTool and OnKillActive test before using it.
CDovoUserToolsManager* CDovoToolsPage::GetManager() const { return CDovoUserToolsManager::s_instance; }

void CDovoToolsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  m_controls.Exchange(pDX);
}

BOOL CDovoToolsPage::OnInitDialog() {
  // The base call runs DoDataExchange, and so m_controls.Exchange, before the list and controls
  // are used below.
  CPropertyPage::OnInitDialog();
  // Null when the page's parent is some other window; the hooks are then skipped.
  m_pParentSheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  m_wndToolsList.SetStandardButtons(kListButtons);
  if (m_pParentSheet != nullptr) m_pParentSheet->OnInitToolsPage();
  m_controls.Fill(GetManager());
  m_controls.EnableControls();
  return TRUE;
}

void CDovoToolsPage::OnSelectTool(CDovoUserTool* pTool) {
  // The sheet hears of the old tool while m_controls still has it selected, and of the new one
  // after the switch.
  if (m_pParentSheet != nullptr) m_pParentSheet->OnBeforeChangeTool(m_controls.GetSelectedTool());
  m_controls.SelectTool(pTool);
  if (m_pParentSheet != nullptr) m_pParentSheet->OnAfterChangeTool(pTool);
}

void CDovoToolsPage::OnRemoveTool(CDovoUserTool* pTool) {
  CDovoUserToolsManager* manager = GetManager();
  // The controls let go of the tool first, because the manager deletes it.
  m_controls.ForgetTool(pTool);
  if (manager != nullptr && pTool != nullptr) manager->RemoveTool(pTool);
}

CDovoUserTool* CDovoToolsPage::AddNewTool() { return ToolsPageControls::AddNewTool(GetManager()); }

void CDovoToolsPage::OnUpdateTool() { m_controls.StoreEdits(); }

void CDovoToolsPage::OnBrowseCommand() { m_controls.BrowseCommand(GetManager()); }

void CDovoToolsPage::OnArgumentsOptions() { m_controls.TypeArgumentsMacro(); }

void CDovoToolsPage::OnInitialDirectoryOptions() { m_controls.TypeInitialDirectoryMacro(); }

void CDovoToolsPage::OnOK() {
  OnUpdateTool();
  CPropertyPage::OnOK();
}

BOOL CDovoToolsPage::OnKillActive() {
  CDovoUserToolsManager* manager = GetManager();
  // Returning FALSE keeps this page active until the sheet accepts the tools. Without a sheet or
  // manager only the base class decides.
  if (m_pParentSheet != nullptr && manager != nullptr) {
    // The sheet's hook takes the list to check, the manager's own.
    if (!m_pParentSheet->ValidateTools(const_cast<CObList&>(manager->GetUserTools()))) return FALSE;
  }
  return CPropertyPage::OnKillActive();
}

/*
 * Runs the page on which the user edits external tools, linking the tools list, the edit controls
 * and a private copy of the tools manager. Callbacks from the list and notifications from the
 * controls are passed on to m_controls, together with the copy where it is needed. The
 * application's manager receives the tools in OnOK, so closing the sheet without that step drops
 * the edits along with the copy.
 */
#include "ui/ribbon/CDovoRibbonToolsPage.h"

#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/CDovoUserToolsManager.h"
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
    : CDovoPropertyPage(CDovoRibbonToolsPage::IDD),
      m_wndToolsList(*this),
      m_controls(*this, m_wndToolsList),
      m_pParentRibbon(pParent) {
  // Without an application manager the copy stays null, and the methods that use it have to cope
  // with that.
  if (CDovoUserToolsManager::s_instance != nullptr) {
    m_pToolsManager = std::make_unique<CDovoUserToolsManager>(*CDovoUserToolsManager::s_instance);
  }
  m_psp.hInstance = AfxGetInstanceHandle();
  EnableLayout();
}

CDovoRibbonToolsPage::~CDovoRibbonToolsPage() = default;

void CDovoRibbonToolsPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  m_controls.Exchange(pDX);
}

BOOL CDovoRibbonToolsPage::OnInitDialog() {
  // The base call runs DoDataExchange, which passes through m_controls, so it must come before the
  // list and controls are filled.
  CDovoPropertyPage::OnInitDialog();
  SetAnchors();
  m_wndToolsList.SetStandardButtons(kListButtons);
  m_controls.Fill(m_pToolsManager.get());
  m_controls.EnableControls();
  return TRUE;
}

void CDovoRibbonToolsPage::SetAnchors() {
  auto* layout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout);
  if (layout == nullptr) return;
  using Layout = CDovoStaticLayout;
  // The list takes up the page's growth in both directions. What lies below it moves down by the
  // added height, the edits also widen, and their buttons move right to stay beside them.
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

void CDovoRibbonToolsPage::OnSelectTool(CDovoUserTool* pTool) { m_controls.SelectTool(pTool); }

void CDovoRibbonToolsPage::OnRemoveTool(CDovoUserTool* pTool) {
  // The controls must let go of the tool first, since removing it from the copy deletes it.
  m_controls.ForgetTool(pTool);
  if (m_pToolsManager != nullptr && pTool != nullptr) m_pToolsManager->RemoveTool(pTool);
}

CDovoUserTool* CDovoRibbonToolsPage::AddNewTool() { return ToolsPageControls::AddNewTool(m_pToolsManager.get()); }

void CDovoRibbonToolsPage::OnUpdateTool() { m_controls.StoreEdits(); }

void CDovoRibbonToolsPage::OnBrowseCommand() { m_controls.BrowseCommand(m_pToolsManager.get()); }

void CDovoRibbonToolsPage::OnArgumentsOptions() { m_controls.TypeArgumentsMacro(); }

void CDovoRibbonToolsPage::OnInitialDirectoryOptions() { m_controls.TypeInitialDirectoryMacro(); }

void CDovoRibbonToolsPage::OnOK() {
  // Stores what the edit controls hold before the tools are handed over.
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

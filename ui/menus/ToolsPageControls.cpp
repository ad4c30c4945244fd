/*
 * Carries a tool's texts between the page's edits and the tool object by way of three string
 * members. UpdateData on the page moves them to and from the edits, which relies on the page's
 * data exchange calling Exchange. m_pSelTool is the tool that receives the edits; it is not owned
 * here, so ForgetTool must be called when that tool goes.
 */
#include "ui/menus/ToolsPageControls.h"

#include <afxdlgs.h>

#include <initializer_list>

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/menus/CToolsList.h"

void ToolsPageControls::Exchange(CDataExchange* pDX) {
  // DDX_Control attaches a control on the first pass only, so this can run on every UpdateData.
  DDX_Control(pDX, kInitialDirectoryMenu, m_wndInitialDirBtn);
  DDX_Control(pDX, kArgumentsMenu, m_wndArgumentsBtn);
  DDX_Control(pDX, kArguments, m_wndArgumentsEdit);
  DDX_Control(pDX, kInitialDirectory, m_wndInitialDirEdit);
  DDX_Control(pDX, kCommand, m_wndCommandEdit);
  DDX_Control(pDX, kBrowse, m_wndBrowseBtn);
  DDX_Control(pDX, kToolsList, m_list);
  DDX_Text(pDX, kCommand, m_strCommand);
  DDX_Text(pDX, kArguments, m_strArguments);
  DDX_Text(pDX, kInitialDirectory, m_strInitialDirectory);
}

void ToolsPageControls::Fill(CDovoUserToolsManager* manager) {
  if (manager == nullptr) return;
  const CObList& tools = manager->GetUserTools();
  for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
    auto* tool = static_cast<CDovoUserTool*>(tools.GetNext(position));
    m_list.AddItem(tool->m_label, reinterpret_cast<DWORD_PTR>(tool), -1);
  }
  OfferMacros(manager->GetInitialDirMenuID(), m_menuInitialDir, m_wndInitialDirBtn);
  OfferMacros(manager->GetArgumentsMenuID(), m_menuArguments, m_wndArgumentsBtn);
}

void ToolsPageControls::OfferMacros(UINT menuId, CMenu& menu, CDovoMenuButton& button) {
  // The macros' menu opens to the right of its button.
  button.m_bRightArrow = TRUE;
  if (menuId == 0 || !menu.LoadMenu(menuId)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (popup == nullptr) return;
  // The button keeps only the popup's handle. The loaded menu has to outlive it, which is why the
  // callers pass member menus.
  button.m_hMenu = popup->GetSafeHmenu();
  button.ShowWindow(SW_SHOW);
}

void ToolsPageControls::EnableControls() {
  const BOOL chosen = m_list.GetSelItem() >= 0;
  for (CWnd* control : std::initializer_list<CWnd*>{&m_wndCommandEdit, &m_wndArgumentsEdit, &m_wndInitialDirEdit,
                                                    &m_wndBrowseBtn, &m_wndArgumentsBtn, &m_wndInitialDirBtn}) {
    // Controls not yet attached to a window are skipped.
    if (control->GetSafeHwnd() != nullptr) control->EnableWindow(chosen);
  }
}

void ToolsPageControls::SelectTool(CDovoUserTool* tool) {
  m_strCommand = tool != nullptr ? tool->GetCommand() : CString();
  m_strArguments = tool != nullptr ? tool->m_arguments : CString();
  m_strInitialDirectory = tool != nullptr ? tool->m_initialDirectory : CString();
  m_pSelTool = tool;
  // The strings must be filled by now, since this copies them into the edits.
  m_page.UpdateData(FALSE);
  EnableControls();
}

void ToolsPageControls::ForgetTool(const CDovoUserTool* tool) {
  // Only addresses are compared, and removing some other tool leaves the selection alone.
  if (m_pSelTool == tool) m_pSelTool = nullptr;
}

void ToolsPageControls::StoreEdits() {
  m_page.UpdateData(TRUE);
  if (m_pSelTool != nullptr) {
    m_pSelTool->SetCommand(m_strCommand);
    m_pSelTool->m_arguments = m_strArguments;
    m_pSelTool->m_initialDirectory = m_strInitialDirectory;
  } else {
    // Text typed with no tool chosen is emptied in the members, then in the edits.
    m_strCommand.Empty();
    m_strArguments.Empty();
    m_strInitialDirectory.Empty();
    m_page.UpdateData(FALSE);
  }
  EnableControls();
}

void ToolsPageControls::BrowseCommand(CDovoUserToolsManager* manager) {
  if (manager == nullptr) return;
  CFileDialog dialog(TRUE, manager->GetDefExt(), nullptr, 0, manager->GetFilter(), &m_page);
  if (dialog.DoModal() != IDOK) return;
  m_strCommand = dialog.GetPathName();
  // The path must reach the edit first: StoreEdits reads the edits back, and would otherwise
  // replace the picked path with the old command.
  m_page.UpdateData(FALSE);
  StoreEdits();
}

void ToolsPageControls::TypeMacro(const CDovoMenuButton& button, CEdit& edit) {
  // A result of 0 means nothing was picked. Any other is the menu command's ID and also the ID of
  // the string that holds the macro text.
  if (button.m_nMenuResult == 0) return;
  CString macro;
  if (!macro.LoadString(static_cast<UINT>(button.m_nMenuResult))) return;
  // Typed at the caret, so that the edit reports the change itself.
  for (int index = 0; index < macro.GetLength(); ++index) edit.SendMessage(WM_CHAR, macro[index]);
}

void ToolsPageControls::TypeArgumentsMacro() { TypeMacro(m_wndArgumentsBtn, m_wndArgumentsEdit); }

void ToolsPageControls::TypeInitialDirectoryMacro() { TypeMacro(m_wndInitialDirBtn, m_wndInitialDirEdit); }

CDovoUserTool* ToolsPageControls::AddNewTool(CDovoUserToolsManager* manager) {
  if (manager == nullptr) return nullptr;
  // Both ends of the range count: commands 100 to 109 make 10, so with 9 tools a tenth is created,
  // and with 10 the user gets the message.
  const int rangeSize = static_cast<int>(manager->GetLastToolCmd() - manager->GetFirstToolCmd() + 1);
  if (manager->GetUserToolsCount() < rangeSize) return manager->CreateNewTool();
  CString message;
  // The string resource serves as the format, with the range size as its argument.
  message.Format(CString(MAKEINTRESOURCE(kTooManyTools)), rangeSize);
  AfxMessageBox(message, MB_OK);
  return nullptr;
}

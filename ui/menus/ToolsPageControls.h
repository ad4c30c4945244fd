#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoMenuButton.h"
#include "ui/menus/ToolsPageIds.h"

class CDovoUserTool;
class CDovoUserToolsManager;
class CToolsList;

// What a Tools page shows of the chosen user tool and does with it: the
// tool's command, arguments and initial folder, the button that browses
// for the command and the macro menus of the other two. Both Tools pages
// hold one and hand it their events; the page and its list are theirs.
class ToolsPageControls : public ToolsPageIds {
 public:
  ToolsPageControls(CWnd& page, CToolsList& list) : m_page(page), m_list(list) {}
  ToolsPageControls(const ToolsPageControls&) = delete;
  ToolsPageControls& operator=(const ToolsPageControls&) = delete;

  // Binds the controls and the list, and moves the texts between the
  // controls and the members.
  void Exchange(CDataExchange* pDX);
  // The manager's tools in the list and the macro menus it has; without a
  // manager the list stays empty.
  void Fill(CDovoUserToolsManager* manager);
  // The controls work only while the list has a tool chosen.
  void EnableControls();

  // Shows the tool's texts (empty for none); the edits go to it from now on.
  void SelectTool(CDovoUserTool* tool);
  // The tool is gone: no edit may reach it any more.
  void ForgetTool(const CDovoUserTool* tool);
  CDovoUserTool* GetSelectedTool() const { return m_pSelTool; }
  // The edited texts go into the chosen tool; with none, the edits are
  // cleared.
  void StoreEdits();
  // The command the user picks in a file dialog, stored at once.
  void BrowseCommand(CDovoUserToolsManager* manager);
  // The macro picked on a button's menu, typed into its edit.
  void TypeArgumentsMacro();
  void TypeInitialDirectoryMacro();

  // A new tool of the manager; null, with the user told, when its command
  // range is full.
  static CDovoUserTool* AddNewTool(CDovoUserToolsManager* manager);

 private:
  static void OfferMacros(UINT menuId, CMenu& menu, CDovoMenuButton& button);
  static void TypeMacro(const CDovoMenuButton& button, CEdit& edit);

  CWnd& m_page;
  CToolsList& m_list;
  CDovoMenuButton m_wndInitialDirBtn;
  CDovoMenuButton m_wndArgumentsBtn;
  CEdit m_wndArgumentsEdit;
  CEdit m_wndInitialDirEdit;
  CEdit m_wndCommandEdit;
  CButton m_wndBrowseBtn;
  CString m_strCommand;
  CString m_strArguments;
  CString m_strInitialDirectory;
  CMenu m_menuArguments;
  CMenu m_menuInitialDir;
  CDovoUserTool* m_pSelTool = nullptr;
};

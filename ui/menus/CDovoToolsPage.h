#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

#include "ui/controls/CDovoMenuButton.h"
#include "ui/menus/CToolsList.h"

class CDovoToolbarCustomize;
class CDovoUserTool;
class CDovoUserToolsManager;

// The Customize dialog's Tools page: the user's external tools in an
// editable list, and the command, arguments and initial folder of the
// chosen one. Every edit goes straight into the user tools manager's tools.
class CDovoToolsPage : public CPropertyPage, public ToolsListOwner {
  DECLARE_DYNAMIC(CDovoToolsPage)

 public:
  enum { IDD = 16928 };
  static constexpr UINT kToolsList = 16921;
  static constexpr UINT kCommand = 16922;
  static constexpr UINT kBrowse = 16923;
  static constexpr UINT kArguments = 16924;
  static constexpr UINT kInitialDirectory = 16925;
  static constexpr UINT kArgumentsMenu = 16989;
  static constexpr UINT kInitialDirectoryMenu = 16997;
  static constexpr UINT kTooManyTools = 16024;

  CDovoToolsPage();
  ~CDovoToolsPage() override = default;

  // A new tool from the manager; null, with the user told, when its command
  // range is full.
  CDovoUserTool* AddNewTool() override;
  // The list's selection changed to the tool (null: none).
  void OnSelectTool(CDovoUserTool* pTool) override;
  // The tool leaves the manager, which deletes it.
  void OnRemoveTool(CDovoUserTool* pTool) override;
  CDovoUserToolsManager* GetManager() const override;
  CDovoUserTool* GetSelectedTool() const { return m_pSelTool; }
  CToolsList& GetToolsList() { return m_wndToolsList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnKillActive() override;

  afx_msg void OnBrowseCommand();
  afx_msg void OnUpdateTool();
  afx_msg void OnArgumentsOptions();
  afx_msg void OnInitialDirectoryOptions();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableControls();
  void OfferMacros(UINT menuId, CMenu& menu, CDovoMenuButton& button);
  static void TypeMacro(const CDovoMenuButton& button, CEdit& edit);

  CDovoMenuButton m_wndInitialDirBtn;
  CDovoMenuButton m_wndArgumentsBtn;
  CEdit m_wndArgumentsEdit;
  CEdit m_wndInitialDirEdit;
  CEdit m_wndCommandEdit;
  CButton m_wndBrowseBtn;
  CToolsList m_wndToolsList;
  CString m_strCommand;
  CString m_strArguments;
  CString m_strInitialDirectory;
  CMenu m_menuArguments;
  CMenu m_menuInitialDir;
  CDovoUserTool* m_pSelTool = nullptr;
  CDovoToolbarCustomize* m_pParentSheet = nullptr;
};

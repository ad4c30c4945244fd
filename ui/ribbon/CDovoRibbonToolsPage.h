#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

#include <memory>

#include "ui/controls/CDovoMenuButton.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/ribbon/CRibbonToolsList.h"

class CDovoRibbonBar;
class CDovoUserTool;
class CDovoUserToolsManager;

// The ribbon customize sheet's Tools page: the user's external tools in an
// editable list and the chosen one's command, arguments and initial folder.
// It edits a copy of the application's user tools manager, which gets the
// edited tools only when the sheet's OK applies the page.
class CDovoRibbonToolsPage : public CDovoPropertyPage, public ToolsListOwner {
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

  // pParent may be null: OK then only hands the tools back.
  explicit CDovoRibbonToolsPage(CDovoRibbonBar* pParent = nullptr);
  ~CDovoRibbonToolsPage() override;

  // A new tool of the working copy; null, with the user told, when its
  // command range is full.
  CDovoUserTool* AddNewTool() override;
  // The list's selection changed to the tool (null: none).
  void OnSelectTool(CDovoUserTool* pTool) override;
  // The tool leaves the working copy, which deletes it; null for a line
  // that never got a tool.
  void OnRemoveTool(CDovoUserTool* pTool) override;
  // The working copy; null when the application has no user tools manager.
  CDovoUserToolsManager* GetManager() const override { return m_pToolsManager.get(); }
  CDovoUserTool* GetSelectedTool() const { return m_pSelTool; }
  CRibbonToolsList& GetToolsList() { return m_wndToolsList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnBrowseCommand();
  afx_msg void OnUpdateTool();
  afx_msg void OnArgumentsOptions();
  afx_msg void OnInitialDirectoryOptions();
  DECLARE_MESSAGE_MAP()

 private:
  void SetAnchors();
  void EnableControls();
  void OfferMacros(UINT menuId, CMenu& menu, CDovoMenuButton& button);
  static void TypeMacro(const CDovoMenuButton& button, CEdit& edit);

  CDovoMenuButton m_wndInitialDirBtn;
  CDovoMenuButton m_wndArgumentsBtn;
  CEdit m_wndArgumentsEdit;
  CEdit m_wndInitialDirEdit;
  CEdit m_wndCommandEdit;
  CButton m_wndBrowseBtn;
  CRibbonToolsList m_wndToolsList;
  CString m_strCommand;
  CString m_strArguments;
  CString m_strInitialDirectory;
  // Not owned.
  CDovoRibbonBar* m_pParentRibbon;
  std::unique_ptr<CDovoUserToolsManager> m_pToolsManager;
  CMenu m_menuArguments;
  CMenu m_menuInitialDir;
  CDovoUserTool* m_pSelTool = nullptr;
};

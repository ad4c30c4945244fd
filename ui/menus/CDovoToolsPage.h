#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

#include "ui/menus/CToolsList.h"
#include "ui/menus/ToolsPageControls.h"
#include "ui/menus/ToolsPageIds.h"

class CDovoToolbarCustomize;
class CDovoUserTool;
class CDovoUserToolsManager;

// The Customize dialog's Tools page: the user's external tools in an
// editable list, and the command, arguments and initial folder of the
// chosen one. Every edit goes straight into the user tools manager's tools.
class CDovoToolsPage : public CPropertyPage, public ToolsListOwner, public ToolsPageIds {
  DECLARE_DYNAMIC(CDovoToolsPage)

 public:
  enum { IDD = 16928 };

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
  CDovoUserTool* GetSelectedTool() const { return m_controls.GetSelectedTool(); }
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
  CToolsList m_wndToolsList;
  ToolsPageControls m_controls;
  CDovoToolbarCustomize* m_pParentSheet = nullptr;
};

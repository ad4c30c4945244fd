#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

#include <memory>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/menus/ToolsPageControls.h"
#include "ui/menus/ToolsPageIds.h"
#include "ui/ribbon/CRibbonToolsList.h"

class CDovoRibbonBar;
class CDovoUserTool;
class CDovoUserToolsManager;

// The ribbon customize sheet's Tools page: the user's external tools in an
// editable list and the chosen one's command, arguments and initial folder.
// It edits a copy of the application's user tools manager, which gets the
// edited tools only when the sheet's OK applies the page.
class CDovoRibbonToolsPage : public CDovoPropertyPage, public ToolsListOwner, public ToolsPageIds {
 public:
  enum { IDD = 16928 };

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
  CDovoUserTool* GetSelectedTool() const { return m_controls.GetSelectedTool(); }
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

  CRibbonToolsList m_wndToolsList;
  ToolsPageControls m_controls;
  // Not owned.
  CDovoRibbonBar* m_pParentRibbon;
  std::unique_ptr<CDovoUserToolsManager> m_pToolsManager;
};

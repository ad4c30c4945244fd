#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/ribbon/CDovoRibbonCustomGroup.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonTreeCtrl.h"

class CDovoBaseRibbonElement;
class CDovoGridRow;
class CDovoRibbonBar;
class CDovoRibbonCategory;
class CDovoRibbonPanel;

// The customize sheet's Customize Ribbon page: a source of commands in a tree
// on the left, the ribbon's tabs, groups and commands as they will be on the
// right. Every edit goes into the page's own copy of the bar's customization
// and into bar objects marked new or removed; OK applies the copy to the bar,
// Cancel takes the marked objects back.
class CDovoRibbonCustomizeRibbonPage : public CDovoPropertyPage {
  DECLARE_DYNCREATE(CDovoRibbonCustomizeRibbonPage)

 public:
  enum { IDD = 17267 };
  static constexpr UINT kSources = 16601;
  static constexpr UINT kLeftTreePlace = 16641;
  static constexpr UINT kKeyboardLabel = 16996;
  static constexpr UINT kKeyboard = 17079;
  static constexpr UINT kAdd = 17075;
  static constexpr UINT kRemove = 16646;
  static constexpr UINT kRibbonLabel = 17273;
  static constexpr UINT kRibbonKind = 17272;
  static constexpr UINT kNewTab = 17268;
  static constexpr UINT kNewGroup = 17269;
  static constexpr UINT kRename = 17270;
  static constexpr UINT kCustomizationsLabel = 17274;
  static constexpr UINT kReset = 16613;
  static constexpr UINT kUp = 17025;
  static constexpr UINT kDown = 17026;
  static constexpr UINT kRightTreePlace = 17271;
  // The context menu's commands.
  static constexpr int kMenuNewTab = -102;
  static constexpr int kMenuNewGroup = -103;
  static constexpr int kMenuRename = -104;
  static constexpr int kMenuDelete = -105;
  static constexpr int kMenuUp = -106;
  static constexpr int kMenuDown = -107;

  // bShowHidden lists the tabs the bar hides in both trees.
  explicit CDovoRibbonCustomizeRibbonPage(CDovoRibbonBar* pRibbonBar = nullptr, BOOL bShowHidden = FALSE);
  ~CDovoRibbonCustomizeRibbonPage() override;

  // Sources of commands listed above the ribbon's tabs; filled before the
  // page is shown.
  void AddCustomGroup(std::unique_ptr<CDovoRibbonCustomGroup> pGroup) {
    m_lstCustomGroups.push_back(std::move(pGroup));
  }
  // Before the page is shown: FALSE hides the keyboard controls.
  void EnableKeyboardCustomization(BOOL bEnable = TRUE) { m_bIsCustomizeKeyboard = bEnable; }

  // --- Edits of the working copy ---
  // Each takes its target explicitly, so that the buttons and the context
  // menu only find it from the trees' selections. Objects they make belong
  // to the bar, marked new.
  CDovoRibbonCustomizationData& GetWorkingData() { return m_CustomizationData; }
  // A tab with one group, at the tab position, in the context (0: main tabs).
  CDovoRibbonCategory* NewTab(int nPosition, UINT uiContextID);
  CDovoRibbonPanel* NewGroup(CDovoRibbonCategory& tab, int nPosition);
  // A custom copy of the tab with its groups.
  CDovoRibbonCategory* AddTabCopy(CDovoRibbonCategory& source, int nPosition, UINT uiContextID);
  // A copy of the group in the tab; the tab's own group is shown again
  // instead. Null when nothing changed.
  CDovoRibbonPanel* AddGroupCopy(CDovoRibbonPanel& source, CDovoRibbonCategory& tab, int nPosition);
  // A copy of the command in a group the user made; null when the group
  // takes no commands or has the command already.
  CDovoBaseRibbonElement* AddCommandCopy(CDovoBaseRibbonElement& source, CDovoRibbonPanel& group);
  // Whether AddCommandCopy would add the command to the group.
  BOOL CanAddCommand(const CDovoBaseRibbonElement& source, CDovoRibbonPanel& group);
  // Only a tab the user made goes; a designed group is hidden, a group the
  // user made goes; a command made here is deleted at once.
  void RemoveTab(CDovoRibbonCategory& tab);
  void RemoveGroup(CDovoRibbonPanel& group);
  void RemoveCommand(CDovoBaseRibbonElement& command);
  // A tab the user made takes the context of the tab it passes into.
  void MoveTab(CDovoRibbonCategory& tab, int nDelta, UINT uiContextOnTheWay);
  void MoveGroup(CDovoRibbonPanel& group, int nDelta);
  void MoveCommand(CDovoBaseRibbonElement& command, int nDelta);
  // Every tab and group the user made is marked removed and the copy emptied.
  void ResetAll();

  // The trees; windows only while the page is shown.
  CDovoRibbonTreeCtrl& GetSourceTree() { return m_wndCommandsTree; }
  CDovoRibbonTreeCtrl& GetRibbonTree() { return m_wndRibbonTree; }

  // The right tree's context menu at the point (client of the tree; -1, -1
  // for the keyboard); nothing without a selection there.
  virtual void ShowTreeContextMenu(CWnd* pWndTree, int x, int y);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnSelendokSources();
  afx_msg void OnSelendokRibbonKind();
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnUp();
  afx_msg void OnDown();
  afx_msg void OnResetAll();
  afx_msg void OnNewTab();
  afx_msg void OnNewGroup();
  afx_msg void OnRename();
  afx_msg void OnCustomizeKeyboard();
  afx_msg LRESULT OnSelChanged(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnItemChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The category, panel or element of a tree's selected row; at most one is set.
  struct Selection {
    CDovoRibbonCategory* category = nullptr;
    CDovoRibbonPanel* panel = nullptr;
    CDovoBaseRibbonElement* element = nullptr;
    BOOL IsEmpty() const { return category == nullptr && panel == nullptr && element == nullptr; }
  };
  static Selection SelectionOf(const CDovoGridRow* row);

  void CreateTree(CDovoRibbonTreeCtrl& tree, UINT placeId);
  void SetAnchors();
  void FillSources();
  void RebuildRightTree(DWORD_PTR select = 0, BOOL bExpand = FALSE);
  void UpdateButtons();
  void UpdateAddButton();
  // The tab of the right selection, or of its group or command.
  CDovoRibbonCategory* TargetTab() const;
  // The group of the right selection, or of its command.
  CDovoRibbonPanel* TargetGroup() const;
  int NewTabPosition() const;
  int NewGroupPosition() const;
  UINT RightContext() const;
  void MarkAsNew(CDovoRibbonCategory& tab, UINT uiContextID);
  void Move(int nDelta);
  BOOL Enabled(UINT id) const;

  // Not owned.
  CDovoRibbonBar* m_pRibbonBar;
  std::vector<std::unique_ptr<CDovoRibbonCustomGroup>> m_lstCustomGroups;
  CDovoRibbonCustomizationData m_CustomizationData;
  CDovoRibbonTreeCtrl m_wndCommandsTree;
  CDovoRibbonTreeCtrl m_wndRibbonTree;
  CComboBox m_wndSources;
  CComboBox m_wndRibbonKind;
  CDovoButton m_wndUp;
  CDovoButton m_wndDown;
  int m_nSource = -1;
  int m_nRibbonKind = CDovoRibbonTreeCtrl::kMainTabs;
  BOOL m_bIsCustomizeKeyboard = TRUE;
  BOOL m_bMainTabsOnly = FALSE;
  BOOL m_bIsRemoving = FALSE;
  CString m_strMainTabs;
  Selection m_left;
  Selection m_right;
};

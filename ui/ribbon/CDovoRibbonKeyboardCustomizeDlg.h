#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/controls/CDovoDialog.h"
#include "ui/menus/CKeyAssign.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;

// "Customize Keyboard": picks a ribbon command by category, lists the keys
// the frame's accelerator table binds to it, and assigns, removes or resets
// bindings. Every change is installed at once through the keyboard manager;
// "Close" ends the dialog.
class CDovoRibbonKeyboardCustomizeDlg : public CDovoDialog {
 public:
  static constexpr UINT IDD = 17076;
  static constexpr UINT kCategoriesId = 16601;
  static constexpr UINT kCommandsId = 16641;
  static constexpr UINT kCurrentKeysId = 16643;
  static constexpr UINT kNewKeyId = 16644;
  static constexpr UINT kAssignedToLabelId = 16528;
  static constexpr UINT kAssignedToId = 16527;
  static constexpr UINT kTablesId = 16642;
  static constexpr UINT kTableIconId = 16526;
  static constexpr UINT kDescriptionId = 16514;
  static constexpr UINT kAssignId = 16645;
  static constexpr UINT kRemoveId = 16646;
  static constexpr UINT kResetAllId = 16647;

  CDovoRibbonKeyboardCustomizeDlg(CDovoRibbonBar* pRibbonBar, CWnd* pParent = nullptr);

  // The bindings of the chosen table as the dialog holds them.
  const std::vector<ACCEL>& GetWorkingCopy() const { return m_accelerators; }

  CStatic m_wndAssignedToTitle;
  CKeyAssign m_wndNewKey;
  CComboBox m_wndViewTypeList;
  CStatic m_wndViewIcon;
  CButton m_wndRemoveButton;
  CListBox m_wndCurrentKeysList;
  CDovoRibbonCommandsListBox m_wndCommandsList;
  CListBox m_wndCategoryList;
  CButton m_wndAssignButton;
  CString m_strDescription;
  CString m_strAssignedTo;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAssign();
  afx_msg void OnSelchangeCategory();
  afx_msg void OnSelchangeCommandsList();
  afx_msg void OnSelchangeCurrentKeysList();
  afx_msg void OnRemove();
  afx_msg void OnResetAll();
  afx_msg void OnSelchangeViewType();
  afx_msg void OnUpdateNewShortcutKey();
  DECLARE_MESSAGE_MAP()

 private:
  void FillCategories();
  void FillTables();
  // The frame's table as it is installed now: the keyboard manager replaces
  // (and destroys) it on every change, so no handle is kept.
  HACCEL CurrentTable() const;
  // Installs the candidate; only a table the manager took becomes the working copy.
  BOOL Install(const std::vector<ACCEL>& candidate);
  void ListCurrentKeys();
  CString CommandName(UINT uiCommand) const;

  CDovoRibbonBar* m_pRibbonBar;
  CFrameWnd* m_pParentFrame;
  CDovoBaseRibbonElement* m_pSelButton = nullptr;
  // Index into the working copy of the selected binding, -1 for none.
  int m_nSelBinding = -1;
  // A table is chosen: the frame had one when it was chosen.
  BOOL m_bTableChosen = FALSE;
  std::vector<ACCEL> m_accelerators;
  // The typed combination is bound in the working copy already.
  BOOL m_bReplace = FALSE;
};

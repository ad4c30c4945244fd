#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonCustomGroup.h"

class CDovoRibbonBar;

// The customize sheet's Quick Access Toolbar page: the commands of a chosen
// source on the left, the toolbar's commands in order on the right. The right
// list is the page's working copy; the toolbar gets it only on OK.
class CDovoRibbonCustomizeQATPage : public CDovoPropertyPage {
  DECLARE_DYNCREATE(CDovoRibbonCustomizeQATPage)

 public:
  enum { IDD = 17074 };
  static constexpr UINT kSources = 16601;
  static constexpr UINT kCommands = 16641;
  static constexpr UINT kAdd = 17075;
  static constexpr UINT kRemove = 16646;
  static constexpr UINT kToolbarCommands = 17077;
  static constexpr UINT kReset = 16613;
  static constexpr UINT kUp = 17025;
  static constexpr UINT kDown = 17026;
  static constexpr UINT kBelowRibbon = 17078;
  static constexpr UINT kKeyboard = 17079;
  static constexpr UINT kKeyboardLabel = 16996;

  explicit CDovoRibbonCustomizeQATPage(CDovoRibbonBar* pRibbonBar = nullptr);
  ~CDovoRibbonCustomizeQATPage() override;

  // Sources of commands listed above the ribbon's tabs; filled before the
  // page is shown.
  void AddCustomGroup(std::unique_ptr<CDovoRibbonCustomGroup> pGroup) {
    m_lstCustomGroups.push_back(std::move(pGroup));
  }
  // Before the page is shown: FALSE hides the keyboard controls.
  void EnableKeyboardCustomization(BOOL bEnable = TRUE) { m_bIsCustomizeKeyboard = bEnable; }

  CDovoRibbonCommandsListBox& GetCommandsList() { return m_wndCommandsList; }
  CDovoRibbonCommandsListBox& GetToolbarList() { return m_wndQATList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSelendokCategory();
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnUp();
  afx_msg void OnDown();
  afx_msg void OnToolbarReset();
  afx_msg void OnSelchangeQATCommands();
  afx_msg void OnSelchangeCommands();
  afx_msg void OnCustomizeKeyboard();
  DECLARE_MESSAGE_MAP()

 private:
  void SetAnchors();
  void FillSources();
  void AddSource(const CString& strName, CObject* pSource);
  void AddSeparatorLine();
  void ListSource(int nSource);
  void MoveSelected(int nDelta);
  void UpdateAddButton();
  void UpdateOrderButtons();

  CDovoRibbonCommandsListBox m_wndCommandsList;
  CDovoRibbonCommandsListBox m_wndQATList;
  CComboBox m_wndCategoryCombo;
  CButton m_wndAdd;
  CButton m_wndRemove;
  CButton m_wndReset;
  CDovoButton m_wndUp;
  CDovoButton m_wndDown;
  CButton m_wndKeyboard;
  // Not owned.
  CDovoRibbonBar* m_pRibbonBar;
  std::vector<std::unique_ptr<CDovoRibbonCustomGroup>> m_lstCustomGroups;
  int m_nCategory = -1;
  BOOL m_bQAToolbarOnBottom = TRUE;
  BOOL m_bIsCustomizeKeyboard = TRUE;
  CString m_strSeparator;
};

#pragma once
#include <afxwin.h>
#include <afxdlgs.h>
#include "ui/controls/CDovoExCheckList.h"

class CDovoToolBar;

// The Customize dialog's Toolbars page: a tick per toolbar of the frame
// shows or hides it at once; buttons reset one toolbar or all toolbars and
// menus, and switch the text labels of the selected toolbar.
class CDovoToolbarsPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDovoToolbarsPage)

 public:
  enum { IDD = 16105 };
  static constexpr UINT kToolbarList = 16611;
  static constexpr UINT kTextLabels = 16612;
  static constexpr UINT kReset = 16613;
  static constexpr UINT kResetAll = 16614;
  static constexpr UINT kNew = 16615;
  static constexpr UINT kRename = 16616;
  static constexpr UINT kDelete = 16617;

  // The toolbars of the frame's top-level frame are listed.
  explicit CDovoToolbarsPage(CFrameWnd* pParentFrame = nullptr);

  // The entry of the toolbar follows the toolbar being shown or hidden.
  void SetToolBarCheck(CDovoToolBar* pToolBar, BOOL bCheck);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Tick changes of the list are acted on before the usual routing.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnSelchangeToolbarList();
  afx_msg void OnDblclkToolbarList();
  afx_msg void OnResetToolbar();
  afx_msg void OnResetAllToolbars();
  afx_msg void OnNewToolbar();
  afx_msg void OnRenameToolbar();
  afx_msg void OnDeleteToolbar();
  afx_msg void OnTextLabels();
  DECLARE_MESSAGE_MAP()

  CButton m_wndTextLabels;
  CButton m_wndRenameToolbar;
  CButton m_wndNewToolbar;
  CButton m_wndDeleteToolbar;
  CButton m_wndResetToolbar;
  CDovoExCheckList m_wndToolbarList;
  BOOL m_bTextLabels = FALSE;
  CDovoToolBar* m_pSelectedToolbar = nullptr;
  // Offers New, Rename and Delete for toolbars the user makes; the library
  // keeps it off.
  BOOL m_bUserDefinedToolbars = FALSE;
  // Not owned.
  CFrameWnd* m_pParentFrame;

 private:
  // Lists the toolbar ticked as its window is shown, with its box usable
  // only when it may be closed; answers the item.
  int AddToolbarItem(CDovoToolBar* pToolBar, LPCTSTR lpszName);
  // Each toolbar whose tick differs from its window is shown or hidden, or,
  // when it cannot be closed, gets its tick back.
  void ApplyTicks();
  // The item is selected, brought to the top of the list and shown.
  void SelectItem(int nIndex);
  // Yes or No, with the question icon, in the application's title.
  BOOL Confirm(const CString& strQuestion);
};

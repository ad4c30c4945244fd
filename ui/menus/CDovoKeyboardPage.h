#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

#include <vector>

#include "ui/menus/CKeyAssign.h"

class CDocTemplate;
class CDovoToolbarButton;

// The Customize dialog's Keyboard page: the shortcut keys of the chosen
// command in one accelerator table (a document template's or the frame's
// default one), a new key to assign, and Reset All. It edits a working copy
// of the table and installs every change through the keyboard manager at
// once.
class CDovoKeyboardPage : public CPropertyPage {
  DECLARE_DYNCREATE(CDovoKeyboardPage)

 public:
  enum { IDD = 16136 };
  static constexpr UINT kDescription = 16514;
  static constexpr UINT kViewIcon = 16526;
  static constexpr UINT kAssignedTo = 16527;
  static constexpr UINT kAssignedToLabel = 16528;
  static constexpr UINT kCategory = 16601;
  static constexpr UINT kCommands = 16641;
  static constexpr UINT kViewType = 16642;
  static constexpr UINT kCurrentKeys = 16643;
  static constexpr UINT kNewKey = 16644;
  static constexpr UINT kAssign = 16645;
  static constexpr UINT kRemove = 16646;
  static constexpr UINT kResetAll = 16647;

  explicit CDovoKeyboardPage(CFrameWnd* pParentFrame = nullptr, BOOL bAutoSet = FALSE);
  ~CDovoKeyboardPage() override = default;

  void SetAllCommandsCategory(LPCTSTR lpszCategory) { m_strAllCommands = lpszCategory; }
  // The frame has shortcut keys to edit: a table, or none left after the
  // user removed every key of its resource's table.
  static BOOL HasKeys(const CFrameWnd* pFrame);
  // The edit that captures the new key.
  CKeyAssign& GetKeyAssign() { return m_wndNewKey; }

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
  void AddViewTypes();
  void AddKeyEntry(const ACCEL& entry);
  // The first working entry taking the captured key, or none.
  int FindCapturedKey() const;
  // Installs the working copy; when the keyboard manager refuses it the
  // working copy goes back to the saved one and the user is told.
  BOOL Install(const std::vector<ACCEL>& saved);
  HICON ViewTypeIcon(CDocTemplate* docTemplate) const;

  CStatic m_wndAssignedToTitle;
  CKeyAssign m_wndNewKey;
  CComboBox m_wndViewTypeList;
  CStatic m_wndViewIcon;
  CButton m_wndRemoveButton;
  CListBox m_wndCurrentKeysList;
  CListBox m_wndCommandsList;
  CComboBox m_wndCategoryList;
  CButton m_wndAssignButton;
  CString m_strDescription;
  CString m_strAssignedTo;

  HACCEL m_hAccelTable = nullptr;
  std::vector<ACCEL> m_accelEntries;
  CDocTemplate* m_pSelTemplate = nullptr;
  CDovoToolbarButton* m_pSelButton = nullptr;
  const ACCEL* m_pSelEntry = nullptr;
  CFrameWnd* m_pParentFrame;
  BOOL m_bAutoSet;
  CString m_strAllCommands;
  BOOL m_bIsAlreadyDefined = FALSE;
};

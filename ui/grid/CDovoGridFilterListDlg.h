#pragma once
#include <afxcoll.h>
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoCheckListBox.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoEdit.h"

class CDovoBaseFilterPopupMenu;

// The value list inside a filter popup (template 17295): a search box, the
// values that match it, each with a check box, under a select-all entry
// (checked, unchecked or indeterminate for a partial choice), and OK and
// Cancel. OK writes the choice into the popup, closes it and applies it.
class CDovoGridFilterListDlg : public CDovoDialog {
 public:
  static const UINT kTemplateId = 17295;
  static const UINT kSearchBoxId = 17296;
  static const UINT kValueListId = 17297;

  CDovoGridFilterListDlg(UINT commandId, const CStringList& values);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Set by the popup's layout: without menu items the arrow and Tab keys
  // stay in the dialog.
  void SetNoMenuItems(BOOL noItems) { m_bNoMenuItems = noItems; }

  UINT GetCommandId() const { return m_nCommandId; }
  const CStringList& GetValues() const { return m_lstValues; }
  CDovoEdit& GetSearchBox() { return m_wndEdit; }
  CDovoCheckListBox& GetValueList() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSearchChange();
  afx_msg void OnCheckChange();
  DECLARE_MESSAGE_MAP()

 private:
  CDovoBaseFilterPopupMenu* GetPopup() const;
  void FillList();
  void UpdateOkButton();
  // Up from the search box or down from Cancel leaves for the menu items.
  BOOL MoveToMenuItems(const MSG& msg);

  CDovoButton m_btnOK;
  CDovoButton m_btnCancel;
  CDovoEdit m_wndEdit;
  CDovoCheckListBox m_wndList;
  CString m_strSearch;
  UINT m_nCommandId;
  CStringList m_lstValues;
  BOOL m_bNoMenuItems = FALSE;
  CString m_strSelectAll;
};

#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <memory>

#include "ui/controls/CDovoListCtrl.h"
#include "ui/menus/CDovoEditListBase.h"
#include "ui/menus/CDovoEditListEdit.h"

// An editable list shown as a one-column report list view whose labels are
// edited in place: a second click on the selected item renames it.
class CDovoEditListBox : public CDovoEditListBase {
 public:
  CDovoEditListBox() = default;
  ~CDovoEditListBox() override = default;

  int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) override;
  BOOL RemoveItem(int iIndex) override;
  int GetCount() const override;
  int GetSelItem() const override;
  BOOL SelectItem(int iItem) override;
  CString GetItemText(int iIndex) const override;
  void SetItemText(int iIndex, const CString& strText) override;
  DWORD_PTR GetItemData(int iIndex) const override;
  void SetItemData(int iIndex, DWORD_PTR dwData) override;
  BOOL EditItem(int iIndex) override;
  HWND GetListHwnd() const override { return m_pWndList != nullptr ? m_pWndList->GetSafeHwnd() : nullptr; }
  BOOL PreTranslateMessage(MSG* pMsg) override;

  static constexpr UINT kListId = 1;

 protected:
  void CreateList() override;
  void OnSizeList() override;

  afx_msg void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL IsEditing() const;

  std::unique_ptr<CDovoListCtrl> m_pWndList;
  // A press on the selected item's label, in list coordinates; (-1, -1) none.
  CPoint m_ptClick = CPoint(-1, -1);
  CDovoEditListEdit m_wndEdit;
};

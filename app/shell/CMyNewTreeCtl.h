#pragma once
#include <afxcmn.h>

// The folder view's tree: check boxes on every item, each item's
// MailboxTreeItem freed with the item, whether or not its branch was ever
// expanded.
class CMyNewTreeCtl : public CTreeCtrl {
 public:
  CMyNewTreeCtl() = default;
  ~CMyNewTreeCtl() override = default;

  static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                  TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP | TVS_CHECKBOXES;

 protected:
  afx_msg void OnDeleteItem(NMHDR* pNotifyStruct, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};

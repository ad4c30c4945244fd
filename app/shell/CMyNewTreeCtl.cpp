#include "app/shell/CMyNewTreeCtl.h"

#include "app/shell/MailboxTreeItem.h"

BEGIN_MESSAGE_MAP(CMyNewTreeCtl, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

void CMyNewTreeCtl::OnDeleteItem(NMHDR* pNotifyStruct, LRESULT* pResult) {
  const auto* notify = reinterpret_cast<NMTREEVIEW*>(pNotifyStruct);
  delete reinterpret_cast<MailboxTreeItem*>(notify->itemOld.lParam);
  *pResult = 0;
}

/*
 * Reflects the list's double and right clicks to itself and answers each with zero.
 */
#include "app/shell/CAttachemntListCtrl.h"

BEGIN_MESSAGE_MAP(CAttachemntListCtrl, CListCtrl)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnClickIgnored)
ON_NOTIFY_REFLECT(NM_RCLICK, OnClickIgnored)
END_MESSAGE_MAP()

void CAttachemntListCtrl::OnClickIgnored(NMHDR*, LRESULT* pResult) { *pResult = 0; }

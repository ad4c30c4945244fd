#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

// The key goes to the current cell's editor as if the grid had not looked
// at it; TRUE, since nobody else is to have it.
BOOL CDovoGridRow::OnEditorKeyDown(MSG* pMsg) {
  CDovoGridItem* item = GetCurrentItem();
  CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
  if (editor != nullptr && editor->GetSafeHwnd() != nullptr) {
    editor->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
  }
  return TRUE;
}

#include "ui/bars/CDovoBaseToolBar.h"

IMPLEMENT_DYNCREATE(CDovoBaseToolBar, CDovoControlBar)

BEGIN_MESSAGE_MAP(CDovoBaseToolBar, CDovoControlBar)
END_MESSAGE_MAP()

void CDovoBaseToolBar::OnAfterStretch(int /*stretch*/) {
  CRect client;
  GetClientRect(client);
  // A bar that did not get the length it wants lays its buttons out anew.
  if (client.Width() == m_storedRect.Width()) return;
  Invalidate();
  UpdateWindow();
}

#include "app/shell/CFindAndSelectFolderStatic.h"

#include "resources/app/DialogResourceIds.h"

BEGIN_MESSAGE_MAP(CFindAndSelectFolderStatic, CDovoStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CFindAndSelectFolderStatic::OnPaint() {
  CPaintDC dc(this);
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(IDB_SEARCH_EML_BANNER)) return;
  BITMAP size = {};
  bitmap.GetBitmap(&size);
  CDC memoryDc;
  if (!memoryDc.CreateCompatibleDC(&dc)) return;
  CBitmap* previous = memoryDc.SelectObject(&bitmap);
  dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memoryDc, 0, 0, SRCCOPY);
  memoryDc.SelectObject(previous);
}

/*
 * Paints the banner bitmap through a paint DC of its own, without calling the base class's
 * painting.
 */
#include "app/shell/CFindAndSelectFolderStatic.h"

#include "app/shell/DrawBitmapAtTopLeft.h"
#include "resources/app/DialogResourceIds.h"

BEGIN_MESSAGE_MAP(CFindAndSelectFolderStatic, CDovoStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CFindAndSelectFolderStatic::OnPaint() {
  CPaintDC dc(this);
  DrawBitmapAtTopLeft(dc, IDB_SEARCH_EML_BANNER);
}

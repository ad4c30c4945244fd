/*
 * Loads the picture, selects it into a memory DC and copies it unscaled to the target.
 */
#include "app/shell/DrawBitmapAtTopLeft.h"

#include "app/shell/LookPictureId.h"

void DrawBitmapAtTopLeft(CDC& dc, UINT bitmapId) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(LookPictureId(bitmapId))) return;
  BITMAP size = {};
  bitmap.GetBitmap(&size);
  CDC memoryDc;
  if (!memoryDc.CreateCompatibleDC(&dc)) return;
  CBitmap* previous = memoryDc.SelectObject(&bitmap);
  dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memoryDc, 0, 0, SRCCOPY);
  // The memory DC gets its first bitmap back before it and the picture are destroyed.
  memoryDc.SelectObject(previous);
}

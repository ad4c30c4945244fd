/*
 * Sets up a grid column's starting values and disposes of its filter box.
 */
#include "ui/grid/CDovoGridColumnsItem.h"

CDovoGridColumnsItem::CDovoGridColumnsItem(LPCTSTR name, int width, int image, BOOL hideNameWithImage)
    : m_nWidth(width), m_strName(name), m_bHideNameWithImage(hideNameWithImage && image != -1), m_nImage(image) {}

CDovoGridColumnsItem::~CDovoGridColumnsItem() {
  if (m_pFilterEdit == nullptr) return;
  // Must precede the delete: overrides in the box's derived class still run here.
  if (m_pFilterEdit->GetSafeHwnd() != nullptr) m_pFilterEdit->DestroyWindow();
  delete m_pFilterEdit;
}

#include "ui/grid/CDovoGridColumnsItem.h"

CDovoGridColumnsItem::CDovoGridColumnsItem(LPCTSTR name, int width, int image, BOOL hideNameWithImage)
    : m_nWidth(width), m_strName(name), m_bHideNameWithImage(hideNameWithImage && image != -1), m_nImage(image) {}

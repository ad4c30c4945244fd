#pragma once
#include <afx.h>

// One column of a grid: its header name, width and image.
class CDovoGridColumnsItem : public CObject {
 public:
  CDovoGridColumnsItem(LPCTSTR name, int width, int image, BOOL hideNameWithImage);

  int m_nWidth;
  CString m_strName;
  // The header shows the image alone; only with an image.
  BOOL m_bHideNameWithImage;
  int m_nImage;
};

#pragma once
#include <afx.h>
#include <afxwin.h>

// One column of a grid: its header name, width, image and how it shows.
class CDovoGridColumnsItem : public CObject {
 public:
  CDovoGridColumnsItem(LPCTSTR name, int width, int image, BOOL hideNameWithImage);
  // Destroys and deletes the filter-bar edit.
  ~CDovoGridColumnsItem() override;
  CDovoGridColumnsItem(const CDovoGridColumnsItem&) = delete;
  CDovoGridColumnsItem& operator=(const CDovoGridColumnsItem&) = delete;

  // FALSE: the natural width counts instead of m_nWidth.
  BOOL m_bWidthSet = TRUE;
  // At zoom 1.0.
  int m_nWidth;
  CString m_strName;
  // The header shows the image alone; only with an image.
  BOOL m_bHideNameWithImage;
  // 0 left, 1 right, 2 centre.
  int m_nAlign = 0;
  int m_nHeaderAlign = 0;
  BOOL m_bVisible = TRUE;
  int m_nImage;
  // Stretching and the user leave the width alone.
  BOOL m_bFixedWidth = FALSE;
  // The report preview text starts at the first column with the mark.
  BOOL m_bTextOffset = TRUE;
  BOOL m_bHeaderMultiLine = FALSE;
  BOOL m_bHeaderTruncated = FALSE;
  int m_nStretchedWidth = 0;
  // The column's box in the grid's filter bar; owned.
  CWnd* m_pFilterEdit = nullptr;
};

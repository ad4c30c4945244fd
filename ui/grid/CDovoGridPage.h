#pragma once
#include <afx.h>

// One printed page of a grid: a band of rows and the slice of the columns
// it shows, in printer units.
class CDovoGridPage : public CObject {
  DECLARE_DYNAMIC(CDovoGridPage)

 public:
  CDovoGridPage() = default;
  // Pages are values of a print job: a copy takes the fields.
  CDovoGridPage(const CDovoGridPage& other) : CObject() { *this = other; }
  CDovoGridPage& operator=(const CDovoGridPage& other) {
    m_nFirstRow = other.m_nFirstRow;
    m_nRows = other.m_nRows;
    m_nGroupRows = other.m_nGroupRows;
    m_nTotalRows = other.m_nTotalRows;
    m_nHorzOffset = other.m_nHorzOffset;
    m_nWidth = other.m_nWidth;
    m_nFirstColumn = other.m_nFirstColumn;
    m_nLastColumn = other.m_nLastColumn;
    return *this;
  }

  int m_nFirstRow = 0;
  int m_nRows = 0;
  int m_nGroupRows = 0;
  // Hidden rows included.
  int m_nTotalRows = 0;
  // How far the slice starts into the columns, and how wide it is.
  int m_nHorzOffset = 0;
  int m_nWidth = 0;
  // Display positions of the slice's first and last column.
  int m_nFirstColumn = 0;
  int m_nLastColumn = 0;
};

#pragma once

// A block of cells, inclusive: columns left to right, row ids top to bottom.
// A range with a negative member is unset.
struct CDovoGridRange {
  int m_nLeft = -1;
  int m_nTop = -1;
  int m_nRight = -1;
  int m_nBottom = -1;

  CDovoGridRange() = default;
  CDovoGridRange(int left, int top, int right, int bottom)
      : m_nLeft(left), m_nTop(top), m_nRight(right), m_nBottom(bottom) {}

  bool IsValid() const { return m_nLeft >= 0 && m_nTop >= 0 && m_nRight >= 0 && m_nBottom >= 0; }
  bool operator==(const CDovoGridRange& other) const {
    return m_nLeft == other.m_nLeft && m_nTop == other.m_nTop && m_nRight == other.m_nRight &&
           m_nBottom == other.m_nBottom;
  }
};

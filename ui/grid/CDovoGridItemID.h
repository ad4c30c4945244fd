#pragma once

// A cell of the grid by row id and column index. (-1, -1) is none, (-2, -2)
// every cell, a negative column the whole row, a negative row the whole column.
struct CDovoGridItemID {
  int m_nRow = -1;
  int m_nColumn = -1;

  CDovoGridItemID() = default;
  CDovoGridItemID(int row, int column) : m_nRow(row), m_nColumn(column) {}

  bool IsAll() const { return m_nRow == -2 && m_nColumn == -2; }
  bool IsNull() const { return m_nRow < 0 && m_nColumn < 0 && !IsAll(); }
  bool IsRow() const { return m_nRow >= 0 && m_nColumn < 0; }
  bool IsColumn() const { return m_nRow < 0 && m_nColumn >= 0; }

  bool operator==(const CDovoGridItemID& other) const { return m_nRow == other.m_nRow && m_nColumn == other.m_nColumn; }
  bool operator!=(const CDovoGridItemID& other) const { return !(*this == other); }
};

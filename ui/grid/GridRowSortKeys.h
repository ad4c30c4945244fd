#pragma once
#include <afxwin.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "ui/grid/GridTextBlocks.h"

class CDovoGridCtrl;
class CDovoGridRow;

// The order of the grid's rows by its group-by and sort columns, read from
// keys made once per row: a cell's value, the rank of its text among the
// column's texts, its label where the column's types differ, and the row's
// group number. Each key is turned into a rank per row, so that ordering
// the rows reads small numbers, not the rows' cells.
class GridRowSortKeys {
 public:
  // Rows are named by their index in rows. FALSE when a row lacks values or
  // a keyed cell: such a row equals every other one, which only the grid's
  // own comparison of rows honours.
  bool Make(CDovoGridCtrl& grid, const std::vector<CDovoGridRow*>& rows, const std::vector<int>& columns,
            int groupCount);
  // The rows' indices in order; rows equal in every key keep their order.
  std::vector<size_t> Order() const;
  // Whether two rows are equal by the key at that position.
  bool SameKey(size_t key, size_t left, size_t right) const { return m_ranks[key][left] == m_ranks[key][right]; }

 private:
  struct Key {
    // 0 for a column neither sorted nor grouped: every row equals every other.
    int direction = 1;
    std::vector<const VARIANT*> values;
    // The values of rows whose cells are packed, read for the sort alone:
    // no value, or a text in packedTexts; never cleared.
    std::deque<VARIANT> packedValues;
    GridTextBlocks packedTexts;
    // Ranks of text values in the user's locale; 0 for other values.
    std::vector<int> textRanks;
    // Only for a column that mixes types or has a type ordered by its text.
    std::vector<CString> labels;
    std::vector<int> images;
    // Only for a group-by column where some row has a group number.
    std::vector<int> groupNumbers;
    bool byLabel = false;
  };

  bool MakeKey(CDovoGridCtrl& grid, const std::vector<CDovoGridRow*>& rows, int column, bool group, Key& key);
  static void RankTexts(Key& key);
  static int CompareCells(const Key& key, size_t left, size_t right);
  static int CompareKey(const Key& key, size_t left, size_t right);
  // Equal rows share a rank; ranks run from 0 in the key's direction.
  static std::vector<uint32_t> RankRows(const Key& key, uint32_t& count);
  static bool RanksByValue(const Key& key, std::vector<uint32_t>& ranks, uint32_t& count);

  std::vector<std::vector<uint32_t>> m_ranks;
  std::vector<uint32_t> m_rankCounts;
};

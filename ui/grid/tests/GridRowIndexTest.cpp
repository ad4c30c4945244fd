/*
 * Compares GetRow with a plain walk of the row list after each kind of change to the list, so that
 * a lookup left stale by an insertion or a removal shows up at the step that caused it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// Answers GetRow's question the slow way: the first row of the list with
// that id.
class WalkedGrid : public CDovoGridCtrl {
 public:
  CDovoGridRow* WalkToRow(int id) const {
    for (POSITION pos = m_lstRows.GetHeadPosition(); pos != nullptr;) {
      CDovoGridRow* row = m_lstRows.GetNext(pos);
      if (row->GetRowId() == id) return row;
    }
    return nullptr;
  }
};

class GridRowIndexTest : public gridtest::GridWindowFixture<WalkedGrid> {
 protected:
  void ExpectWalkedAnswers(const char* step) {
    // Asks beyond both ends as well: with 6 rows the ids run from -1 to 7, and for an empty grid
    // from -1 to 1.
    for (int id = -1; id <= m_grid.GetRowCount() + 1; ++id)
      EXPECT_EQ(m_grid.GetRow(id), m_grid.WalkToRow(id)) << step << ", id " << id;
  }
};

TEST_F(GridRowIndexTest, FindsTheSameRowsAsAWalkThroughEveryChange) {
  CreateGrid({60, 60}, 6);
  ExpectWalkedAnswers("laid out");
  // No layout pass runs between these changes, so the answers must agree without one.
  m_grid.AddRow(m_grid.CreateRow(2), FALSE);
  ExpectWalkedAnswers("added");
  m_grid.InsertRowBefore(2, m_grid.CreateRow(2), FALSE);
  ExpectWalkedAnswers("inserted");
  m_grid.RemoveRow(4, FALSE);
  ExpectWalkedAnswers("removed");
  m_grid.InsertRowAfter(0, m_grid.CreateRow(2), FALSE);
  ExpectWalkedAnswers("inserted after a removal");
  m_grid.AdjustLayout();
  ExpectWalkedAnswers("laid out again");
  m_grid.RemoveAll();
  ExpectWalkedAnswers("emptied");
}

}  // namespace

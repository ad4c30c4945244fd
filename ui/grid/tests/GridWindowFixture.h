#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace gridtest {

// A grid window of the given class in a host window, made by the test's
// SetUp through CreateGrid and destroyed after the test.
template <typename Grid>
class GridWindowFixture : public ::testing::Test {
 protected:
  // Columns of those widths and rows of one cell per column, laid out; m_row
  // is the first row.
  void CreateGrid(std::initializer_list<int> columnWidths, int rows = 1) {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    int column = 0;
    for (int width : columnWidths) {
      const wchar_t name[] = {static_cast<wchar_t>(L'a' + column), L'\0'};
      m_grid.InsertColumn(column++, name, width);
    }
    for (int i = 0; i < rows; ++i) m_grid.AddRow(m_grid.CreateRow(column), FALSE);
    m_grid.AdjustLayout();
    m_row = m_grid.GetRow(0);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  Grid m_grid;
  CDovoGridRow* m_row = nullptr;
};

}  // namespace gridtest

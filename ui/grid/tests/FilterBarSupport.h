#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace filtertest {

// Counts its layout passes.
class CountingGrid : public CDovoGridCtrl {
 public:
  void AdjustLayout() override {
    ++layouts;
    CDovoGridCtrl::AdjustLayout();
  }
  int layouts = 0;
};

// A grid of three text columns in an active host window, one row per triple
// of texts, the filter bar on with the prompt "<NO FILTER>".
template <typename Grid = CountingGrid>
class FilterBarFixture : public ::testing::Test {
 protected:
  struct Texts {
    const wchar_t* a;
    const wchar_t* b;
    const wchar_t* c;
  };

  void CreateGrid(std::initializer_list<Texts> rows, BOOL caseSensitive = FALSE) {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 7));
    ::SetActiveWindow(m_host.handle());
    const wchar_t* names[] = {L"From", L"Subject", L"Size"};
    for (int i = 0; i < 3; ++i) m_grid.InsertColumn(i, names[i], 120);
    for (const Texts& texts : rows) AddRow(texts);
    m_grid.EnableFilterBar(TRUE, L"<NO FILTER>", caseSensitive);
  }
  void AddRow(const Texts& texts) {
    CDovoGridRow* row = m_grid.CreateRow(3);
    const wchar_t* cells[] = {texts.a, texts.b, texts.c};
    for (int i = 0; i < 3; ++i) row->GetItem(i)->SetValue(COleVariant(cells[i]), FALSE);
    m_grid.AddRow(row, FALSE);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  CEdit* Edit(int column) { return static_cast<CEdit*>(m_grid.GetColumnsInfo().GetColumnFilterEdit(column)); }
  // Types the text into the column's box as a user would see it arrive.
  void Type(int column, const wchar_t* text) { Edit(column)->SetWindowText(text); }
  void Key(int column, UINT key) { Edit(column)->SendMessage(WM_KEYDOWN, key, 0); }
  // The first cells of the rows the last layout placed.
  std::vector<CString> ShownRows() {
    std::vector<CString> shown;
    for (int id = 0; id < m_grid.GetRowCount(); ++id) {
      CDovoGridRow* row = m_grid.GetRow(id);
      if (row != nullptr && !row->GetRect().IsRectEmpty()) shown.push_back(row->GetItem(0)->GetLabel());
    }
    return shown;
  }

  wintest::TestWindow m_host{SIZE{420, 220}};
  Grid m_grid;
};

}  // namespace filtertest

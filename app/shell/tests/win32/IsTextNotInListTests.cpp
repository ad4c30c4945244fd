/*
 * Checks IsTextNotInList against a real report-style list control, first empty and then with three
 * rows, where true means that no row has the text in its first column.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/IsTextNotInList.h"

namespace {

TEST(IsTextNotInList, MatchesTheFirstColumnExactlyOnAnyRow) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), _T("list"), WS_POPUP, CRect(0, 0, 400, 200), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 400, 200), &parent, 1));
  list.InsertColumn(0, L"Path", LVCFMT_LEFT, 200);
  list.InsertColumn(1, L"Size", LVCFMT_LEFT, 100);

  EXPECT_TRUE(IsTextNotInList(L"C:\\mail\\Inbox", list)) << "an empty list";

  // The second row has a path in its second column to show that this column is not searched, and
  // the third has an empty first column, so that "" is found.
  const wchar_t* rows[][2] = {{L"C:\\mail\\Inbox", L"12 KB"}, {L"C:\\mail\\Sent", L"C:\\mail\\Drafts"}, {L"", L"0 KB"}};
  for (int row = 0; row < 3; ++row) {
    ASSERT_EQ(list.InsertItem(row, rows[row][0]), row);
    list.SetItemText(row, 1, rows[row][1]);
  }
  // Other case, a trailing space and a mere beginning of a path all count as different texts.
  const struct {
    const wchar_t* text;
    bool notInList;
  } cases[] = {
      {L"C:\\mail\\Inbox", false}, {L"C:\\mail\\Sent", false},  {L"", false},     {L"C:\\MAIL\\INBOX", true},
      {L"C:\\mail\\Inbox ", true}, {L"C:\\mail\\Drafts", true}, {L"12 KB", true}, {L"C:\\mail", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTextNotInList(c.text, list), c.notInList) << CStringA(c.text).GetString();
  parent.DestroyWindow();
}

}  // namespace

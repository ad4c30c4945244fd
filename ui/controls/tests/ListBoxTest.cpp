/*
 * Tests the rules a list box keeps for its rows: the caller's item data survives beside the
 * class's own properties, captions cannot be selected by mouse or keys and move with their rows,
 * clicks are told apart as row or pin clicks, and variable rows are measured by kind. Most tests
 * use the shared fixture, filling the list with texts where a leading # makes a caption, sending
 * real window messages, and reading the clicks and notifications it gathers. The measuring test
 * builds its own parent and list instead.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/tests/ListBoxTestSupport.h"

namespace {

using controltest::ListBoxTest;

// Asks every row in turn, so the result is in ascending order and can be compared whole.
// Separators are listed as well, as they count as caption items.
std::vector<int> captionsOf(CDovoListBox& list) {
  std::vector<int> rows;
  for (int i = 0; i < list.GetCount(); i++) {
    if (list.IsCaptionItem(i)) rows.push_back(i);
  }
  return rows;
}

struct DataCase {
  const char* name;
  DWORD style;
  bool subclassed;
};

// The caller's value comes back whatever it looks like: 0, all bits set, a
// small number or an address, in lists that keep strings or not, made by
// the class or taken over from a platform list box.
TEST_F(ListBoxTest, ItemDataComesBackAsStored) {
  const DataCase cases[] = {
      {"created", 0, false},
      {"subclassed, strings", LBS_HASSTRINGS, true},
      {"subclassed, owner-drawn without strings", LBS_OWNERDRAWFIXED, true},
      {"subclassed, owner-drawn with strings", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, true},
  };
  // The last value is a real address in this test, so that it looks like a pointer the class might
  // have stored itself.
  const DWORD_PTR values[] = {0, static_cast<DWORD_PTR>(-1), 7, reinterpret_cast<DWORD_PTR>(&cases[0])};
  for (const DataCase& kind : cases) {
    SCOPED_TRACE(kind.name);
    // Here the window is made by the platform first and taken over afterwards, so the class has no
    // part in its creation.
    if (kind.subclassed) {
      HWND hList = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | kind.style, 0, 0, 200, 150,
                                     m_host.handle(), reinterpret_cast<HMENU>(kId), nullptr, nullptr);
      ASSERT_NE(hList, nullptr);
      ASSERT_TRUE(m_list.SubclassWindow(hList));
    } else {
      create(kind.style);
    }
    for (const DWORD_PTR value : values) {
      // An owner-drawn list without LBS_HASSTRINGS keeps the pointer passed here as the row's
      // data, so SetItemData below has to replace it.
      const int row = static_cast<int>(m_list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"row")));
      ASSERT_GE(row, 0);
      ASSERT_NE(m_list.SetItemData(row, value), LB_ERR);
      // Image and enabled state are set after the value and all three are read back, so a property
      // that overwrote the value would show.
      m_list.SetItemImage(row, 2);
      m_list.EnableItem(row, FALSE, FALSE);
      EXPECT_EQ(m_list.GetItemData(row), value);
      EXPECT_EQ(m_list.GetItemImage(row), 2);
      EXPECT_FALSE(m_list.IsItemEnabled(row));
    }
    // Only four rows exist; the error for a bad row must come through and not be taken for stored
    // data.
    EXPECT_EQ(m_list.SendMessage(LB_GETITEMDATA, 99), LB_ERR);
    // The same object serves the next kind of list, so it has to be free of its window.
    m_list.DestroyWindow();
  }
}

// A value stored before the class took the list over is the caller's data,
// not one of the class's records.
TEST_F(ListBoxTest, DataStoredBeforeSubclassingStaysTheCallers) {
  HWND hList = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS, 0, 0, 200, 150,
                                 m_host.handle(), reinterpret_cast<HMENU>(kId), nullptr, nullptr);
  ASSERT_NE(hList, nullptr);
  // An address, a mid-sized number and 1: none of them may be followed as if it pointed to a
  // record.
  const LPARAM foreign[] = {reinterpret_cast<LPARAM>(&m_pinClicks), 0x1234, 1};
  for (const LPARAM value : foreign) {
    const LRESULT row = ::SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"old"));
    ::SendMessageW(hList, LB_SETITEMDATA, row, value);
  }
  // Must come after the rows were filled: the data has to be there before the class sees any
  // message.
  ASSERT_TRUE(m_list.SubclassWindow(hList));
  for (int row = 0; row < 3; row++) {
    SCOPED_TRACE(row);
    // What a row without properties answers: enabled, not pinned, image -1 and no description.
    EXPECT_TRUE(m_list.IsItemEnabled(row));
    EXPECT_FALSE(m_list.IsItemPinned(row));
    EXPECT_EQ(m_list.GetItemImage(row), -1);
    EXPECT_EQ(m_list.GetItemDescription(row), nullptr);
    EXPECT_EQ(static_cast<LPARAM>(m_list.GetItemData(row)), foreign[row]);
    // A property set later keeps the value.
    m_list.SetItemPinned(row, TRUE, FALSE);
    EXPECT_TRUE(m_list.IsItemPinned(row));
    EXPECT_EQ(static_cast<LPARAM>(m_list.GetItemData(row)), foreign[row]);
  }
}

TEST_F(ListBoxTest, PressOnCaptionChangesNothing) {
  create();
  fill({"Inbox", "#Archive", "Sent"});
  m_list.SetCurSel(0);
  // Forgets what filling and selecting may have sent, so that only the click counts.
  m_notifications.clear();
  click(pointIn(1));
  EXPECT_EQ(m_list.GetCurSel(), 0);
  EXPECT_TRUE(m_notifications.empty());
  EXPECT_TRUE(m_list.m_itemClicks.empty());

  // The same click on an ordinary row does select and notify, which shows that the silence above
  // is due to the caption.
  click(pointIn(2));
  EXPECT_EQ(m_list.GetCurSel(), 2);
  EXPECT_EQ(m_list.m_itemClicks, std::vector<int>{2});
  EXPECT_FALSE(m_notifications.empty());
}

TEST_F(ListBoxTest, PressAndReleaseOnDifferentRowsClickNothing) {
  create();
  fill({"Inbox", "Outbox", "Sent"});
  m_list.EnablePins();
  const CPoint down = pointIn(0);
  // Two pixels from the right edge, so the release lies in the pin zone of row 2: it may count
  // neither as a row click nor as a pin click.
  const CPoint up = pointIn(2, 2);
  m_list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
  m_list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  EXPECT_TRUE(m_list.m_itemClicks.empty());
  EXPECT_TRUE(m_pinClicks.empty());
}

struct KeyCase {
  const char* name;
  int start;
  UINT key;
  int expected;
};

TEST_F(ListBoxTest, KeysStepOverCaptions) {
  // Rows: 0 caption, 1, 2 caption, 3 caption, 4, 5 caption.
  const KeyCase cases[] = {
      {"down onto two captions", 1, VK_DOWN, 4},
      {"up onto two captions", 4, VK_UP, 1},
      {"down onto the last row", 4, VK_DOWN, 4},
      {"up onto the first row", 1, VK_UP, 1},
      {"home", 4, VK_HOME, 1},
      {"end", 1, VK_END, 4},
  };
  create();
  fill({"#Mail", "Inbox", "#Archive", "#2025", "Sent", "#Old"});
  for (const KeyCase& key : cases) {
    SCOPED_TRACE(key.name);
    // Each case sets its own start row. Down from 1 passes captions 2 and 3 and lands on 4; down
    // from 4 finds only caption 5 and stays; End goes back from 5 to 4.
    m_list.SetCurSel(key.start);
    m_list.SendMessage(WM_KEYDOWN, key.key, 0);
    EXPECT_EQ(m_list.GetCurSel(), key.expected);
  }
}

struct PinCase {
  const char* name;
  int fromRight;
  BOOL enabled;
  bool pinClick;
};

// The pin zone is the row's last glyph width + 10 pixels; on a disabled row
// it is part of the row.
TEST_F(ListBoxTest, PinZoneIsTheLastGlyphWidthPlusTen) {
  // Fixes the zone at 12 + 10 = 22 pixels, so that 21 from the right is still a pin click and 22
  // no longer is.
  m_look->m_glyphImageSize = CSize(12, 12);
  const PinCase cases[] = {
      {"at the right edge", 1, TRUE, true},         {"just inside the zone", 21, TRUE, true},
      {"just outside the zone", 22, TRUE, false},   {"in the text", 120, TRUE, false},
      {"on a disabled row's pin", 1, FALSE, false},
  };
  create();
  fill({"Inbox", "Outbox"});
  m_list.EnablePins();
  for (const PinCase& pin : cases) {
    SCOPED_TRACE(pin.name);
    m_pinClicks.clear();
    m_list.m_itemClicks.clear();
    // Set in every case, as the row keeps its state from the one before.
    m_list.EnableItem(1, pin.enabled, FALSE);
    click(pointIn(1, pin.fromRight));
    if (pin.pinClick) {
      ASSERT_EQ(m_pinClicks.size(), 1u);
      // The notification names the control's id and the row.
      EXPECT_EQ(m_pinClicks[0], std::make_pair(static_cast<int>(kId), 1));
      EXPECT_TRUE(m_list.m_itemClicks.empty());
    } else {
      EXPECT_TRUE(m_pinClicks.empty());
      EXPECT_EQ(m_list.m_itemClicks, std::vector<int>{1});
    }
  }
}

struct CaptionEditCase {
  const char* name;
  // The lambdas capture nothing, so they convert to a plain function pointer.
  void (*edit)(CDovoListBox& list);
  std::vector<int> captions;
};

// Rows start as: 0 Inbox, 1 caption, 2 Sent, 3 separator, 4 Old.
TEST_F(ListBoxTest, CaptionsFollowTheirRows) {
  // From captions at 1 and 3: an insertion at 2 moves only the second, giving 1 and 4; deleting
  // row 1 drops the first and moves the other to 2.
  const CaptionEditCase cases[] = {
      {"insert above both", [](CDovoListBox& list) { list.InsertString(0, L"New"); }, {2, 4}},
      {"insert between", [](CDovoListBox& list) { list.InsertString(2, L"New"); }, {1, 4}},
      {"append", [](CDovoListBox& list) { list.InsertString(-1, L"New"); }, {1, 3}},
      {"delete above both", [](CDovoListBox& list) { list.DeleteString(0); }, {0, 2}},
      {"delete a caption", [](CDovoListBox& list) { list.DeleteString(1); }, {2}},
      {"delete below", [](CDovoListBox& list) { list.DeleteString(4); }, {1, 3}},
      {"delete a bad row", [](CDovoListBox& list) { list.DeleteString(40); }, {1, 3}},
      {"reset and refill",
       [](CDovoListBox& list) {
         list.ResetContent();
         // Five plain rows fill positions 1 and 3 again, so a caption mark that outlived the reset
         // would show.
         for (int i = 0; i < 5; i++) list.AddString(L"row");
       },
       {}},
  };
  create();
  for (const CaptionEditCase& edit : cases) {
    SCOPED_TRACE(edit.name);
    m_list.ResetContent();
    fill({"Inbox", "#Archive", "Sent"});
    m_list.AddSeparator();
    fill({"Old"});
    // Checks the starting rows, so that a failure below can be laid to the edit.
    ASSERT_EQ(captionsOf(m_list), (std::vector<int>{1, 3}));
    edit.edit(m_list);
    EXPECT_EQ(captionsOf(m_list), edit.captions);
  }
}

// The class's own records are freed with their rows; the value the caller
// stored is what a deletion hands on.
TEST_F(ListBoxTest, DeletingRowsKeepsTheOthersData) {
  create();
  fill({"a", "b", "c"});
  // The rows hold 100, 101 and 102. After row 1 is deleted, the old row 2 moves up and must bring
  // 102 with it.
  for (int row = 0; row < 3; row++) m_list.SetItemData(row, 100 + row);
  m_list.DeleteString(1);
  EXPECT_EQ(m_list.GetItemData(0), 100u);
  EXPECT_EQ(m_list.GetItemData(1), 102u);
}

struct RowHeightCase {
  const char* name;
  void (*add)(CDovoListBox& list);
  int extraOverRow;  // -1: exactly the separator height
};

// In a variable-height list a caption stands 10 pixels taller than a row and
// a separator is a 10-pixel rule, however tall the rows are. The list is
// measured through its parent, which must hand the question on.
TEST(ListBoxMeasureTest, VariableRowsAreMeasuredByKind) {
  const RowHeightCase cases[] = {
      {"row", [](CDovoListBox& list) { list.AddString(L"Inbox"); }, 0},
      {"caption", [](CDovoListBox& list) { list.AddCaption(L"Archive"); }, 10},
      {"separator", [](CDovoListBox& list) { list.AddSeparator(); }, -1},
      {"caption without text", [](CDovoListBox& list) { list.AddCaption(L""); }, -1},
  };
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 220, nullptr, nullptr));
  CDovoListBox list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE, CRect(10, 10, 250, 190), &host, 1));
  // A plain row gives the height the others are compared with, so the test does not depend on the
  // font.
  list.AddString(L"first");
  const int rowHeight = list.GetItemHeight(0);
  // A row of 10 pixels could not be told from a separator.
  ASSERT_GT(rowHeight, 10);
  for (const RowHeightCase& kind : cases) {
    SCOPED_TRACE(kind.name);
    kind.add(list);
    // The rows pile up over the cases, and the one just added is the last.
    const int row = list.GetCount() - 1;
    // With rows of 20 pixels, say, this expects 20 for a row, 30 for a caption and 10 for a
    // separator or a caption without text.
    EXPECT_EQ(list.GetItemHeight(row), kind.extraOverRow < 0 ? 10 : rowHeight + kind.extraOverRow);
  }
  list.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace

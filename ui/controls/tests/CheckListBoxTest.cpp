/*
 * Drives a four-row check list box with mouse and key messages and compares the checks, the
 * selection and the reported changes with tables of expected results. Create builds a new host and
 * list from a ListSetup, a message sent straight to the list acts on it, and the list notifies its
 * parent, where ListHost counts the change. Since the messages are sent, not posted, the results
 * can be read as soon as the call returns. Checks are 0 for unchecked, 1 for checked and 2 for
 * indeterminate.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/mfc/CCheckListBox.h"
#include "testing/win32/ui/RecordingLook.h"
#include "ui/controls/CDovoCheckListBox.h"
#include "ui/controls/tests/CommandHost.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using Rows = std::array<int, 4>;

// A parent that reflects commands to its MFC children, as a dialog does,
// and counts the check changes its list reports.
class ListHost : public controltest::CommandHost {
 public:
  static const UINT kListId = 200;

  int m_checkChanges = 0;
  HWND m_lastSender = nullptr;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == CLBN_CHKCHANGE && LOWORD(wParam) == kListId) {
      ++m_checkChanges;
      m_lastSender = reinterpret_cast<HWND>(lParam);
    }
    // Counted commands are still passed on, so counting doesn't keep them from the base class.
    return CommandHost::OnCommand(wParam, lParam);
  }
};

struct ListSetup {
  DWORD listStyle;
  int checkStyle;
  // The row to disable, or -1 for none.
  int disabledRow;
  // Nonzero selects the row. In a single-selection list a later row replaces an earlier one.
  Rows selected;
  Rows checks;
};

class CheckListBoxTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The list goes before the host that is its parent, and both go before the look they may draw
    // with.
    m_list.reset();
    m_host.reset();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    // MFC frees its temporary handle wrappers when a message loop goes idle; no such loop runs
    // here, so they are freed by hand.
    AfxDeleteTempMaps();
  }

  void Create(const ListSetup& setup) {
    // Destroys the old list while its parent still exists; the next line replaces that parent.
    m_list.reset();
    m_host = std::make_unique<ListHost>();
    m_list = std::make_unique<CDovoCheckListBox>(setup.checkStyle);
    ASSERT_TRUE(
        m_list->Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | setup.listStyle,
                       CRect(10, 10, 210, 200), m_host.get(), ListHost::kListId));
    for (const wchar_t* text : {L"One", L"Two", L"Three", L"Four"}) m_list->AddString(text);
    for (int row = 0; row < 4; ++row) {
      // Setting up must not be reported: rows that start with a check still expect only the count
      // caused by the click or key.
      if (setup.checks[row] != 0) m_list->SetCheck(row, setup.checks[row], FALSE);
      if (setup.selected[row] == 0) continue;
      // A list box accepts SetSel only with multiple selection; a single-selection list needs
      // SetCurSel.
      if ((setup.listStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) {
        m_list->SetSel(row, TRUE);
      } else {
        m_list->SetCurSel(row);
      }
    }
    // Comes last, so that a row can be both selected and disabled.
    if (setup.disabledRow >= 0) m_list->EnableItem(setup.disabledRow, FALSE);
  }

  Rows Checks() const {
    Rows rows = {};
    for (int row = 0; row < 4; ++row) rows[row] = m_list->GetCheck(row);
    return rows;
  }
  Rows Selection() const {
    Rows rows = {};
    // GetSel returns a negative value on failure, which counts as not selected here.
    for (int row = 0; row < 4; ++row) rows[row] = m_list->GetSel(row) > 0 ? 1 : 0;
    return rows;
  }

  void Click(int row, bool onBox) {
    CRect rect;
    m_list->GetItemRect(row, rect);
    // Two pixels from the left edge hits the box; a row height plus 20 lands beyond it, on the
    // text.
    const CPoint point(onBox ? rect.left + 2 : rect.left + rect.Height() + 20, rect.CenterPoint().y);
    m_list->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    // The release is sent too, because a list box captures the mouse on the press and holds it
    // until then.
    m_list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }

  std::unique_ptr<wintest::RecordingLook> m_look = std::make_unique<wintest::RecordingLook>();
  std::unique_ptr<ListHost> m_host;
  std::unique_ptr<CDovoCheckListBox> m_list;
};

struct ClickCase {
  const char* name;
  ListSetup setup;
  int row;
  bool onBox;
  Rows checks;
  Rows selection;
  int notifications;
};

// A box click toggles only with the automatic styles; with the manual ones it selects the row and
// reports nothing. Text clicks only select, and a disabled row ignores both. In two states 2 goes
// to 0; in three, 1 goes to 2 and 2 to 0. Clicking a selected row among several keeps the
// selection, and the other selected rows follow except disabled ones, all with one report: rows 0,
// 1 and 3 selected with 3 disabled give {1, 1, 0, 0}.
const ClickCase kClickCases[] = {
    {"box of a row", {0, BS_AUTOCHECKBOX, -1, {}, {}}, 1, true, {0, 1, 0, 0}, {0, 1, 0, 0}, 1},
    {"text of a row", {0, BS_AUTOCHECKBOX, -1, {}, {}}, 1, false, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {"box of a disabled row", {0, BS_AUTOCHECKBOX, 1, {}, {}}, 1, true, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {"text of a disabled row", {0, BS_AUTOCHECKBOX, 1, {}, {}}, 1, false, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {"box of a selected row among several",
     {LBS_EXTENDEDSEL, BS_AUTOCHECKBOX, 3, {1, 1, 0, 1}, {}},
     1,
     true,
     {1, 1, 0, 0},
     {1, 1, 0, 1},
     1},
    {"box of an unselected row in an extended list",
     {LBS_EXTENDEDSEL, BS_AUTOCHECKBOX, -1, {1, 0, 0, 0}, {}},
     2,
     true,
     {0, 0, 1, 0},
     {0, 0, 1, 0},
     1},
    {"box in a list of manual three states",
     {0, BS_3STATE, -1, {}, {0, 1, 0, 0}},
     1,
     true,
     {0, 1, 0, 0},
     {0, 1, 0, 0},
     0},
    {"box in a list of manual checks", {0, BS_CHECKBOX, -1, {}, {}}, 2, true, {0, 0, 0, 0}, {0, 0, 1, 0}, 0},
    {"indeterminate box in a two-state list",
     {0, BS_AUTOCHECKBOX, -1, {}, {0, 2, 0, 0}},
     1,
     true,
     {0, 0, 0, 0},
     {0, 1, 0, 0},
     1},
    {"checked box in a three-state list",
     {0, BS_AUTO3STATE, -1, {}, {0, 1, 0, 0}},
     1,
     true,
     {0, 2, 0, 0},
     {0, 1, 0, 0},
     1},
    {"indeterminate box in a three-state list",
     {0, BS_AUTO3STATE, -1, {}, {0, 2, 0, 0}},
     1,
     true,
     {0, 0, 0, 0},
     {0, 1, 0, 0},
     1},
};

TEST_F(CheckListBoxTest, AClickOnARowTogglesItsBoxByTheRules) {
  for (const ClickCase& c : kClickCases) {
    SCOPED_TRACE(c.name);
    Create(c.setup);
    Click(c.row, c.onBox);
    EXPECT_EQ(c.checks, Checks());
    EXPECT_EQ(c.selection, Selection());
    EXPECT_EQ(c.notifications, m_host->m_checkChanges);
    if (c.notifications > 0) {
      EXPECT_EQ(m_list->GetSafeHwnd(), m_host->m_lastSender);
    }
  }
}

struct KeyCase {
  const char* name;
  ListSetup setup;
  int caret;
  Rows checks;
  Rows selection;
  int notifications;
};

// The space bar toggles the check only if the caret row is selected and enabled. With
// LBS_MULTIPLESEL the key also flips the row's selection, so an unselected row becomes selected
// without a check, while a selected one gets its check and loses its selection. An extended list
// keeps its selection, and its selected enabled rows change together.
const KeyCase kKeyCases[] = {
    {"selected row", {0, BS_AUTOCHECKBOX, -1, {0, 0, 1, 0}, {}}, 2, {0, 0, 1, 0}, {0, 0, 1, 0}, 1},
    {"disabled row", {0, BS_AUTOCHECKBOX, 2, {0, 0, 1, 0}, {}}, 2, {0, 0, 0, 0}, {0, 0, 1, 0}, 0},
    {"manual three states", {0, BS_3STATE, -1, {0, 0, 1, 0}, {0, 0, 1, 0}}, 2, {0, 0, 1, 0}, {0, 0, 1, 0}, 0},
    {"indeterminate in a two-state list",
     {0, BS_AUTOCHECKBOX, -1, {0, 0, 1, 0}, {0, 0, 2, 0}},
     2,
     {0, 0, 0, 0},
     {0, 0, 1, 0},
     1},
    {"unselected row of a multiple selection",
     {LBS_MULTIPLESEL, BS_AUTOCHECKBOX, -1, {}, {}},
     1,
     {0, 0, 0, 0},
     {0, 1, 0, 0},
     0},
    {"selected row of a multiple selection",
     {LBS_MULTIPLESEL, BS_AUTOCHECKBOX, -1, {0, 1, 0, 0}, {}},
     1,
     {0, 1, 0, 0},
     {0, 0, 0, 0},
     1},
    {"extended selection", {LBS_EXTENDEDSEL, BS_AUTOCHECKBOX, 3, {1, 1, 0, 1}, {}}, 1, {1, 1, 0, 0}, {1, 1, 0, 1}, 1},
};

TEST_F(CheckListBoxTest, TheSpaceBarTogglesTheCaretRowByTheRules) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    Create(c.setup);
    // With a single selection the caret already sits on the row Create selected. Otherwise it is
    // placed here, after the selection calls, which can move it.
    if ((c.setup.listStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0) m_list->SetCaretIndex(c.caret);
    ASSERT_EQ(c.caret, m_list->GetCaretIndex());
    m_list->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(c.checks, Checks());
    EXPECT_EQ(c.selection, Selection());
    EXPECT_EQ(c.notifications, m_host->m_checkChanges);
  }
}

TEST_F(CheckListBoxTest, CountsChecksAndChecksOnlyTheSelectedEnabledRows) {
  Create({LBS_MULTIPLESEL, BS_AUTO3STATE, 2, {1, 0, 1, 1}, {}});
  EXPECT_EQ(0, m_list->GetCheckCount());
  m_list->SetSelectionCheck(2);
  // The extra parentheses keep the macro from splitting the braces at their commas. Rows 0, 2 and
  // 3 are selected, but 2 is disabled and stays unchecked.
  EXPECT_EQ((Rows{2, 0, 0, 2}), Checks());
  // An indeterminate row counts as checked.
  EXPECT_EQ(2, m_list->GetCheckCount());
  // Nothing selected: nothing changes.
  for (int row = 0; row < 4; ++row) m_list->SetSel(row, FALSE);
  m_list->SetSelectionCheck(0);
  EXPECT_EQ((Rows{2, 0, 0, 2}), Checks());
  m_list->SetCheck(1, 1);
  // The checks are now {2, 1, 0, 2}: setting a row directly works without selecting it.
  EXPECT_EQ(3, m_list->GetCheckCount());
}

}  // namespace

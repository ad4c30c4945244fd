/*
 * Checks a check list whose boxes can be disabled one by one: the flags must move with their
 * items, bad indexes must throw, and a disabled box must beep instead of changing. Rows are
 * addressed by index, and mouse input is sent to points worked out from the row's rectangle. The
 * host records the notifications, while BeepCounter redirects the program's calls to MessageBeep
 * for as long as it lives.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/mfc/CInvalidArgException.h"
#include "testing/win32/win32/ImportSlots.h"
#include "ui/controls/CDovoExCheckList.h"
#include "ui/controls/tests/CommandHost.h"

namespace {

const UINT kListId = 300;

// Counts the beeps the program asks for instead of sounding them.
class BeepCounter {
 public:
  // Finds the import slots through which the program calls MessageBeep and points them at Beep.
  // The count restarts at zero with each counter made.
  BeepCounter() : m_slots(wintest::importSlotsOf(wintest::userFunction("MessageBeep"))) {
    s_beeps = 0;
    wintest::pointImportSlots(m_slots, reinterpret_cast<void*>(&Beep));
  }
  // Puts the real function back. The count and the slots are shared by the whole program, so use
  // one counter at a time.
  ~BeepCounter() { wintest::pointImportSlots(m_slots, wintest::userFunction("MessageBeep")); }
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;

  // Without a slot no call would be caught, and a count of zero would prove nothing.
  bool installed() const { return !m_slots.empty(); }
  static int beeps() { return s_beeps; }

 private:
  // Called through the import slots in place of MessageBeep, so its signature and calling
  // convention must match. It has no object to work on, which is why the count is static.
  static BOOL WINAPI Beep(UINT) {
    ++s_beeps;
    return TRUE;
  }
  static inline int s_beeps = 0;
  std::vector<void**> m_slots;
};

class ExCheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_host = std::make_unique<controltest::CommandHost>();
    m_list = std::make_unique<CDovoExCheckList>();
    // There is no LBS_SORT, so AddString appends and the rows keep the order given to Fill.
    ASSERT_TRUE(m_list->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED,
                               CRect(10, 10, 210, 200), m_host.get(), kListId));
  }
  void TearDown() override {
    // The list goes before the host because the host is its parent window.
    m_list.reset();
    m_host.reset();
    AfxDeleteTempMaps();
  }

  void Fill(std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts) m_list->AddString(text);
  }
  std::vector<BOOL> Enabled() const {
    std::vector<BOOL> flags;
    for (int i = 0; i < m_list->GetCount(); ++i) flags.push_back(m_list->IsCheckEnabled(i));
    return flags;
  }
  CPoint PointOn(int row, bool onBox) const {
    CRect rect;
    m_list->GetItemRect(row, rect);
    // 4 pixels from the left edge falls on the check box, 60 pixels on the text; vertically it is
    // the middle of the row.
    return CPoint(onBox ? rect.left + 4 : rect.left + 60, rect.CenterPoint().y);
  }
  void Send(UINT message, int row, bool onBox) {
    const CPoint point = PointOn(row, onBox);
    m_list->SendMessage(message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    // The release follows at the same point, so the list isn't left tracking the mouse when the
    // next input comes.
    m_list->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  size_t CheckChanges() const {
    size_t changes = 0;
    for (UINT code : m_host->codesOf(kListId)) changes += code == CLBN_CHKCHANGE ? 1 : 0;
    return changes;
  }

  std::unique_ptr<controltest::CommandHost> m_host;
  std::unique_ptr<CDovoExCheckList> m_list;
};

TEST_F(ExCheckListTest, EnabledFlagsFollowTheItems) {
  Fill({L"Standard", L"Menu Bar", L"Web"});
  // Row 0 is disabled, and inserting above it moves the flag to row 1 along with its item.
  m_list->EnableCheck(0, FALSE);
  m_list->InsertString(0, L"First");
  EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE, TRUE, TRUE}), Enabled());
  // Disables the last row, "Web". Deleting row 2 above it moves that flag from 3 to 2, and row 1
  // stays disabled.
  m_list->EnableCheck(3, FALSE);
  m_list->DeleteString(2);
  EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE, FALSE}), Enabled());
  // A failed deletion leaves the flags as they were.
  EXPECT_EQ(LB_ERR, m_list->DeleteString(7));
  EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE, FALSE}), Enabled());
  m_list->ResetContent();
  // The new items sit at indexes used before, but ResetContent has dropped the old flags, so both
  // start enabled.
  Fill({L"A", L"B"});
  EXPECT_EQ((std::vector<BOOL>{TRUE, TRUE}), Enabled());
}

TEST_F(ExCheckListTest, IndexesOutsideTheListAreRefused) {
  Fill({L"Only"});
  // With one item only index 0 exists: -1 lies before it, 1 is the first index past the end, and 5
  // is well beyond.
  for (int index : {-1, 1, 5}) {
    SCOPED_TRACE(index);
    bool thrown = false;
    try {
      m_list->EnableCheck(index, FALSE);
    } catch (CException* error) {
      thrown = error->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
      // MFC exceptions are thrown by pointer, and whoever catches one has to delete it.
      error->Delete();
    }
    EXPECT_TRUE(thrown);
    thrown = false;
    try {
      m_list->IsCheckEnabled(index);
    } catch (CException* error) {
      thrown = error->IsKindOf(RUNTIME_CLASS(CInvalidArgException)) != FALSE;
      error->Delete();
    }
    EXPECT_TRUE(thrown);
  }
}

struct InputCase {
  const char* name;
  UINT message;  // WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, or WM_KEYDOWN for the space bar
  bool onBox;
  bool enabled;
  // Boxes start unchecked, so 1 means that the input toggled the box and 0 that it didn't.
  int checkAfter;
  int beeps;
  size_t checkChanges;
};

// A disabled box beeps and sends nothing. A double click on the text does send CLBN_CHKCHANGE, for
// enabled and disabled items alike, though the check stays at 0 and nothing beeps.
const InputCase kInputCases[] = {
    {"space on an enabled item", WM_KEYDOWN, false, true, 1, 0, 1},
    {"space on a disabled item", WM_KEYDOWN, false, false, 0, 1, 0},
    {"click on an enabled box", WM_LBUTTONDOWN, true, true, 1, 0, 1},
    {"click on a disabled box", WM_LBUTTONDOWN, true, false, 0, 1, 0},
    {"click on the text of a disabled item", WM_LBUTTONDOWN, false, false, 0, 0, 0},
    {"double click on a disabled box", WM_LBUTTONDBLCLK, true, false, 0, 1, 0},
    {"double click on the text of an enabled item", WM_LBUTTONDBLCLK, false, true, 0, 0, 1},
    {"double click on the text of a disabled item", WM_LBUTTONDBLCLK, false, false, 0, 0, 1},
};

TEST_F(ExCheckListTest, DisabledBoxesOnlyBeep) {
  for (const InputCase& c : kInputCases) {
    SCOPED_TRACE(c.name);
    m_list->ResetContent();
    m_host->m_commands.clear();
    Fill({L"Standard", L"Menu Bar"});
    // The space bar acts on the current item, so row 1 is selected before the input.
    m_list->SetCurSel(1);
    m_list->EnableCheck(1, c.enabled ? TRUE : FALSE);
    // Created in each round, so the count starts at zero and the real MessageBeep is back when the
    // round ends.
    BeepCounter beeps;
    ASSERT_TRUE(beeps.installed());
    if (c.message == WM_KEYDOWN) {
      m_list->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    } else {
      Send(c.message, 1, c.onBox);
    }
    EXPECT_EQ(c.checkAfter, m_list->GetCheck(1));
    EXPECT_EQ(c.beeps, BeepCounter::beeps());
    EXPECT_EQ(c.checkChanges, CheckChanges());
  }
}

}  // namespace

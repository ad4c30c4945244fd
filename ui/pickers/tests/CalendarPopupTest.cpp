/*
 * Drives calendar menu buttons on two toolbars, and the popup that one of them opens, through real
 * windows and messages. The fixture hangs both toolbars in a recording owner window, and Open()
 * clicks the first button to get the popup that several cases start from. From there a chosen day
 * is followed to the buttons of the same command, to the owner as a WM_COMMAND, or to a torn-off
 * bar and its frame. Other cases paint a button off screen and compare pixels and the arrow's
 * rectangle, or pass a button through an archive.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/tests/SilentMenuSounds.h"
#include "ui/pickers/CCalendarPopup.h"
#include "ui/pickers/CDovoCalendarMenuButton.h"

namespace {

const UINT kCommand = 4711;
const UINT kOtherCommand = 4712;
const COleDateTime kMay6(2024, 5, 6, 0, 0, 0);

// Two buttons of one command on two toolbars, one of another command.
struct CalendarPopupTest : ::testing::Test {
  void SetUp() override {
    CWnd* parent = CWnd::FromHandle(owner.handle());
    ASSERT_TRUE(first.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(second.Create(parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR + 1));
    // The fixture has no delete for these buttons: once inserted they are left to the toolbars.
    first.InsertButton(new CDovoCalendarMenuButton(kCommand, -1, L"Date"));
    second.InsertButton(new CDovoCalendarMenuButton(kCommand, -1, L"Date"));
    second.InsertButton(new CDovoCalendarMenuButton(kOtherCommand, -1, L"Other"));
    first.SetOwner(parent);
    // Pins the first button to a known month. The other two keep the date they were built with, so
    // a later match with the clicked day has to come from the click.
    Button(first, 0).SetDate(kMay6, FALSE);
  }
  void TearDown() override {
    first.DestroyWindow();
    second.DestroyWindow();
    // CWnd::FromHandle and CDC::FromHandle leave wrappers in MFC's temporary maps, which are
    // normally emptied during idle processing. Here it is done by hand, after the toolbars that
    // had such a wrapper as parent are destroyed.
    AfxDeleteTempMaps();
  }
  // The index must name a calendar button of the bar, because the result of the cast is
  // dereferenced at once.
  static CDovoCalendarMenuButton& Button(CDovoToolBar& bar, int index) {
    return *dynamic_cast<CDovoCalendarMenuButton*>(bar.GetButton(index));
  }
  // Gives null both when the click is not handled and when the button's menu is no calendar popup,
  // so callers assert on the result before using it.
  CCalendarPopup* Open() {
    CDovoCalendarMenuButton& button = Button(first, 0);
    if (!button.OnClick(&first, FALSE)) return nullptr;
    return dynamic_cast<CCalendarPopup*>(button.m_pPopupMenu);
  }

  // Members are destroyed in reverse order, so the toolbar objects go before the owner window they
  // were created in.
  SilentMenuSounds silentSounds;
  wintest::TestOwnerWindow owner{SIZE{400, 300}};
  CDovoToolBar first;
  CDovoToolBar second;
};

TEST_F(CalendarPopupTest, ThePopupOpensOnTheButtonsMonthWithNothingSelectedAndASecondClickClosesIt) {
  CCalendarPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  CDovoCalendar& calendar = popup->GetCalendarBar().GetCalendar();
  EXPECT_EQ(calendar.GetFirstShownMonth(), 5);
  // Day number zero, midnight on 30 December 1899 in OLE dates, serves as the value for no
  // selection.
  EXPECT_EQ(calendar.GetDate(), COleDateTime(0.0)) << "no day selected";
  EXPECT_FALSE(calendar.IsDateSelected(kMay6));
  // Taken before the second click, since the popup pointer must not be used once the popup has
  // closed. IsWindow can still be asked about a handle whose window is gone.
  const HWND window = popup->GetSafeHwnd();

  CDovoCalendarMenuButton& button = Button(first, 0);
  EXPECT_TRUE(button.OnClick(&first, FALSE));
  EXPECT_EQ(button.m_pPopupMenu, nullptr);
  EXPECT_FALSE(::IsWindow(window));
}

TEST_F(CalendarPopupTest, ADayClickSetsEveryButtonOfTheCommandAndIssuesItOnce) {
  CCalendarPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  CDovoCalendar& calendar = popup->GetCalendarBar().GetCalendar();
  // Drops what opening the popup may have recorded, so that the count of one below covers the day
  // click alone.
  owner.clear();
  CRect cell;
  ASSERT_TRUE(calendar.GetDayRect(2024, 5, 15, cell));
  const CPoint day = cell.CenterPoint();
  calendar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(day.x, day.y));
  calendar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(day.x, day.y));
  // SendMessage returns once the calendar has handled the click, but messages posted meanwhile are
  // still queued. They are dispatched here before the results are read; popup and calendar are not
  // touched again after this point.
  wintest::pumpPendingMessages();

  const COleDateTime may15(2024, 5, 15, 0, 0, 0);
  EXPECT_EQ(Button(first, 0).GetDate(), may15);
  EXPECT_EQ(Button(second, 0).GetDate(), may15);
  EXPECT_NE(Button(second, 1).GetDate(), may15) << "another command keeps its date";
  const auto commands = owner.entriesOf(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(LOWORD(commands[0].wParam), kCommand);
  EXPECT_EQ(Button(first, 0).m_pPopupMenu, nullptr) << "the popup closed";
}

// A frame that counts the calendar's selection notices its bars send.
class NoticeFrame : public CFrameWnd {
 public:
  int m_notices = 0;
  HWND m_sender = nullptr;

 protected:
  // Handles the notice itself and does not pass it on. The lParam carries the window handle of the
  // bar that sent it, which is kept to tell the torn-off bar from another sender.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CALENDAR_ON_SELCHANGED) {
      ++m_notices;
      m_sender = reinterpret_cast<HWND>(lParam);
      return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(CalendarPopupTest, ATornOffBarTellsItsOwnerOfItsSelectionAndAnotherButtonsPopupTearsNothingOff) {
  CCalendarPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->GetCalendarBar().GetCalendar().SetDate(COleDateTime(2024, 5, 9, 0, 0, 0));
  // Must be on the heap: CFrameWnd deletes itself when its window is destroyed, so the
  // DestroyWindow call at the end also frees it and no delete may follow.
  auto* frame = new NoticeFrame;
  ASSERT_TRUE(frame->Create(nullptr, L"Main"));
  std::unique_ptr<CDovoControlBar> tornOff(popup->CreateTearOffBar(frame, AFX_IDW_TOOLBAR + 5, L"Dates"));
  auto* bar = dynamic_cast<CDovoCalendarBar*>(tornOff.get());
  ASSERT_NE(bar, nullptr);
  CString title;
  bar->GetWindowText(title);
  EXPECT_EQ(title, CString(L"Dates"));
  EXPECT_EQ(bar->GetCommandID(), kCommand);
  EXPECT_EQ(bar->GetCalendar().GetDate(), COleDateTime(2024, 5, 9, 0, 0, 0)) << "the popup's selection";
  EXPECT_EQ(bar->GetCalendarStyle() & CDovoCalendarBar::kMultipleSelection, 0u);

  // Notices sent while the bar was being created and filled are left out of the count.
  frame->m_notices = 0;
  bar->GetCalendar().SetDate(COleDateTime(2024, 5, 20, 0, 0, 0));
  EXPECT_EQ(frame->m_notices, 1);
  EXPECT_EQ(frame->m_sender, bar->GetSafeHwnd());

  // The bar's window is destroyed before its object, and the popup after both. The frame stays,
  // because the last check still passes it in.
  bar->DestroyWindow();
  tornOff.reset();
  popup->DestroyWindow();

  // Built directly instead of being opened by a click on a button. Even with a valid frame it has
  // to answer null.
  CCalendarPopup orphan(kMay6, kCommand);
  EXPECT_EQ(orphan.CreateTearOffBar(frame, AFX_IDW_TOOLBAR + 6, L"None"), nullptr);
  frame->DestroyWindow();
}

// A split button draws a separator before its arrow when hot.
TEST_F(CalendarPopupTest, AHotButtonIsOnePieceWithNoSeparatorBeforeItsArrow) {
  CDovoCalendarMenuButton button(kCommand, -1, nullptr);
  button.OnChangeParentWnd(&first);
  const CRect rect(0, 0, 48, 24);
  const wintest::MemoryCanvas canvas = wintest::renderDrawing(SIZE{48, 24}, [&](HDC dc) {
    CDC::FromHandle(dc)->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    button.OnDraw(CDC::FromHandle(dc), rect, nullptr, TRUE, FALSE, TRUE, TRUE, TRUE);
  });
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/calendar-button-hot.png");
  const int middle = rect.Height() / 2;
  // The column just left of the arrow. If the arrow starts at column 34, as in the horizontal case
  // further down, this is 33, and columns 33 and 34 are compared with column 29, which is plain
  // button face.
  const int separator = button.m_rectArrow.left - 1;
  // Keeps the reference column, four to the left, inside the canvas.
  ASSERT_GT(separator, 4);
  for (int x : {separator, separator + 1}) {
    EXPECT_EQ(canvas.pixel(x, middle), canvas.pixel(separator - 4, middle)) << "column " << x;
  }
}

// Rectangles are compared as text so that a failure prints readable coordinates: CRect(34, 0, 48,
// 24) becomes "34,0,48,24".
std::string Text(const CRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

// The box around the glyph's dark pixels within the area.
CRect DarkBox(const wintest::MemoryCanvas& canvas, const CRect& area) {
  // Starts inside out, with left at the area's right edge and so on, so the first dark pixel sets
  // all four sides. Without a dark pixel it stays inverted, which IsRectEmpty reports as empty.
  // Right and bottom are exclusive: a single pixel at 40,11 gives 40,11,41,12.
  CRect box(area.right, area.bottom, area.left, area.top);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF pixel = canvas.pixel(x, y);
      // One channel of 80 or more is enough to skip the pixel, so a strong pure colour does not
      // count as dark.
      if (GetRValue(pixel) >= 80 || GetGValue(pixel) >= 80 || GetBValue(pixel) >= 80) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

// The arrow takes its glyph's width and two pixels from the content, and
// starts a pixel into it; pressed, the glyph sinks by a pixel.
TEST_F(CalendarPopupTest, TheArrowLiesBesideTheContentAndSinksWhenPressed) {
  // For the horizontal case, 48 less the border of 2 puts the content's right edge at 46; the
  // glyph's 9 and the 2 extra pixels move it to 35, and the one-pixel overlap starts the arrow at
  // 34. The vertical case does the same sum on the height.
  const struct {
    const char* name;
    BOOL horizontal;
    CRect rect;
    CRect arrow;
  } cases[] = {
      // The classic look keeps 2 pixels of menu-button border; the glyph is 9 x 9.
      {"horizontal", TRUE, CRect(0, 0, 48, 24), CRect(34, 0, 48, 24)},
      {"vertical", FALSE, CRect(0, 0, 24, 48), CRect(0, 34, 24, 48)},
  };
  for (const auto& c : cases) {
    CDovoCalendarMenuButton button(kCommand, -1, nullptr);
    button.OnChangeParentWnd(&first);
    CRect glyphs[2];
    for (int pressed = 0; pressed < 2; ++pressed) {
      button.m_nStyle = pressed ? TBBS_PRESSED : 0;
      const wintest::MemoryCanvas canvas = wintest::renderDrawing(c.rect.Size(), [&](HDC dc) {
        CDC::FromHandle(dc)->FillSolidRect(c.rect, ::GetSysColor(COLOR_BTNFACE));
        button.OnDraw(CDC::FromHandle(dc), c.rect, nullptr, c.horizontal, FALSE, FALSE, TRUE, TRUE);
      });
      ASSERT_TRUE(canvas.valid());
      EXPECT_EQ(Text(button.m_rectArrow), Text(c.arrow)) << c.name;
      glyphs[pressed] = DarkBox(canvas, c.arrow);
      ASSERT_FALSE(glyphs[pressed].IsRectEmpty()) << c.name << ": no glyph drawn";
    }
    const CPoint centre = c.arrow.CenterPoint();
    // A 9-pixel glyph in the arrow's 14 pixels leaves 5 over, which cannot be split evenly, so the
    // centres may differ by one.
    EXPECT_LE(std::abs(glyphs[0].CenterPoint().x - centre.x), 1) << c.name;
    EXPECT_LE(std::abs(glyphs[0].CenterPoint().y - centre.y), 1) << c.name;
    // The whole box is moved, so a pressed glyph that changed its size would fail as well.
    EXPECT_EQ(Text(glyphs[1]), Text(glyphs[0] + CPoint(1, 1))) << c.name << ": pressed";
  }
}

// A look that counts the sub-menu marks it draws on the customization list.
class MarkCountingLook : public wintest::RecordingLook {
 public:
  void OnDrawMenuArrowOnCustomizeList(CDC* pDC, CRect rectCommand, BOOL bSelected) override {
    ++marks;
    wintest::RecordingLook::OnDrawMenuArrowOnCustomizeList(pDC, rectCommand, bSelected);
  }
  int marks = 0;
};

TEST_F(CalendarPopupTest, TheCustomizationListShowsTheButtonWithTheSubMenuMark) {
  // The look is not handed to the button. It only has to exist before the drawing starts for the
  // button to draw through it.
  MarkCountingLook look;
  CDovoCalendarMenuButton button(kCommand, -1, L"Date");
  wintest::renderDrawing(
      SIZE{120, 20}, [&](HDC dc) { button.OnDrawOnCustomizeList(CDC::FromHandle(dc), CRect(0, 0, 120, 20), FALSE); });
  EXPECT_EQ(look.marks, 1);
  EXPECT_EQ(button.m_nID, kCommand) << "the command is given back";
}

TEST_F(CalendarPopupTest, AReadButtonKeepsItsSettingsAndTakesTheDateOfItsCommand) {
  CMemFile file;
  {
    // The inner scope closes the archive, which flushes its buffer into the file. The file
    // position is then at the end, hence the seek before loading.
    CArchive out(&file, CArchive::store);
    Button(second, 1).Serialize(out);
  }
  file.SeekToBegin();
  CDovoCalendarMenuButton read;
  // A date unlike that of the stored button, so the last check fails if reading leaves the date
  // alone.
  read.SetDate(COleDateTime(2001, 1, 1, 0, 0, 0), FALSE);
  {
    CArchive in(&file, CArchive::load);
    read.Serialize(in);
  }
  EXPECT_EQ(read.m_nID, kOtherCommand);
  EXPECT_EQ(read.m_strText, CString(L"Other"));
  EXPECT_EQ(read.GetDate(), Button(second, 1).GetDate());
}

}  // namespace

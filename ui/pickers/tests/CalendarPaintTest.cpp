/*
 * Draws calendars into memory and checks the pixels: fills, frames, grey and bold days, week
 * numbers, caption gradients and the mirrored arrow. Where a colour is not known beforehand, a
 * test draws the same cell twice under different settings and compares the two. Colors asks the
 * current look, so expectations follow it and not fixed values. The last tests create their own
 * windows to check the margins taken from a font and the right-to-left arrow. Several tests also
 * save their picture for viewing, and no check reads those files.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/UserLocaleSeam.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/tests/CalendarTestWindow.h"
#include "ui/pickers/tests/FixedCalendarClock.h"

namespace {

struct CalendarPaintTest : ::testing::Test, CalendarWindowFixture {
  CDovoCalendarColors Colors() {
    CDovoCalendarColors colors;
    CDovoVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
    return colors;
  }
};

// Pixels of the colour inside the cell, away from its frame.
int Inside(const wintest::MemoryCanvas& canvas, COLORREF colour, CRect cell) {
  cell.DeflateRect(1, 1);
  return canvas.countPixels(colour, cell);
}

// Counts whatever is not background, text of any colour included. That makes it a measure of how
// much ink a cell holds, which is how the tests tell bold from plain.
int NotBackground(const wintest::MemoryCanvas& canvas, COLORREF background, CRect cell) {
  cell.DeflateRect(1, 1);
  return cell.Width() * cell.Height() - canvas.countPixels(background, cell);
}

TEST_F(CalendarPaintTest, SelectedTodayShowsFillAndFrame) {
  const COleDateTime now(2024, 8, 14, 9, 0, 0);
  // Set before the date and the drawing, so that the selected day is also the calendar's today.
  FixedCalendarClock clock(now);
  calendar.SetDate(now);
  const wintest::MemoryCanvas canvas = wintest::renderClient(calendar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/calendar-today.png");
  CRect cell;
  ASSERT_TRUE(calendar.GetDayRect(now.GetYear(), now.GetMonth(), now.GetDay(), cell));
  const CDovoCalendarColors colors = Colors();
  // A third is enough, because the digits take some of the pixels and the count leaves out the
  // frame.
  EXPECT_GT(Inside(canvas, colors.clrSelected, cell), cell.Width() * cell.Height() / 3) << "filled";
  EXPECT_EQ(canvas.pixel(cell.left, cell.top), colors.clrTodayBorder) << "framed";
  // The right and bottom edges of a CRect lie just outside it, so the last pixel of the cell is
  // one less in each direction.
  EXPECT_EQ(canvas.pixel(cell.right - 1, cell.bottom - 1), colors.clrTodayBorder) << "framed";
}

TEST_F(CalendarPaintTest, AdjacentDaysAreGreyEvenWhenSelected) {
  calendar.SetDate(COleDateTime(2024, 2, 29, 0, 0, 0));
  // Changes the month in view but leaves the selection, so 29 February is still selected while it
  // shows only as a grey day; the assertion below confirms this.
  calendar.ShowOnly(2024, 3);
  ASSERT_TRUE(calendar.IsDateSelected(COleDateTime(2024, 2, 29, 0, 0, 0)));
  const wintest::MemoryCanvas canvas = wintest::renderClient(calendar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  // 1 March 2024 is a Friday: with Sunday first, 29 February is the fifth cell.
  const CRect cell = calendar.m_layout.GetCellRect(0, 4, 0);
  const CDovoCalendarColors colors = Colors();
  EXPECT_EQ(Inside(canvas, colors.clrSelected, cell), 0) << "not filled";
  EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorGrayText, cell), 0) << "grey text";
  EXPECT_EQ(canvas.countPixels(::GetSysColor(COLOR_WINDOWTEXT), cell), 0);
}

TEST_F(CalendarPaintTest, MarkedDaysAreBold) {
  calendar.SetDate(COleDateTime(2024, 3, 1, 0, 0, 0));
  calendar.ClearSelection(FALSE);
  // Drawn before any mark is set, as the measure for the same cell afterwards.
  const wintest::MemoryCanvas plain = wintest::renderClient(calendar.GetSafeHwnd());
  CArray<DATE, DATE&> marks;
  DATE marked = COleDateTime(2024, 3, 18, 0, 0, 0);
  DATE elsewhere = COleDateTime(2024, 4, 18, 0, 0, 0);
  marks.Add(marked);
  marks.Add(elsewhere);
  calendar.SetMarkedDates(marks);
  EXPECT_TRUE(calendar.IsDateMarked(2024, 3, 18));
  EXPECT_FALSE(calendar.IsDateMarked(2024, 4, 18)) << "a month not shown is not marked";
  const wintest::MemoryCanvas bold = wintest::renderClient(calendar.GetSafeHwnd());
  CRect cell;
  calendar.GetDayRect(2024, 3, 18, cell);
  const COLORREF background = dovoGlobalData.m_colorWindow;
  EXPECT_GT(NotBackground(bold, background, cell), NotBackground(plain, background, cell));
}

// 31 March, marked while March was shown, is bold there and plain as the
// grey first day of April's view.
TEST_F(CalendarPaintTest, AMarkedDayIsPlainAsAnAdjacentDay) {
  calendar.SetDate(COleDateTime(2024, 3, 1, 0, 0, 0));
  calendar.ClearSelection(FALSE);
  const CArray<DATE, DATE&> none;
  CArray<DATE, DATE&> marks;
  DATE lastOfMarch = COleDateTime(2024, 3, 31, 0, 0, 0);
  marks.Add(lastOfMarch);
  const struct {
    const char* name;
    int month;
    CRect cell;
    bool bold;
  } cases[] = {
      {"in March", 3, CRect(), true},
      // April 2024 starts on a Monday: with Sunday first, 31 March is its first cell.
      {"in April's view", 4, calendar.m_layout.GetCellRect(0, 0, 0), false},
  };
  for (const auto& c : cases) {
    // Both drawings go through March first, because marks take hold only for a month in view when
    // they are set. The marks are emptied for the plain one, as the case before has left its own.
    calendar.ShowOnly(2024, 3);
    calendar.SetMarkedDates(none);
    calendar.ShowOnly(2024, c.month);
    const wintest::MemoryCanvas plain = wintest::renderClient(calendar.GetSafeHwnd());
    calendar.ShowOnly(2024, 3);
    calendar.SetMarkedDates(marks);
    calendar.ShowOnly(2024, c.month);
    const wintest::MemoryCanvas marked = wintest::renderClient(calendar.GetSafeHwnd());
    CRect cell = c.cell;
    // March's cell can be looked up only now, with March in view again, so its row in the table
    // holds an empty rectangle.
    if (c.month == 3) calendar.GetDayRect(2024, 3, 31, cell);
    const COLORREF background = dovoGlobalData.m_colorWindow;
    EXPECT_EQ(NotBackground(marked, background, cell) > NotBackground(plain, background, cell), c.bold) << c.name;
  }
}

TEST_F(CalendarPaintTest, ThreeMonthsWithWeekNumbersAndSelection) {
  calendar.SetWindowPos(nullptr, 0, 0, 560, 200, SWP_NOZORDER | SWP_NOMOVE);
  calendar.ShowWeekNumbers(TRUE);
  calendar.SetFirstDayOfWeek(1);
  calendar.EnableMultiSelect(TRUE);
  // Puts November first and December in the middle of the three, where the selected days are then
  // looked up.
  calendar.SetDate(COleDateTime(2023, 11, 1, 0, 0, 0));
  CList<DATE, DATE&> days;
  for (int day = 27; day <= 31; ++day) {
    DATE value = COleDateTime(2023, 12, day, 0, 0, 0);
    days.AddTail(value);
  }
  calendar.SetSelectedDates(days);
  ASSERT_EQ(calendar.GetMonthCount(), 3);
  const wintest::MemoryCanvas canvas = wintest::renderClient(calendar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/calendar-months.png");
  CRect december;
  calendar.GetDayRect(2023, 12, 28, december);
  EXPECT_GT(Inside(canvas, Colors().clrSelected, december), 0);
}

// The pixels of the area, row by row.
std::vector<COLORREF> Pixels(const wintest::MemoryCanvas& canvas, const CRect& area) {
  std::vector<COLORREF> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

// November 2023 from Monday: weeks 44 to 49. From the 20th on, the rows of
// weeks 44 to 46 are blank and the others keep their own numbers.
TEST_F(CalendarPaintTest, AMinimumDateBlanksTopRowsAndTheOthersKeepTheirWeekNumbers) {
  calendar.SetWindowPos(nullptr, 0, 0, 200, 200, SWP_NOZORDER | SWP_NOMOVE);
  calendar.ShowWeekNumbers(TRUE);
  calendar.SetFirstDayOfWeek(1);
  calendar.SetDate(COleDateTime(2023, 11, 22, 0, 0, 0));
  ASSERT_EQ(calendar.GetMonthCount(), 1);
  const wintest::MemoryCanvas whole = wintest::renderClient(calendar.GetSafeHwnd());
  // The week-number column beside each Monday, clear of the separator line.
  CRect twentieth;
  ASSERT_TRUE(calendar.GetDayRect(2023, 11, 20, twentieth));
  std::vector<CRect> weeks;
  for (int row = 0; row < 5; ++row) {
    CRect day = twentieth;
    // The 20th is in row 3, so the other rows lie whole row heights above or below it: row 0 three
    // up, row 4 one down.
    day.OffsetRect(0, (row - 3) * calendar.m_layout.GetRowHeight());
    weeks.emplace_back(day.left - calendar.m_layout.GetCellWidth() + 1, day.top + 1, day.left - 3, day.bottom - 1);
  }
  // Set after the first drawing and after the rectangles are taken, so both drawings are compared
  // at the same places.
  calendar.SetMinDate(COleDateTime(2023, 11, 20, 0, 0, 0));
  const wintest::MemoryCanvas limited = wintest::renderClient(calendar.GetSafeHwnd());
  wintest::savePng(limited, TEST_OUTPUT_DIR "/calendar-minimum-date.png");
  // Row 0 is blank under the minimum, so its corner gives the column's plain background.
  const COLORREF background = limited.pixel(weeks[0].left, weeks[0].top);
  for (size_t row = 0; row < weeks.size(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    if (row < 3) {
      EXPECT_EQ(NotBackground(limited, background, weeks[row]), 0) << "a blank row shows no week";
    } else {
      // Equal pixels mean the same number as before the limit. Were the rows numbered from the
      // first visible one, row 3 would show 44 instead of 47. The check after it rules out that
      // both are merely empty.
      EXPECT_EQ(Pixels(limited, weeks[row]), Pixels(whole, weeks[row])) << "the row's own week number";
      EXPECT_GT(NotBackground(limited, background, weeks[row]), 0);
    }
  }
}

// A look that gives the calendar's captions one colour.
class CaptionLook : public wintest::RecordingLook {
 public:
  explicit CaptionLook(COLORREF caption) : m_caption(caption) {}
  // The base call comes first; after the assignment it could overwrite the caption colour.
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override {
    wintest::RecordingLook::GetCalendarColors(pCalendar, colors);
    colors.clrCaption = m_caption;
  }

 private:
  COLORREF m_caption;
};

// Writes a colour as its red, green and blue numbers, for the failure messages.
std::string Channels(COLORREF colour) {
  return std::to_string(GetRValue(colour)) + "," + std::to_string(GetGValue(colour)) + "," +
         std::to_string(GetBValue(colour));
}

// Allows 6 per channel, since the pixels are taken near the ends of the gradient, where its colour
// may already have moved a little.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 6 && std::abs(GetGValue(a) - GetGValue(b)) <= 6 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 6;
}

// A caption gradient runs up from its first colour: a light caption from 80 %
// of itself, a dark one from itself to 120 %, so its text stays readable.
TEST_F(CalendarPaintTest, TheCaptionGradientDarkensALightCaptionAndLightensADarkOne) {
  const struct {
    const char* name;
    COLORREF caption;
    COLORREF bottom, top;
  } cases[] = {
      {"light", RGB(240, 230, 200), RGB(192, 184, 160), RGB(240, 230, 200)},
      {"dark", RGB(60, 90, 200), RGB(60, 90, 200), RGB(72, 108, 240)},
      {"dark in one channel", RGB(250, 250, 150), RGB(250, 250, 150), RGB(255, 255, 180)},
  };
  calendar.m_bGradientFillCaption = TRUE;
  for (const auto& c : cases) {
    CaptionLook look(c.caption);
    const wintest::MemoryCanvas canvas = wintest::renderClient(calendar.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    // Left of the previous arrow's glyph, the caption's first and last rows.
    const CRect month = calendar.m_layout.GetMonthRect(0);
    const int x = month.left + 2;
    const COLORREF top = canvas.pixel(x, month.top + 1);
    // The caption is one row height plus the vertical margin high; the minus 1 gives its last row.
    const COLORREF bottom = canvas.pixel(x, month.top + calendar.m_layout.GetRowHeight() + calendar.m_nVertMargin - 1);
    EXPECT_TRUE(Near(bottom, c.bottom)) << c.name << ": bottom " << Channels(bottom) << ", not " << Channels(c.bottom);
    EXPECT_TRUE(Near(top, c.top)) << c.name << ": top " << Channels(top) << ", not " << Channels(c.top);
  }
}

// German writes a decimal comma. Were painting to switch the C locale of the whole process, strtod
// on the other thread would stop at the point and return 1 instead of 1.5.
TEST_F(CalendarPaintTest, AWorkerReadsNumbersUnchangedWhileCalendarsPaintInGerman) {
  const wintest::UserLocaleSeam seam(L"de-DE");
  ASSERT_TRUE(seam.installed());
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::atomic<int> reads{0};
  std::thread worker([&] {
    while (!done) {
      if (std::strtod("1.5", nullptr) != 1.5) ++wrong;
      ++reads;
    }
  });
  for (int paint = 0; paint < 40; ++paint) {
    // Moves on before each drawing, so that every paint has another month to show.
    calendar.ScrollNextMonth();
    wintest::renderClient(calendar.GetSafeHwnd());
  }
  // Ends the worker's loop; join then makes sure that the counters are final when they are read.
  // At least one read is required, or zero wrong ones would prove nothing.
  done = true;
  worker.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace

namespace {

// A font of the given text metrics: one 16 pixels high, narrowed until its
// widest character is as wide as asked; FALSE when no width gives that.
bool MakeFont(CFont& font, int height, int maxCharWidth) {
  for (int width = 1; width < 40; ++width) {
    LOGFONT logFont = {};
    // A positive height asks for the full cell height, the one tmHeight reports; a negative one
    // would ask for the character height without the internal leading.
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    wcscpy_s(logFont.lfFaceName, L"Tahoma");
    // The font object must be empty before another font is created in it; on the first pass there
    // is nothing to delete.
    font.DeleteObject();
    if (!font.CreateFontIndirect(&logFont)) return false;
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    // The old font goes back before the DC is released and before the next pass deletes this one,
    // as a font cannot be deleted while selected into a DC.
    dc.SelectObject(old);
    if (metrics.tmHeight == height && metrics.tmMaxCharWidth == maxCharWidth) return true;
  }
  return false;
}

// Whole-number division: 14 / 3 gives a horizontal margin of 4 and 16 / 3 a vertical one of 5.
TEST(CalendarFontTest, APopupsMarginsAreAThirdOfItsFontsHeightAndWidestCharacter) {
  CFont font;
  ASSERT_TRUE(MakeFont(font, 16, 14));
  // Deletes itself with its window.
  auto* popup = new TestCalendar;
  ASSERT_TRUE(popup->Create(WS_POPUP, CRect(10, 10, 10, 10), nullptr, 0));
  popup->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
  EXPECT_EQ(popup->m_nHorzMargin, 4);
  EXPECT_EQ(popup->m_nVertMargin, 5);
  // The pointer is not valid after this call, so the margins are read before it.
  popup->DestroyWindow();
}

TEST(CalendarFontTest, AChildKeepsItsMarginsAndAPopupTakesThemFromItsFont) {
  wintest::TestOwnerWindow owner{SIZE{300, 300}};
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(200, L"Tahoma"));
  TEXTMETRIC metrics = {};
  {
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&font);
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
  }
  // From 16 up a third is at least 5, which cannot be mistaken for the child's vertical margin of
  // 2.
  ASSERT_GT(metrics.tmHeight, 15);

  TestCalendar child;
  ASSERT_TRUE(child.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(owner.handle()), 1));
  child.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
  // The same font and message leave a child at margins of 5 and 2, whatever the font's size.
  EXPECT_EQ(child.m_nHorzMargin, 5);
  EXPECT_EQ(child.m_nVertMargin, 2);
  child.DestroyWindow();

  // Deletes itself with its window.
  auto* popup = new TestCalendar;
  ASSERT_TRUE(popup->Create(WS_POPUP, CRect(10, 10, 10, 10), nullptr, 0));
  popup->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), FALSE);
  EXPECT_EQ(popup->m_nVertMargin, metrics.tmHeight / 3);
  EXPECT_EQ(popup->m_nHorzMargin, metrics.tmMaxCharWidth / 3);
  popup->DestroyWindow();
}

TEST(CalendarMirrorTest, ARightToLeftPreviousButtonPointsTheOtherWay) {
  wintest::TestOwnerWindow owner{SIZE{300, 300}};
  CRect arrows[2];
  wintest::MemoryCanvas* canvases[2] = {};
  // Declared outside the loop, so that both drawings are still there to compare after their
  // calendars are gone.
  wintest::MemoryCanvas left(SIZE{1, 1});
  wintest::MemoryCanvas right(SIZE{1, 1});
  canvases[0] = &left;
  canvases[1] = &right;
  for (int mirrored = 0; mirrored < 2; ++mirrored) {
    TestCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), CWnd::FromHandle(owner.handle()), 1));
    // The style is changed before the arrow's rectangle is read and the calendar drawn, so both
    // belong to the mirrored window.
    if (mirrored) calendar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    arrows[mirrored] = calendar.m_layout.GetPreviousButtonRect();
    *canvases[mirrored] = wintest::renderClient(calendar.GetSafeHwnd());
    calendar.DestroyWindow();
  }
  ASSERT_TRUE(left.valid() && right.valid());
  wintest::savePng(right, TEST_OUTPUT_DIR "/calendar-mirrored.png");
  // The glyph's dark pixels lean to opposite sides of the button.
  auto leaning = [](const wintest::MemoryCanvas& canvas, const CRect& button) {
    int balance = 0;
    for (int y = button.top; y < button.bottom; ++y) {
      for (int x = button.left; x < button.right; ++x) {
        const COLORREF pixel = canvas.pixel(x, y);
        if (GetRValue(pixel) < 80 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80) {
          // Adds up how far each dark pixel lies from the middle column. In a button from 8 to 27
          // the middle is 17, so a pixel at 14 adds -3 and one at 20 adds 3; the sign of the sum
          // tells the side.
          balance += x - (button.left + button.right) / 2;
        }
      }
    }
    return balance;
  };
  // Only the two signs have to differ, so the test does not depend on the glyph's exact shape.
  EXPECT_NE(leaning(left, arrows[0]) > 0, leaning(right, arrows[1]) > 0);
}

}  // namespace

/*
 * Checks when a colour bar builds a palette from its colours and when it draws with one.
 * DisplayDepth overrides the depth in the global data, so the results do not depend on the
 * machine's display. One case calls BuildPalette alone; the other paints a bar into a memory
 * canvas and compares the palette held by the device context before, during and after.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

// The display's depth as the bar sees it, for the length of a case.
class DisplayDepth {
 public:
  // The depth is global, so the destructor puts it back even when a failed ASSERT leaves the case
  // early.
  explicit DisplayDepth(int bits) : m_saved(dovoGlobalData.m_bitsPerPixel) { dovoGlobalData.m_bitsPerPixel = bits; }
  ~DisplayDepth() { dovoGlobalData.m_bitsPerPixel = m_saved; }
  // A copy would write the saved depth back a second time, at the end of its own life.
  DisplayDepth(const DisplayDepth&) = delete;
  DisplayDepth& operator=(const DisplayDepth&) = delete;

 private:
  int m_saved;
};

TEST(ColorBarPaletteTest, OnlyAnEightBitDisplayGetsAPaletteOfAtMostAHundredColours) {
  const struct {
    int bits;
    int colours;
    BOOL built;
    int entries;
  } cases[] = {{8, 20, TRUE, 20}, {8, 150, TRUE, 100}, {8, 0, FALSE, 0}, {24, 20, FALSE, 0}, {16, 20, FALSE, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.colours << " colours");
    const DisplayDepth depth(c.bits);
    CArray<COLORREF, COLORREF> colors;
    // Each index gives a different colour, with index 1 being RGB(1, 254, 7), so reading back
    // entry 1 also shows that the order was kept.
    for (int index = 0; index < c.colours; ++index) colors.Add(RGB(index, 255 - index, 7));
    CPalette palette;
    EXPECT_EQ(CDovoColorBar::BuildPalette(colors, palette), c.built);
    EXPECT_EQ(palette.GetSafeHandle() != nullptr, c.built);
    // Without a palette there is no handle to query, so the entry checks are skipped.
    if (!c.built) continue;
    EXPECT_EQ(palette.GetEntryCount(), c.entries);
    PALETTEENTRY entry = {};
    ASSERT_EQ(palette.GetPaletteEntries(1, 1, &entry), 1u);
    EXPECT_EQ(RGB(entry.peRed, entry.peGreen, entry.peBlue), colors[1]);
  }
}

// On an 8-bit display the bar selects its palette around its drawing and
// gives the previous one back; elsewhere it selects none. Either way the
// cells show their colours.
TEST(ColorBarPaletteTest, DrawingSelectsThePaletteOnlyOnAnEightBitDisplay) {
  wintest::TestWindow host{SIZE{300, 300}};
  for (const int bits : {8, 24}) {
    SCOPED_TRACE(testing::Message() << bits << " bits");
    // Declared before the bar, so the depth is in place when the bar is created and is restored
    // only after the bar is gone.
    const DisplayDepth depth(bits);
    CDovoColorBar bar;
    ASSERT_TRUE(bar.CreateControl(CWnd::FromHandle(host.handle()), CRect(0, 0, 100, 110), 9, 5, nullptr));
    HPALETTE selected = nullptr;
    HPALETTE after = nullptr;
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(SIZE{100, 110}, [&](HDC dc) {
      CDC* cdc = CDC::FromHandle(dc);
      const HPALETTE before = static_cast<HPALETTE>(::GetCurrentObject(dc, OBJ_PAL));
      CPalette* previous = bar.SelectPalette(cdc);
      selected = static_cast<HPALETTE>(::GetCurrentObject(dc, OBJ_PAL));
      // Null means nothing was selected and there is nothing to give back. Otherwise the earlier
      // palette returns now, so that DoPaint starts from the same state and has to select for
      // itself.
      if (previous != nullptr) cdc->SelectPalette(previous, FALSE);
      EXPECT_EQ(static_cast<HPALETTE>(::GetCurrentObject(dc, OBJ_PAL)), before);
      bar.DoPaint(cdc);
      after = static_cast<HPALETTE>(::GetCurrentObject(dc, OBJ_PAL));
      EXPECT_EQ(after, before) << "painting gives the previous palette back";
    });
    ASSERT_TRUE(canvas.valid());
    const HPALETTE stock = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    // A new device context holds the stock palette, so at 24 bits it must still be the one found
    // after SelectPalette.
    EXPECT_EQ(selected != stock, bits == 8);
    CDovoToolBarColorButton* cell = bar.GetColorButton(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(canvas.pixel(cell->m_rect.CenterPoint().x, cell->m_rect.CenterPoint().y), cell->m_Color);
    bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
}

}  // namespace

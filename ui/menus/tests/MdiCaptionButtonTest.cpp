/*
 * Checks the button that stands for a window command of a maximized MDI child, by itself and
 * without a bar. Its drawing is compared pixel by pixel with what DrawFrameControl paints, both on
 * canvases of the same size and in the same rectangle. The other tests ask for its size, copy it
 * through its runtime class, and store it to an archive in memory.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/Rendering.h"
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"

namespace {

const SIZE kCanvas = {24, 24};
// An 18 by 18 face inside the 24 by 24 canvas, off centre, so that a glyph drawn at the wrong
// place or outside the face changes the comparison.
const CRect kFace(2, 3, 20, 21);

// The button as a toolbar draws it, onto a black canvas.
wintest::MemoryCanvas DrawButton(CDovoToolbarMenuButtonsButton& button, BOOL highlight) {
  return wintest::renderDrawing(
      kCanvas, [&](HDC dc) { button.OnDraw(CDC::FromHandle(dc), kFace, nullptr, TRUE, FALSE, highlight, TRUE, TRUE); });
}

// The system's own caption glyph with the given state.
wintest::MemoryCanvas DrawCaptionGlyph(UINT state) {
  return wintest::renderDrawing(kCanvas, [&](HDC dc) {
    RECT face = kFace;
    ::DrawFrameControl(dc, &face, DFC_CAPTION, state);
  });
}

bool SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  // Compares the whole canvas, 24 * 24 = 576 pixels, margins included. Both canvases must have the
  // size kCanvas, since the count comes from there and not from the canvases.
  const int count = kCanvas.cx * kCanvas.cy;
  return std::equal(a.bits(), a.bits() + count, b.bits());
}

TEST(MdiCaptionButtonTest, DrawsTheCaptionGlyphOfItsCommandInItsState) {
  const struct {
    const char* what;
    UINT command;
    UINT style;
    UINT glyph;
  } cases[] = {
      {"minimize", SC_MINIMIZE, 0, DFCS_CAPTIONMIN},
      {"restore", SC_RESTORE, 0, DFCS_CAPTIONRESTORE},
      {"close", SC_CLOSE, 0, DFCS_CAPTIONCLOSE},
      {"disabled close", SC_CLOSE, TBBS_DISABLED, DFCS_CAPTIONCLOSE | DFCS_INACTIVE},
      {"pressed restore", SC_RESTORE, TBBS_PRESSED, DFCS_CAPTIONRESTORE | DFCS_PUSHED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoToolbarMenuButtonsButton button(c.command);
    button.m_nStyle = c.style;
    const wintest::MemoryCanvas drawn = DrawButton(button, FALSE);
    // An invalid canvas has no pixels worth comparing, so the test ends here before SamePixels
    // reads them.
    ASSERT_TRUE(drawn.valid());
    EXPECT_TRUE(SamePixels(drawn, DrawCaptionGlyph(c.glyph)));
  }
  // The glyphs differ, so a wrong command or state shows.
  EXPECT_FALSE(SamePixels(DrawCaptionGlyph(DFCS_CAPTIONCLOSE), DrawCaptionGlyph(DFCS_CAPTIONCLOSE | DFCS_INACTIVE)));
  EXPECT_FALSE(SamePixels(DrawCaptionGlyph(DFCS_CAPTIONMIN), DrawCaptionGlyph(DFCS_CAPTIONRESTORE)));
}

// The highlight is on here, so that not even a hot button leaves a mark when its command has no
// glyph. Untouched means that all 576 pixels are still black.
TEST(MdiCaptionButtonTest, AnotherCommandDrawsNothing) {
  for (const UINT command : {0u, static_cast<UINT>(SC_MAXIMIZE), 101u}) {
    CDovoToolbarMenuButtonsButton button(command);
    const wintest::MemoryCanvas drawn = DrawButton(button, TRUE);
    ASSERT_TRUE(drawn.valid());
    EXPECT_EQ(drawn.countPixels(RGB(0, 0, 0), RECT{0, 0, kCanvas.cx, kCanvas.cy}), kCanvas.cx * kCanvas.cy) << command;
  }
}

TEST(MdiCaptionButtonTest, IsAsLargeAsTheSystemsMenuBarButtonsWhateverTheBar) {
  CDovoToolbarMenuButtonsButton button(SC_CLOSE);
  const CSize expected(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
  for (const BOOL horizontal : {TRUE, FALSE}) {
    // The default sizes, one near a usual button and one wide and flat, must not influence the
    // result; nor is a device context needed for it.
    EXPECT_EQ(button.OnCalculateSize(nullptr, CSize(23, 22), horizontal), expected) << horizontal;
    EXPECT_EQ(button.OnCalculateSize(nullptr, CSize(100, 5), horizontal), expected) << horizontal;
  }
}

TEST(MdiCaptionButtonTest, ACopyIsOfItsKindAndSendsTheSameCommandWithNoBorderAndNeverStored) {
  CDovoToolbarMenuButtonsButton source(SC_RESTORE);
  source.m_nStyle = TBBS_DISABLED;
  // CreateObject uses the default constructor, which leaves the command at 0. The SC_RESTORE found
  // later can therefore only have come through CopyFrom.
  CObject* made = source.GetRuntimeClass()->CreateObject();
  auto* copy = dynamic_cast<CDovoToolbarMenuButtonsButton*>(made);
  ASSERT_NE(copy, nullptr);
  copy->CopyFrom(source);
  EXPECT_EQ(copy->m_uiSystemCommand, static_cast<UINT>(SC_RESTORE));
  EXPECT_EQ(copy->m_nStyle, static_cast<UINT>(TBBS_DISABLED));
  EXPECT_FALSE(copy->CanBeStored());
  EXPECT_FALSE(copy->HasBorder());
  EXPECT_EQ(CDovoToolbarMenuButtonsButton().m_uiSystemCommand, 0u);
  // The object came from the heap through CreateObject and belongs to the test; CObject's virtual
  // destructor makes deleting it through the base pointer correct.
  delete made;
}

TEST(MdiCaptionButtonTest, WritesNothingToAnArchive) {
  CDovoToolbarMenuButtonsButton button(SC_CLOSE);
  // The id and the text give the button something to store, so that an empty file is not just the
  // result of an empty button.
  button.m_nID = 101;
  button.m_strText = L"Close";
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    button.Serialize(archive);
    // Closing flushes the archive's buffer into the file; the length read below would otherwise
    // not count bytes still held back.
    archive.Close();
  }
  EXPECT_EQ(file.GetLength(), 0u);
}

}  // namespace

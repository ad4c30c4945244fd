/*
 * Checks that the menu bar hands out the shared global fonts themselves, the upright one for a
 * horizontal bar and the turned one for a vertical bar.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

TEST(MenuBarFontTest, TitlesAreWrittenInTheMenuFontAcrossAndInTheVerticalFontDown) {
  const struct {
    const char* bar;
    BOOL horizontal;
    const CFont& font;
    // In tenths of a degree, so 2700 turns the text by 270 degrees and it reads downwards.
    LONG escapement;
  } cases[] = {
      {"horizontal", TRUE, dovoGlobalData.m_fontMain, 0},
      {"vertical", FALSE, dovoGlobalData.m_fontVertDown, 2700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    CFont* font = CDovoMenuBar::GetMenuFont(c.horizontal);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->GetSafeHandle(), nullptr);
    EXPECT_EQ(font->GetSafeHandle(), c.font.GetSafeHandle());
    LOGFONT logFont = {};
    ASSERT_NE(font->GetLogFont(&logFont), 0);
    EXPECT_EQ(logFont.lfEscapement, c.escapement);
  }
}

}  // namespace

/*
 * Checks which theme states the visual-styles wrapper picks and whether its drawing answers match
 * what it painted. Three tests feed tables to static helpers that need no window. Two more run one
 * table of drawing calls, first on a wrapper stripped of its library and then under the running
 * theme, and compare each answer with the pixels on a memory canvas. The last swaps in scripted
 * entry points, so that the exact part, state and rectangle can be checked.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/looks/core/tests/ScriptedTheme.h"

namespace {

using wintest::MemoryCanvas;

// The file name must match whole, and the case of either string is ignored: Lunar.msstyles gives 0
// though it begins with Luna, while AERO.MSSTYLES with normalcolor gives 1. Under a Royale folder
// the same Luna.msstyles keeps scheme 1 but loses Metallic, which drops from 3 to 0. A FALSE
// accentRead gives 0 even for a pair that otherwise matches.
TEST(ThemeWrapperTest, StandardSchemesComeFromTheThemeFileAndColourName) {
  const struct {
    LPCWSTR file;
    LPCWSTR color;
    BOOL accentRead;
    int scheme;
  } cases[] = {
      {L"C:\\Windows\\Resources\\Themes\\Luna\\Luna.msstyles", L"NormalColor", TRUE, 1},
      {L"C:\\Themes\\aero\\AERO.MSSTYLES", L"normalcolor", TRUE, 1},
      {L"C:\\Themes\\Luna\\luna.msstyles", L"HomeStead", TRUE, 2},
      {L"C:\\Themes\\Luna\\Luna.msstyles", L"Metallic", TRUE, 3},
      {L"C:\\Themes\\Royale\\Luna.msstyles", L"Metallic", TRUE, 0},
      {L"C:\\Themes\\ROYALE\\Luna.msstyles", L"normalcolor", TRUE, 1},
      {L"C:\\Themes\\Luna\\Luna.msstyles", L"Purple", TRUE, 0},
      {L"C:\\Themes\\Zune\\Zune.msstyles", L"NormalColor", TRUE, 0},
      {L"C:\\Themes\\Lunar\\Lunar.msstyles", L"NormalColor", TRUE, 0},
      {L"C:\\Themes\\Luna\\Luna.msstyles", L"NormalColor", FALSE, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CDovoWinXPThemeManager::StandardThemeScheme(c.file, c.color, c.accentRead), c.scheme)
        << CStringA(c.file).GetString() << " " << CStringA(c.color).GetString();
  }
}

// The expected state is four times the clamped check state plus 1 for normal, 2 for hot, 3 for
// pressed or 4 for disabled. A check state of 5 clamps to 2 and gives 2 * 4 + 1 = 9, and -3 clamps
// to 0 and gives 1.
TEST(ThemeWrapperTest, CheckBoxStatesClampTheCheckStateAndRankDisabledOverPressedOverHot) {
  const struct {
    int checkState;
    BOOL highlighted, enabled, pressed;
    int themeState;
  } cases[] = {
      {0, FALSE, TRUE, FALSE, 1}, {0, TRUE, TRUE, FALSE, 2},   {0, TRUE, TRUE, TRUE, 3},
      {0, TRUE, FALSE, TRUE, 4},  {1, FALSE, TRUE, FALSE, 5},  {2, FALSE, TRUE, FALSE, 9},
      {5, FALSE, TRUE, FALSE, 9}, {-3, FALSE, TRUE, FALSE, 1}, {2, FALSE, FALSE, FALSE, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CDovoWinXPThemeManager::CheckBoxThemeState(c.checkState, c.highlighted, c.enabled, c.pressed),
              c.themeState)
        << c.checkState << " " << c.highlighted << c.enabled << c.pressed;
  }
}

// The chunk ends at left + width * current / total: 10 + 100 * 1 / 4 = 35 in the first row. With a
// total of 0 it ends at the left edge, so nothing is filled. In the last row 3000 * 1000000000
// exceeds 32 bits, so a plain int product could not give 1500.
TEST(ThemeWrapperTest, ProgressChunksAreProportionalWithoutOverflowAndEmptyForNoTotal) {
  const struct {
    CRect bar;
    int total, current, right;
  } cases[] = {
      {CRect(10, 0, 110, 10), 4, 1, 35},
      {CRect(10, 0, 110, 10), 4, 4, 110},
      {CRect(10, 0, 110, 10), 0, 7, 10},
      {CRect(0, 0, 3000, 10), 2000000000, 1000000000, 1500},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CDovoWinXPThemeManager::ProgressChunkRight(c.bar, c.total, c.current), c.right) << c.total;
  }
}

// The wrapper as it is when the system has no visual-styles library.
class UnboundWrapper : public CDovoVisualManager {
 public:
  UnboundWrapper() : CDovoVisualManager(TRUE) {
    // Theme handles belong to the library, so they are closed while it is still loaded and its
    // close function can still be called.
    CloseThemes();
    ::FreeLibrary(m_hThemeDLL);
    m_hThemeDLL = nullptr;
    m_pfOpenThemeData = nullptr;
    m_pfCloseThemeData = nullptr;
    m_pfDrawThemeBackground = nullptr;
    m_pfGetThemeColor = nullptr;
    m_pfGetThemeSysColor = nullptr;
    m_pfGetCurrentThemeName = nullptr;
    m_pfGetWindowTheme = nullptr;
    m_pfGetThemePartSize = nullptr;
  }
  void Reopen() { OpenThemes(); }
  BOOL AnyThemeOpen() const { return m_hThemeWindow != nullptr || m_hThemeButton != nullptr; }
};

using ThemedPart = BOOL (*)(CDovoWinXPThemeManager&, CDC*, const CRect&);

// Each themed part with arguments that, when drawn, paint into the rectangle.
const struct {
  const char* name;
  ThemedPart draw;
} kThemedParts[] = {
    {"caption button", [](CDovoWinXPThemeManager& w, CDC* dc,
                          const CRect& r) { return w.DrawCaptionButtonImage(dc, r, FALSE, FALSE, TRUE, TRUE); }},
    {"push button",
     [](CDovoWinXPThemeManager& w, CDC* dc, const CRect& r) { return w.DrawPushButton(dc, r, nullptr, 0); }},
    {"combo button", [](CDovoWinXPThemeManager& w, CDC* dc,
                        const CRect& r) { return w.DrawComboDropButton(dc, r, FALSE, FALSE, TRUE); }},
    {"combo border",
     [](CDovoWinXPThemeManager& w, CDC* dc, const CRect& r) { return w.DrawComboBorder(dc, r, FALSE, TRUE, TRUE); }},
    {"check box",
     [](CDovoWinXPThemeManager& w, CDC* dc, const CRect& r) { return w.DrawCheckBox(dc, r, FALSE, 1, TRUE, FALSE); }},
    {"radio button", [](CDovoWinXPThemeManager& w, CDC* dc,
                        const CRect& r) { return w.DrawRadioButton(dc, r, FALSE, TRUE, TRUE, FALSE); }},
    {"progress bar",
     [](CDovoWinXPThemeManager& w, CDC* dc, const CRect& r) {
       return w.DrawProgressBar(dc, r, CRect(0, 0, 30, 30), FALSE, FALSE, 5, 0, 10);
     }},
    {"status progress without total",
     [](CDovoWinXPThemeManager& w, CDC* dc, const CRect& r) {
       return w.DrawStatusBarProgress(dc, nullptr, r, 0, 0, 0, 0, 0, TRUE);
     }},
};

constexpr COLORREF kPaper = RGB(1, 2, 3);

// A part answers TRUE exactly when it painted: FALSE leaves the rectangle
// untouched for the caller to draw. The rebar fill paints the bar face
// itself when no theme part is there.
void ExpectAnswersMatchWhatWasDrawn(CDovoWinXPThemeManager& wrapper, BOOL anyThemed) {
  const CRect rect(0, 0, 60, 30);
  for (const auto& part : kThemedParts) {
    MemoryCanvas canvas(SIZE{60, 30});
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(rect, kPaper);
    const BOOL answer = part.draw(wrapper, dc, rect);
    EXPECT_EQ(answer, canvas.countPixels(kPaper, rect) < 60 * 30) << part.name;
    // The comparison above would also pass for a part that painted and answered TRUE, so the
    // unthemed case asks for FALSE outright.
    if (!anyThemed) {
      EXPECT_FALSE(answer) << part.name;
    }
  }
  MemoryCanvas canvas(SIZE{60, 30});
  CDC* dc = CDC::FromHandle(canvas.dc());
  CWnd bar;
  ASSERT_TRUE(bar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, rect, nullptr, 0));
  // A TRUE answer is accepted without a look at the pixels. FALSE is accepted only when no theme
  // is expected, and then the bar face must cover the whole rectangle.
  if (!wrapper.FillRebarBackground(dc, &bar, rect)) {
    EXPECT_FALSE(anyThemed);
    EXPECT_EQ(canvas.countPixels(dovoGlobalData.m_colorBarFace, rect), 60 * 30);
  }
  bar.DestroyWindow();
}

TEST(ThemeWrapperTest, WithoutTheLibraryNothingIsThemedAndNoSchemeIsFound) {
  UnboundWrapper wrapper;
  // Opening with null entry points must leave the handles null rather than call through them.
  wrapper.Reopen();
  EXPECT_FALSE(wrapper.AnyThemeOpen());
  EXPECT_EQ(wrapper.GetStandardWindowsTheme(), -1);
  ExpectAnswersMatchWhatWasDrawn(wrapper, FALSE);
}

TEST(ThemeWrapperTest, UnderTheRunningThemeEachPartAnswersWhetherItDrew) {
  // Needs a session with visual styles on, since a FALSE from the rebar fill fails here.
  CDovoVisualManager look(TRUE);
  ExpectAnswersMatchWhatWasDrawn(look, TRUE);
}

TEST(ThemeWrapperTest, ScriptedThemeRecordsEachPartDrawnAndTheLookReadsItsSizes) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"BUTTON"});
  ScriptedThemeLook<CDovoVisualManager> look(TRUE);
  MemoryCanvas canvas({40, 40});
  CDC* dc = CDC::FromHandle(canvas.dc());

  EXPECT_TRUE(look.DrawCheckBox(dc, CRect(2, 3, 15, 16), TRUE, 1, TRUE, FALSE));
  ASSERT_EQ(script.calls.size(), 1u);
  EXPECT_EQ(script.calls[0].themeClass, L"BUTTON");
  EXPECT_EQ(script.calls[0].part, BP_CHECKBOX);
  // Checked and hot is 1 * 4 + 2 = 6, by the rule of the check box table above.
  EXPECT_EQ(script.calls[0].state, CBS_CHECKEDHOT);
  EXPECT_EQ(script.calls[0].rect, CRect(2, 3, 15, 16));
  EXPECT_EQ(canvas.pixel(2, 3), ScriptedTheme::kFill);
  // Only BUTTON opens in this script, so the combo box has no theme and its border answers FALSE.
  EXPECT_FALSE(look.DrawComboBorder(dc, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE));

  // A theme that knows no check size leaves the menu-check metrics in force.
  script.partSizes[{BP_CHECKBOX, CBS_UNCHECKEDNORMAL}] = SIZE{13, 12};
  // The look adds one pixel each way, so 13 by 12 becomes 14 by 13.
  EXPECT_EQ(look.GetCheckRadioDefaultSize(), CSize(14, 13));
  // A size of zero counts as unknown even though the theme call itself succeeds.
  script.partSizes[{BP_CHECKBOX, CBS_UNCHECKEDNORMAL}] = SIZE{0, 0};
  EXPECT_EQ(look.GetCheckRadioDefaultSize(),
            CSize(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1));
}

}  // namespace

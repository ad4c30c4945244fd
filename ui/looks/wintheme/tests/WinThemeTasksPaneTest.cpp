/*
 * Draws the task pane's background, groups, captions and tasks through a look and checks them
 * against the explorer bar theme. Placement and state are read from the recorded theme calls,
 * while text colours and icons, which leave no such call, are searched for as pixels on the
 * canvas. Groups and tasks are plain objects whose fields are filled in by hand, so no window is
 * created. The last test covers the fallbacks, where the classic or Office XP look draws the same
 * things on a second canvas and the two have to match.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

using WinThemeTasksPaneTest = WinThemeControlsTest;

constexpr COLORREF kFill = ScriptedTheme::kFill;
constexpr COLORREF kIconColour = RGB(250, 10, 200);
// Given to the look as its hot task colour, so that text drawn in that colour stands out from all
// other pixels.
constexpr COLORREF kHotText = RGB(255, 0, 0);

// The right and bottom edges are not part of the search, as usual for a CRect. Only an exact match
// counts, so the blended edge pixels of smoothed text are passed over.
bool Contains(ClassicCanvas& canvas, const CRect& area, COLORREF colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.At(x, y) == colour) return true;
    }
  }
  return false;
}

// The leftmost column of `area` that holds the colour, or area.right.
int FirstColumnWith(ClassicCanvas& canvas, const CRect& area, COLORREF colour) {
  for (int x = area.left; x < area.right; ++x) {
    for (int y = area.top; y < area.bottom; ++y) {
      if (canvas.At(x, y) == colour) return x;
    }
  }
  return area.right;
}

// An opaque icon of one colour.
class SolidIcon {
 public:
  explicit SolidIcon(int size) {
    HDC screen = ::GetDC(nullptr);
    // Has to be made for the screen. A new memory device context holds a 1 by 1 monochrome bitmap,
    // and a bitmap compatible with that would have no colour.
    m_colour = ::CreateCompatibleBitmap(screen, size, size);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(dc, m_colour);
    HBRUSH brush = ::CreateSolidBrush(kIconColour);
    RECT rect = {0, 0, size, size};
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    // One bit per pixel. A black mask bit lets the icon's own colour through, so clearing the mask
    // to black makes the whole icon opaque.
    m_mask = ::CreateBitmap(size, size, 1, 1, nullptr);
    HDC maskDc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ oldMask = ::SelectObject(maskDc, m_mask);
    ::PatBlt(maskDc, 0, 0, size, size, BLACKNESS);
    ::SelectObject(maskDc, oldMask);
    ::DeleteDC(maskDc);
    // TRUE asks for an icon rather than a cursor, for which the two hotspot values are ignored.
    ICONINFO info = {TRUE, 0, 0, m_mask, m_colour};
    // The system copies both bitmaps into the icon, so they still belong to this object and the
    // destructor frees them along with the icon.
    m_icon = ::CreateIconIndirect(&info);
  }
  ~SolidIcon() {
    ::DestroyIcon(m_icon);
    ::DeleteObject(m_colour);
    ::DeleteObject(m_mask);
  }
  // A copy would hold the same three handles and free them a second time.
  SolidIcon(const SolidIcon&) = delete;
  SolidIcon& operator=(const SolidIcon&) = delete;
  HICON Handle() const { return m_icon; }

 private:
  HBITMAP m_colour = nullptr;
  HBITMAP m_mask = nullptr;
  HICON m_icon = nullptr;
};

// Six draws lead to five calls: the border asked for with its last argument FALSE draws nothing.
TEST_F(WinThemeTasksPaneTest, PaneAndGroupAreasAreTheExplorerBarParts) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"EXPLORERBAR"});
  ThemedLook look;
  ClassicCanvas canvas(100, 100);
  const CRect rect(5, 10, 95, 90);
  look.OnFillTasksPaneBackground(canvas.DC(), rect);
  look.OnFillTasksGroupInterior(canvas.DC(), rect, TRUE);
  look.OnFillTasksGroupInterior(canvas.DC(), rect, FALSE);
  look.OnDrawTasksGroupAreaBorder(canvas.DC(), rect, TRUE, TRUE);
  look.OnDrawTasksGroupAreaBorder(canvas.DC(), rect, FALSE, TRUE);
  look.OnDrawTasksGroupAreaBorder(canvas.DC(), rect, TRUE, FALSE);
  // The border is just the top row of the group, y 10 to 11, drawn with the group's head part.
  const CRect top(5, 10, 95, 11);
  ExpectThemeCalls({{L"EXPLORERBAR", EBP_HEADERBACKGROUND, 0, rect},
                    {L"EXPLORERBAR", EBP_SPECIALGROUPBACKGROUND, 0, rect},
                    {L"EXPLORERBAR", EBP_NORMALGROUPBACKGROUND, 0, rect},
                    {L"EXPLORERBAR", EBP_SPECIALGROUPHEAD, 0, top},
                    {L"EXPLORERBAR", EBP_NORMALGROUPHEAD, 0, top}});
}

// The head of the group, then a square button at its right end showing
// whether the group opens or closes, hot under the mouse.
TEST_F(WinThemeTasksPaneTest, GroupCaptionIsTheHeadWithItsButton) {
  const CRect caption(0, 0, 120, 25);
  // A square as wide as the caption is high, at its right end: 120 - 25 = 95. The button's state
  // is 1 when idle and 2 when hot; the head has state 0 in both.
  const CRect button(95, 0, 120, 25);
  const struct {
    const char* name;
    BOOL special, collapsed, hot, canCollapse;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"normal, open",
       FALSE,
       FALSE,
       FALSE,
       TRUE,
       {{L"EXPLORERBAR", EBP_NORMALGROUPHEAD, 0, caption}, {L"EXPLORERBAR", EBP_NORMALGROUPCOLLAPSE, 1, button}}},
      {"normal, collapsed, hot",
       FALSE,
       TRUE,
       TRUE,
       TRUE,
       {{L"EXPLORERBAR", EBP_NORMALGROUPHEAD, 0, caption}, {L"EXPLORERBAR", EBP_NORMALGROUPEXPAND, 2, button}}},
      {"special, open, hot",
       TRUE,
       FALSE,
       TRUE,
       TRUE,
       {{L"EXPLORERBAR", EBP_SPECIALGROUPHEAD, 0, caption}, {L"EXPLORERBAR", EBP_SPECIALGROUPCOLLAPSE, 2, button}}},
      {"special, collapsed",
       TRUE,
       TRUE,
       FALSE,
       TRUE,
       {{L"EXPLORERBAR", EBP_SPECIALGROUPHEAD, 0, caption}, {L"EXPLORERBAR", EBP_SPECIALGROUPEXPAND, 1, button}}},
      {"fixed", FALSE, FALSE, TRUE, FALSE, {{L"EXPLORERBAR", EBP_NORMALGROUPHEAD, 0, caption}}},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"EXPLORERBAR"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTasksPaneGroup group;
    group.m_strName = L"Files";
    group.m_rect = caption;
    group.m_bIsSpecial = test.special;
    group.m_bIsCollapsed = test.collapsed;
    script.calls.clear();
    ClassicCanvas canvas(130, 30);
    look.OnDrawTasksGroupCaption(canvas.DC(), &group, test.hot, FALSE, test.canCollapse);
    ExpectThemeCalls(test.calls);
  }

  // A group without a name has no caption.
  CDovoTasksPaneGroup unnamed;
  unnamed.m_rect = caption;
  script.calls.clear();
  ClassicCanvas canvas(130, 30);
  // Hot and collapsible are both set, yet the missing name alone keeps the head, the button and
  // everything else from being drawn.
  look.OnDrawTasksGroupCaption(canvas.DC(), &unnamed, TRUE, FALSE, TRUE);
  ExpectThemeCalls({});
  EXPECT_TRUE(canvas.IsBlank());
}

// Without colours of its own a special group's name is in the window colour,
// a normal group's in the look's hot task colour; a hot collapsible group
// takes its own hot colour.
TEST_F(WinThemeTasksPaneTest, GroupCaptionTextColour) {
  constexpr COLORREF kOwn = RGB(0, 0, 250), kOwnHot = RGB(250, 250, 0);
  ScriptedTheme::Current().Reset({L"EXPLORERBAR"});
  ThemedLook look;
  look.m_clrTaskHotText = kHotText;
  const struct {
    const char* name;
    BOOL special, hot;
    COLORREF own, ownHot, expected;
  } cases[] = {
      {"special", TRUE, FALSE, static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), dovoGlobalData.m_colorWindow},
      {"normal", FALSE, FALSE, static_cast<COLORREF>(-1), static_cast<COLORREF>(-1), kHotText},
      {"own", FALSE, FALSE, kOwn, kOwnHot, kOwn},
      {"own, hot", FALSE, TRUE, kOwn, kOwnHot, kOwnHot},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTasksPaneGroup group;
    group.m_strName = L"WWWW";
    group.m_rect = CRect(0, 0, 140, 25);
    group.m_bIsSpecial = test.special;
    group.m_clrText = test.own;
    group.m_clrTextHot = test.ownHot;
    ClassicCanvas canvas(150, 30);
    look.OnDrawTasksGroupCaption(canvas.DC(), &group, test.hot, FALSE, TRUE);
    // The caption is 140 wide and its button takes the last 25, so the search ends at 115 and a
    // pixel of the button cannot pass for text.
    EXPECT_TRUE(Contains(canvas, CRect(0, 0, 115, 25), test.expected));
  }
}

// An icon is drawn only while it is narrower than the caption less its height;
// otherwise the name starts at the caption offset.
TEST_F(WinThemeTasksPaneTest, GroupIconNeedsRoomBesideTheButton) {
  ScriptedTheme::Current().Reset({L"EXPLORERBAR"});
  ThemedLook look;
  look.m_clrTaskHotText = kHotText;
  SolidIcon icon(16);
  for (int width : {25, 24}) {
    SCOPED_TRACE(width);
    CDovoTasksPaneGroup group;
    group.m_strName = L"W";
    group.m_rect = CRect(0, 0, 45, 20);  // 25 wide beside its height
    group.m_hIcon = icon.Handle();
    // The width stated by the group decides, not that of the bitmap, which is 16 in both rounds.
    group.m_sizeIcon = CSize(width, 16);
    ClassicCanvas canvas(80, 30);
    look.OnDrawTasksGroupCaption(canvas.DC(), &group, FALSE, FALSE, FALSE);
    const bool drawn = width == 24;
    EXPECT_EQ(Contains(canvas, CRect(0, 0, 80, 30), kIconColour), drawn);
    if (!drawn) {
      // The name is in the hot task colour because the group is a normal one without its own
      // colour. With no icon before it, none of its pixels may lie to the left of the caption
      // offset.
      EXPECT_GE(FirstColumnWith(canvas, CRect(0, 0, 45, 20), kHotText), look.m_nTasksGroupCaptionHorzOffset);
    }
  }
}

TEST_F(WinThemeTasksPaneTest, TasksAreNamesOrSeparatorStrips) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"EXPLORERBAR"});
  ThemedLook look;
  look.m_clrTaskHotText = kHotText;
  CDovoTasksPaneTask separator;
  separator.m_bIsSeparator = TRUE;
  separator.m_rect = CRect(0, 10, 80, 20);
  ClassicCanvas canvas(80, 30);
  look.OnDrawTask(canvas.DC(), &separator, nullptr, FALSE, FALSE);
  // The strip is one pixel high in the middle of the separator: rows 10 to 20 give 15 to 16.
  ExpectThemeCalls({{L"EXPLORERBAR", EBP_NORMALGROUPHEAD, 0, CRect(0, 15, 80, 16)}});

  // A command without its own colour takes the hot task colour even when idle; a label the window text.
  const struct {
    const char* name;
    // A command ID of 0 makes the task a label, which takes the window text colour and not the
    // colour of a link.
    UINT command;
    BOOL enabled;
    COLORREF expected;
  } cases[] = {
      {"command", 100, TRUE, kHotText},
      {"disabled command", 100, FALSE, dovoGlobalData.m_colorGrayText},
      {"label", 0, TRUE, dovoGlobalData.m_colorWindowText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTasksPaneTask task;
    task.m_strName = L"WWWW";
    task.m_uiCommandID = test.command;
    task.m_bEnabled = test.enabled;
    task.m_rect = CRect(0, 0, 80, 20);
    ClassicCanvas text(80, 20);
    look.OnDrawTask(text.DC(), &task, nullptr, FALSE, FALSE);
    EXPECT_TRUE(Contains(text, CRect(0, 0, 80, 20), test.expected));
  }
}

// Without the explorer bar theme: the classic pane background and the Office XP groups and tasks,
// a tool box's groups always the Office XP ones.
TEST_F(WinThemeTasksPaneTest, WithoutExplorerBarTheTasksPaneIsOfficeXP) {
  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  ScriptedThemeLook<CDovoVisualManager> classic;
  // Each kind of part gets its own band: the pane background in rows 0 to 30, the group in 30 to
  // 60 and the separator in 60 to 70. One comparison at the end then covers them all.
  ClassicCanvas ours(120, 120), theirs(120, 120);
  // The background is compared with the classic look, unlike the rest, which is compared with
  // Office XP.
  look.OnFillTasksPaneBackground(ours.DC(), CRect(0, 0, 120, 30));
  classic.OnFillTasksPaneBackground(theirs.DC(), CRect(0, 0, 120, 30));
  look.OnFillTasksGroupInterior(ours.DC(), CRect(0, 30, 120, 60), TRUE);
  xp.OnFillTasksGroupInterior(theirs.DC(), CRect(0, 30, 120, 60), TRUE);
  look.OnDrawTasksGroupAreaBorder(ours.DC(), CRect(0, 30, 120, 60), FALSE, TRUE);
  xp.OnDrawTasksGroupAreaBorder(theirs.DC(), CRect(0, 30, 120, 60), FALSE, TRUE);
  CDovoTasksPaneTask separator;
  separator.m_bIsSeparator = TRUE;
  separator.m_rect = CRect(0, 60, 120, 70);
  look.OnDrawTask(ours.DC(), &separator, nullptr, FALSE, FALSE);
  xp.OnDrawTask(theirs.DC(), &separator, nullptr, FALSE, FALSE);
  EXPECT_TRUE(SameCanvas(ours, theirs, 120, 120));

  // The theme is present from here on, so a match with Office XP can come from nothing but the
  // group's owner being a tool box.
  ScriptedTheme::Current().Reset({L"EXPLORERBAR"});
  ThemedLook themed;
  ScriptedThemeLook<CDovoVisualManagerXP> themedXP;
  CDovoToolBoxEx toolBox;
  // The pane's own offsets, whatever metrics either look keeps.
  toolBox.SetGroupCaptionHorzOffset(10);
  toolBox.SetGroupCaptionVertOffset(5);
  CDovoTasksPaneGroup group;
  // The owner is what tells the look that this is a tool box's group. The tool box is declared
  // first and so outlives the group that points to it.
  group.m_pPane = &toolBox;
  group.m_strName = L"Tools";
  group.m_rect = CRect(0, 0, 120, 25);
  ClassicCanvas ourGroup(120, 30), theirGroup(120, 30);
  themed.OnDrawTasksGroupCaption(ourGroup.DC(), &group, TRUE, FALSE, TRUE);
  themedXP.OnDrawTasksGroupCaption(theirGroup.DC(), &group, TRUE, FALSE, TRUE);
  EXPECT_TRUE(SameCanvas(ourGroup, theirGroup, 120, 30));
}

}  // namespace

/*
 * Checks which skin fills the inside of a button, given the button's kind, the bar it sits on, its
 * state and whether its menu is open. Draw turns a drawing callback into a list of pixels, so a
 * check compares what OnFillButtonInterior paints with what the expected renderer, or the Office
 * 2003 look, paints on an equal canvas. A button learns its surroundings through m_pWndParent,
 * m_nStyle and m_pPopupMenu, which the tests set directly before drawing. The last test also
 * switches the static customizing flags of CDovoToolBar, which are shared by the whole process and
 * have to be put back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoColorBar.h"

namespace {

using ButtonInteriorKindsTest = RealStyleFixture;
using State = CDovoVisualManager::CDovoButtonState;

constexpr SIZE kCanvas = {50, 40};
constexpr COLORREF kBlank = RGB(1, 2, 3);
const CRect kRect(5, 5, 40, 28);
// kRect reaching 4 pixels down into a wide menu opened below it.
const CRect kRectJoined(5, 5, 40, 32);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// A menu shown below its button, wider than the button.
struct MenuBelow {
  // The menu is 120 pixels wide against the 35 of kRect, and its drop direction is set by hand
  // because no button opens it. The cases that expect kRectJoined rely on both.
  MenuBelow() {
    menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(100, 100, 220, 200), nullptr, 0);
    menu.m_DropDirection = CDovoPopupMenu::kDropBelow;
  }
  CDovoPopupMenu menu;
};

TEST_F(ButtonInteriorKindsTest, MenuBarButtonShowsOnlyWhenActiveAndJoinsItsOpenMenu) {
  CDovoMenuBar menuBar;
  MenuBelow open;
  ASSERT_NE(open.menu.GetSafeHwnd(), nullptr);
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // The cases use frames 0 and 1, so a skin with a single frame could not show the open state.
    ASSERT_GE(look->m_ctrlMenuBarBtn.GetFrameCount(), 2) << style.name;
    // A regular button stays unfilled even with a menu attached. Highlighted and pressed share
    // frame 0 while no menu is open; pressed with an open menu takes frame 1, and its fill ends at
    // 32 instead of 28.
    const struct {
      State state;
      bool dropped;
      int frame;  // -1: nothing
      CRect rect;
    } cases[] = {
        {CDovoVisualManager::ButtonsIsRegular, false, -1, kRect},
        {CDovoVisualManager::ButtonsIsRegular, true, -1, kRect},
        {CDovoVisualManager::ButtonsIsHighlighted, false, 0, kRect},
        {CDovoVisualManager::ButtonsIsPressed, false, 0, kRect},
        {CDovoVisualManager::ButtonsIsPressed, true, 1, kRectJoined},
    };
    // An empty callback gives the untouched canvas, which is what "draws nothing" is compared
    // with.
    const auto blank = Draw([](CDC&) {});
    for (const auto& test : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " state " << test.state << " dropped " << test.dropped);
      CDovoToolbarMenuButton button;
      button.m_pWndParent = &menuBar;
      // The button is new for each case, so a menu attached in one case does not carry over to the
      // next.
      button.m_pPopupMenu = test.dropped ? &open.menu : nullptr;
      const auto drawn = Draw([&](CDC& dc) { look->OnFillButtonInterior(&dc, &button, kRect, test.state); });
      if (test.frame < 0) {
        EXPECT_EQ(drawn, blank);
        continue;
      }
      EXPECT_EQ(drawn, Draw([&](CDC& dc) { look->m_ctrlMenuBarBtn.Draw(&dc, test.rect, test.frame); }));
    }
  }
}

TEST_F(ButtonInteriorKindsTest, ButtonsOfOtherKindsAndBarsTakeTheirOwnSkins) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CDovoToolBar toolBar;
  CDovoColorBar colorBar;
  CDovoOutlookBarToolBar outlookBar;
  MenuBelow open;
  CDovoToolbarButton plainButton;
  CDovoToolbarMenuButton menuButton;
  CCustomizeButton chevron;
  // The drawing happens at once, so the table below holds finished pixels and not callbacks.
  const auto skin = [&](CDovoControlRenderer& renderer, CRect rect, int frame) {
    return Draw([&, rect, frame](CDC& dc) { renderer.Draw(&dc, rect, frame); });
  };
  // The qualified call skips virtual dispatch and runs the Office 2003 version on the same look
  // object. In the table it runs while the table is being built, before the loop assigns the
  // button's bar and style.
  const auto fill2003 = [&](CDovoToolbarButton& button, State state) {
    return Draw([&](CDC& dc) { look->CDovoVisualManager2003::OnFillButtonInterior(&dc, &button, kRect, state); });
  };
  const auto highlighted = CDovoVisualManager::ButtonsIsHighlighted;
  const auto regular = CDovoVisualManager::ButtonsIsRegular;
  // On the colour bar, hot wins over checked, and disabled wins over hot: checked and disabled
  // together give frame 1 of m_ctrlMenuItemBack even when highlighted, while disabled alone falls
  // back to the Office 2003 fill. The outlook bar button and the chevron fall back to it as well.
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    CWnd* bar;
    UINT style;
    State state;
    bool dropped;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {"open toolbar menu button", &menuButton, &toolBar, 0, highlighted, true,
       skin(look->m_ctrlToolBarBtn, kRectJoined, 1)},
      {"closed toolbar menu button", &menuButton, &toolBar, 0, highlighted, false,
       skin(look->m_ctrlToolBarBtn, kRect, 1)},
      {"hot colour", &plainButton, &colorBar, 0, highlighted, false, skin(look->m_ctrlMenuHighlighted[0], kRect, 0)},
      {"hot checked colour", &plainButton, &colorBar, TBBS_CHECKED, highlighted, false,
       skin(look->m_ctrlMenuHighlighted[0], kRect, 0)},
      {"checked colour", &plainButton, &colorBar, TBBS_CHECKED, regular, false,
       skin(look->m_ctrlMenuItemBack, kRect, 0)},
      {"checked disabled colour", &plainButton, &colorBar, TBBS_CHECKED | TBBS_DISABLED, highlighted, false,
       skin(look->m_ctrlMenuItemBack, kRect, 1)},
      {"disabled hot colour", &plainButton, &colorBar, TBBS_DISABLED, highlighted, false,
       fill2003(plainButton, highlighted)},
      {"outlook bar button", &plainButton, &outlookBar, 0, highlighted, false, fill2003(plainButton, highlighted)},
      {"customize chevron", &chevron, &toolBar, 0, highlighted, false, fill2003(chevron, highlighted)},
  };
  for (const auto& test : cases) {
    // The three buttons are shared between the cases, so bar, style and menu are all set again
    // each time.
    test.button->m_pWndParent = test.bar;
    test.button->m_nStyle = test.style;
    // The menu is attached only for a case whose name begins with "open", so renaming that case
    // changes what it tests.
    menuButton.m_pPopupMenu =
        test.button == &menuButton && std::string(test.name).find("open") == 0 ? &open.menu : nullptr;
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnFillButtonInterior(&dc, test.button, kRect, test.state); }), test.expected)
        << test.name;
  }
  // A toolbar button would be hot: the fills above are the kinds' own.
  plainButton.m_pWndParent = &toolBar;
  plainButton.m_nStyle = 0;
  EXPECT_NE(fill2003(plainButton, highlighted), skin(look->m_ctrlToolBarBtn, kRect, 1));
}

TEST_F(ButtonInteriorKindsTest, CustomizingLeavesUnlockedButtonsUnfilled) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kSilver);
  ASSERT_NE(look, nullptr);
  const auto hot = Draw([&](CDC& dc) { look->m_ctrlToolBarBtn.Draw(&dc, kRect, 1); });
  const auto blank = Draw([](CDC&) {});
  // The fill is left out in just one combination: customizing, without Alt, on a button that is
  // not locked. Each of the other rows changes one of these and gets the hot skin back.
  const struct {
    BOOL customizing;
    BOOL altDrag;
    BOOL locked;
    bool filled;
  } cases[] = {
      {FALSE, FALSE, FALSE, true},
      {TRUE, FALSE, FALSE, false},
      {TRUE, FALSE, TRUE, true},
      {TRUE, TRUE, FALSE, true},
  };
  for (const auto& test : cases) {
    CDovoToolbarButton button;
    button.m_bLocked = test.locked;
    // Both flags are static, so each case sets the two of them and takes nothing over from the
    // case before.
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    CDovoToolBar::m_bAltCustomizeMode = test.altDrag;
    const auto drawn = Draw(
        [&](CDC& dc) { look->OnFillButtonInterior(&dc, &button, kRect, CDovoVisualManager::ButtonsIsHighlighted); });
    EXPECT_EQ(drawn, test.filled ? hot : blank)
        << "customizing " << test.customizing << " alt " << test.altDrag << " locked " << test.locked;
  }
  // Tests that run later in the same process would otherwise still see customize mode. The loop
  // uses EXPECT and not ASSERT, so a failed case still reaches these lines.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  CDovoToolBar::m_bAltCustomizeMode = FALSE;
}

}  // namespace

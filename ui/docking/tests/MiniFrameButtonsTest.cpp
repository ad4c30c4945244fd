// The caption buttons of a floating frame: which, where, pressing, tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

constexpr DWORD kAllButtons =
    Frame::kButtonPin | Frame::kButtonClose | Frame::kButtonMinimize | Frame::kButtonMaximize | Frame::kButtonMenu;

// Moves the mouse to a point of the window (window coordinates) as Windows
// reports it: a client message, the caption being client to the frame.
void MoveTo(wintest::InputSeam& seam, CWnd& frame, CPoint inWindow) {
  CRect window;
  frame.GetWindowRect(window);
  // Despite its name the point is in screen coordinates until ScreenToClient below. The cursor is
  // set from it first, because code that asks for the cursor position expects screen coordinates.
  CPoint client = window.TopLeft() + inWindow;
  seam.setCursorPos(client);
  frame.ScreenToClient(&client);
  // A point left of or above the window gives negative coordinates. MAKELPARAM keeps their low 16
  // bits, from which a signed read gets the same values back.
  frame.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
}
// Sends one button message at the place where the cursor was last put, so MoveTo has to come
// first. A whole click takes two calls, down and then up, and the up message carries no MK_LBUTTON
// because the button is no longer held.
void Click(CWnd& frame, UINT message) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  frame.ScreenToClient(&cursor);
  frame.SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(cursor.x, cursor.y));
}

// Asks for a tip the way the tooltip control does, by sending its own text request to the frame
// with the tool's number as the id. An answer without text comes back as an empty string.
std::wstring TipOf(Frame& frame, UINT tool) {
  NMTTDISPINFOW info = {};
  info.hdr.hwndFrom = frame.m_pButtonTips->GetSafeHwnd();
  info.hdr.idFrom = tool;
  info.hdr.code = TTN_NEEDTEXTW;
  frame.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  return info.lpszText != nullptr ? info.lpszText : L"";
}

TEST_F(MiniFrameTest, AllFiveButtonsLieFromTheRightAsCloseMaximizePinMinimizeMenu) {
  // Floating bars may be maximized only by the manager's leave, so this is set before the frame
  // and its buttons are made.
  manager().m_bMaximizeFloatingBars = TRUE;
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  frame->SetCaptionButtons(kAllButtons);
  CRect caption;
  frame->GetCaptionRect(caption);
  const CSize size = CDovoCaptionButton::GetSize();
  const UINT order[] = {Frame::kHitClose, Frame::kHitMaximize, Frame::kHitPin, Frame::kHitMinimize, Frame::kHitMenu};
  int right = caption.right;
  for (const UINT hit : order) {
    SCOPED_TRACE(hit);
    CDovoCaptionButton* button = frame->FindButton(hit);
    ASSERT_NE(button, nullptr);
    // Each button is centred in the height of the caption and ends at the running right edge. For
    // a button 16 wide in a caption ending at 200, close would span 184 to 200 and the next button
    // would end at 180.
    EXPECT_EQ(button->GetRect(), CRect(CPoint(right - size.cx, caption.top + (caption.Height() - size.cy) / 2), size));
    // The 4 is the gap between two neighbours, taken off together with the width of the button
    // just checked.
    right -= size.cx + 4;
  }
  EXPECT_EQ(frame->m_lstButtons.GetCount(), 5);

  // The glyphs as the frame asks for them: all but a pinned pin "maximized".
  const struct {
    UINT hit;
    int glyph;
  } glyphs[] = {{Frame::kHitClose, kCaptionGlyphClose},
                {Frame::kHitMaximize, kCaptionGlyphMaximize},
                {Frame::kHitMinimize, kCaptionGlyphMinimize},
                {Frame::kHitMenu, CDovoCaptionButton::kGlyphLargeDownArrow}};
  for (const auto& g : glyphs) EXPECT_EQ(frame->FindButton(g.hit)->GetIconID(TRUE, TRUE), g.glyph) << g.hit;
  frame->Maximize();
  // Maximizing changes the button's hit code as well as its glyph, so from here on it is looked up
  // as kHitRestore.
  ASSERT_NE(frame->FindButton(Frame::kHitRestore), nullptr);
  EXPECT_EQ(frame->FindButton(Frame::kHitRestore)->GetIconID(TRUE, TRUE), kCaptionGlyphRestore);
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, AButtonActsOnlyWhenReleasedOverItself) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonPin);
  const CRect close = frame->FindButton(Frame::kHitClose)->GetRect();
  const CRect pin = frame->FindButton(Frame::kHitPin)->GetRect();

  MoveTo(m_seam, *frame, close.CenterPoint());
  EXPECT_EQ(frame->m_nHotButton, static_cast<UINT>(Frame::kHitClose));
  EXPECT_EQ(::GetCapture(), frame->GetSafeHwnd()) << "a hot button holds the mouse";
  Click(*frame, WM_LBUTTONDOWN);
  EXPECT_EQ(frame->m_nPressedButton, static_cast<UINT>(Frame::kHitClose));
  EXPECT_TRUE(frame->FindButton(Frame::kHitClose)->m_bPushed);
  // The press began on close and the cursor now leaves it with the button still down. The release
  // that follows must act on neither of the two buttons.
  MoveTo(m_seam, *frame, pin.CenterPoint());
  Click(*frame, WM_LBUTTONUP);
  EXPECT_TRUE(frame->IsWindowVisible()) << "released over the pin: the frame stays";
  EXPECT_FALSE(frame->m_bPinned) << "and the pin does not turn";
  EXPECT_EQ(frame->m_nPressedButton, 0u);
  EXPECT_FALSE(frame->FindButton(Frame::kHitClose)->m_bPushed);

  // Now press and release both fall on the same button, first on the pin and then on close, and
  // each takes effect.
  MoveTo(m_seam, *frame, pin.CenterPoint());
  Click(*frame, WM_LBUTTONDOWN);
  Click(*frame, WM_LBUTTONUP);
  EXPECT_TRUE(frame->m_bPinned);
  MoveTo(m_seam, *frame, close.CenterPoint());
  Click(*frame, WM_LBUTTONDOWN);
  Click(*frame, WM_LBUTTONUP);
  // Closing hides the frame and its pane but does not destroy the window, which is why the frame
  // can still be sent a move and is destroyed by the test at the end.
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_FALSE(m_pane->IsWindowVisible());
  // The point lies outside the window on both axes, so no button can be hot and the frame has to
  // give up the capture.
  MoveTo(m_seam, *frame, CPoint(-50, -50));
  EXPECT_NE(::GetCapture(), frame->GetSafeHwnd());
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, ThePinDrawsPressedWhilePinned) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonPin);
  for (const BOOL pinned : {FALSE, TRUE}) {
    SCOPED_TRACE(pinned ? "pinned" : "loose");
    // The state is set directly, without a click, so that only the drawing is under test.
    frame->m_bPinned = pinned;
    // Calls recorded while the frame was being made are dropped, so the count below is that of one
    // painting: one call for each of the two buttons.
    m_look.Clear();
    frame->SendMessage(WM_NCPAINT);
    ASSERT_EQ(m_look.m_buttons.size(), 2u);
    for (const auto& call : m_look.m_buttons) {
      const BOOL pin = call.button->m_nHit == Frame::kHitPin;
      // The flag is false for just one combination, the pin button of a pinned frame. Close gets
      // TRUE in both rounds, and so does the pin while it is loose.
      EXPECT_EQ(call.maximized, !(pin && pinned)) << call.button->m_nHit;
      if (pin) {
        EXPECT_EQ(call.button->GetIconID(TRUE, call.maximized), pinned ? 16 : 15);
      }
    }
  }
  frame->DestroyWindow();
}

// The item's sub-menu item at `index`, a menu button like the item.
CDovoToolbarMenuButton* SubItem(const CDovoToolbarMenuButton& item, int index) {
  // FindIndex gives null for an index past the end, and the cast gives null for an item of another
  // class. Both reach the caller as a null pointer.
  POSITION position = item.m_subButtons.FindIndex(index);
  return position != nullptr ? dynamic_cast<CDovoToolbarMenuButton*>(item.m_subButtons.GetAt(position)) : nullptr;
}

TEST_F(MiniFrameTest, TheOptionsMenuIsTheQuickCustomizeCascadeNamingAnUntitledToolbarSo) {
  const struct {
    LPCTSTR name;
    const wchar_t* shown;
  } cases[] = {{L"Standard", L"Standard"}, {L"  ", L"<Untitled>"}, {L"", L"<Untitled>"}};
  Frame* frame = FloatToolBar(CRect(100, 100, 300, 200));
  // The command 500 and its text come back below as the second sub-menu item, after the one named
  // for the toolbar.
  m_toolBar->EnableCustomizeButton(TRUE, 500, L"Customize...");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // A title made up only of spaces counts as untitled just like an empty one, while a real title
    // is shown as it is.
    m_toolBar->SetWindowText(c.name);
    CDovoPopupMenu menu;
    Frame::FillToolbarOptionsMenu(menu, *m_toolBar);
    ASSERT_EQ(menu.GetMenuItemCount(), 1);
    const CDovoToolbarMenuButton* addRemove = menu.GetMenuItem(0);
    EXPECT_EQ(std::wstring(addRemove->m_strText), L"&Add or Remove Buttons");
    EXPECT_TRUE(addRemove->m_bDownArrow) << "drawn as the toolbar chevron's quick-customize item";
    EXPECT_TRUE(menu.IsShowingAllItems()) << "the frame fills the toolbar's sub-menu only then";
    ASSERT_EQ(addRemove->m_subButtons.GetCount(), 2);
    const CDovoToolbarMenuButton* named = SubItem(*addRemove, 0);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(std::wstring(named->m_strText), c.shown);
    ASSERT_EQ(named->m_subButtons.GetCount(), 1);
    EXPECT_EQ(SubItem(*named, 0)->m_nID, 1u) << "the placeholder the frame replaces";
    const CDovoToolbarMenuButton* customize = SubItem(*addRemove, 1);
    ASSERT_NE(customize, nullptr);
    EXPECT_EQ(customize->m_nID, 500u);
    EXPECT_EQ(std::wstring(customize->m_strText), L"Customize...");
  }
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, TheMenuButtonOpensTheOptionsMenuBelowItself) {
  Frame* frame = FloatToolBar(CRect(100, 100, 300, 200));
  m_toolBar->EnableCustomizeButton(TRUE, 500, L"Customize...");
  frame->AddControlBar(m_toolBar.get());
  frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonMenu);
  CDovoCaptionButton* button = frame->FindButton(Frame::kHitMenu);
  ASSERT_NE(button, nullptr);
  // The press handler is called directly with the button's code, so no cursor position or capture
  // plays a part here.
  frame->OnPressButtons(Frame::kHitMenu);
  CDovoPopupMenu* menu = CDovoPopupMenu::GetActiveMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(button->m_bPushed);
  ASSERT_EQ(menu->GetMenuItemCount(), 1);
  EXPECT_EQ(std::wstring(menu->GetMenuItem(0)->m_strText), L"&Add or Remove Buttons");
  EXPECT_EQ(menu->m_pMessageWnd, frame) << "the frame hears the menu's commands";
  // The menu's message window is the frame, so the menu is closed before the frame is destroyed.
  menu->SendMessage(WM_CLOSE);
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, TheTipsHaveOneToolPerButtonNamedByItsCode) {
  manager().m_bMaximizeFloatingBars = TRUE;
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  ASSERT_NE(frame->m_pButtonTips, nullptr);
  const struct {
    DWORD flags;
    std::vector<std::wstring> tips;  // by tool, the last made button first
  } cases[] = {
      {Frame::kButtonClose, {L"Close"}},
      {Frame::kButtonClose | Frame::kButtonPin, {L"Auto Hide", L"Close"}},
      {kAllButtons, {L"Toolbar Options", L"Auto Hide", L"Auto Hide", L"Maximize", L"Close"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tips.size());
    // The same frame goes through all the cases, so the tools of the previous set have to be gone
    // when the new ones are counted.
    frame->SetCaptionButtons(c.flags);
    const int tools = static_cast<int>(frame->m_pButtonTips->SendMessage(TTM_GETTOOLCOUNT));
    ASSERT_EQ(tools, static_cast<int>(c.tips.size()));
    for (int i = 0; i < tools; ++i) {
      TOOLINFOW info = {};
      // The tooltip control tells versions of this structure apart by its size, so the size must
      // be set before the structure is sent.
      info.cbSize = sizeof(info);
      ASSERT_TRUE(frame->m_pButtonTips->SendMessage(TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&info)));
      // Tool ids start at 1 while the enumeration starts at 0. With close and pin, index 0 is tool
      // 1, the pin, and index 1 is tool 2, close.
      EXPECT_EQ(info.uId, static_cast<UINT_PTR>(i + 1));
      EXPECT_EQ(TipOf(*frame, static_cast<UINT>(info.uId)), c.tips[i]);
    }
  }
  frame->Maximize();
  // The last case left all five tools in place, and tool 4 is the one at index 3, named Maximize
  // there. Its text is asked for anew each time, so it follows the frame's state.
  EXPECT_EQ(TipOf(*frame, 4), L"Restore Down");
  frame->DestroyWindow();
}

}  // namespace

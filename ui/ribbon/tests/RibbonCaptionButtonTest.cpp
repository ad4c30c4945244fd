/*
 * Calls the mouse handlers of caption buttons directly, then takes the posted system commands back
 * out of the target window's message queue, so a command is checked without a window closing or
 * shrinking. The fixture supplies the ribbon, its frame and a helper that puts a button on that
 * ribbon, while one test opens a second window to receive commands in the frame's place. Size, the
 * refusal to join a command list and creation from the runtime class are checked without a click.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCommandsListBox.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

// The system commands posted to a window, taken off its queue so that none
// of them acts on it.
std::vector<WPARAM> TakePostedSysCommands(HWND window) {
  std::vector<WPARAM> commands;
  // PM_REMOVE ends the loop once no system command is left, and the vector keeps the order of
  // posting.
  MSG msg;
  while (::PeekMessage(&msg, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) commands.push_back(msg.wParam);
  return commands;
}

class RibbonCaptionButtonTest : public RibbonElementTest {};

TEST_F(RibbonCaptionButtonTest, ReleasingThePressedAndHighlightedButtonPostsItsCommandToTheFrame) {
  struct Case {
    const char* name;
    UINT command;
    BOOL pressed, highlighted;
    std::vector<WPARAM> posted;
  };
  const Case cases[] = {
      {"a maximized frame's maximize button", SC_RESTORE, TRUE, TRUE, {SC_RESTORE}},
      {"a close button", SC_CLOSE, TRUE, TRUE, {SC_CLOSE}},
      {"pressed but left", SC_MINIMIZE, TRUE, FALSE, {}},
      {"highlighted but not pressed", SC_MINIMIZE, FALSE, TRUE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonCaptionButton button(c.command);
    PutOnRibbon(button);
    // The two flags stand in for the button-down and mouse move that would normally set them. Only
    // a row with both expects a command, so letting go after sliding off the button posts nothing.
    button.m_bIsPressed = c.pressed;
    button.m_bIsHighlighted = c.highlighted;
    button.OnLButtonUp(CPoint(20, 20));
    EXPECT_EQ(c.posted, TakePostedSysCommands(m_window));
    // The release drops the highlight in each row, including the rows that post nothing.
    EXPECT_FALSE(button.IsHighlighted());
  }
}

TEST_F(RibbonCaptionButtonTest, AnMDIChildsButtonPostsToTheChild) {
  CWnd child;
  ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"Child", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CDovoRibbonCaptionButton button(SC_CLOSE, child.GetSafeHwnd());
  PutOnRibbon(button);
  button.m_bIsPressed = button.m_bIsHighlighted = TRUE;
  button.OnLButtonUp(CPoint(20, 20));
  EXPECT_EQ(std::vector<WPARAM>{SC_CLOSE}, TakePostedSysCommands(child.GetSafeHwnd()));
  // The handle given to the constructor replaces the frame as the target; a command posted to both
  // windows would fail here.
  EXPECT_TRUE(TakePostedSysCommands(m_window).empty());
  child.DestroyWindow();
}

TEST(RibbonCaptionButtonSizeTest, ItIsAMenuBarButtonPlusItsPadding) {
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDovoRibbonCaptionButton button(SC_MINIMIZE);
  button.SetText(L"A caption button's text takes no room");
  button.SetPadding(CSize(3, 1));
  // The padding is added once to each system size: menu bar buttons of 19 by 19 would give 22 by
  // 20.
  EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 3, ::GetSystemMetrics(SM_CYMENUSIZE) + 1),
            button.GetRegularSize(CDC::FromHandle(canvas.dc())));
}

TEST_F(RibbonCaptionButtonTest, NeitherItNorTheApplicationButtonIsOfferedInACommandList) {
  CDovoRibbonCommandsListBox list(&m_ribbon);
  ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 200, 200), m_frame, 100));
  CDovoRibbonCaptionButton caption(SC_MINIMIZE);
  caption.SetText(L"Minimize");
  CDovoRibbonMainButton application(&m_ribbon);
  application.SetID(0x9001);
  application.SetText(L"File");
  for (CDovoBaseRibbonElement* element : std::initializer_list<CDovoBaseRibbonElement*>{&caption, &application}) {
    SCOPED_TRACE(CStringA(element->GetText()));
    EXPECT_EQ(-1, element->AddToListBox(&list, TRUE));
  }
  // Both elements have a text, so the refusal does not come from an empty name, and the list
  // confirms that -1 means nothing was inserted.
  EXPECT_EQ(0, list.GetCount());
}

TEST(RibbonCaptionButtonSizeTest, BothAreMadeFromTheirRuntimeClasses) {
  for (CRuntimeClass* runtime : {RUNTIME_CLASS(CDovoRibbonCaptionButton), RUNTIME_CLASS(CDovoRibbonMainButton)}) {
    SCOPED_TRACE(runtime->m_lpszClassName);
    std::unique_ptr<CObject> made(runtime->CreateObject());
    ASSERT_NE(nullptr, made);
    EXPECT_TRUE(made->IsKindOf(runtime));
    // IsKindOf also accepts a derived class, so this pins the exact class.
    EXPECT_EQ(runtime, made->GetRuntimeClass());
  }
}

}  // namespace

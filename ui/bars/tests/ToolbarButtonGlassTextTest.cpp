/*
 * Calls DrawButtonText with the glass switch on or off and compares the arguments that the look's
 * DrawTextOnGlass receives. The button sits in a child window of a real frame, because the text
 * colour depends on whether that frame is maximized, as well as on the Windows version, the look,
 * the button's style and the button's kind.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/bars/tests/ToolbarButtonTestSupport.h"

namespace {

using buttontest::ButtonCanvas;
using buttontest::ButtonLook;

// A button that keeps the colour it is given on glass.
class OwnColourButton : public CDovoToolbarButton {
 public:
  BOOL KeepsTextColorOnGlass() const override { return TRUE; }
};

// A frame, maximized or not, with a child window that holds the button;
// the frame deletes itself with its window.
class GlassTextTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 240)));
    ASSERT_TRUE(m_child.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), m_frame, 1));
  }
  void TearDown() override {
    // The child goes first, while its parent window still exists; m_frame is not usable once its
    // own window is destroyed.
    m_child.DestroyWindow();
    m_frame->DestroyWindow();
  }
  // The arguments the look's glass text got, empty when it was not asked.
  std::string drawOnGlass(CDovoToolbarButton& button, BOOL glass, CDovoVisualManager::CDovoButtonState state) {
    // The switch is static, so it is turned off again after the draw and cannot leak into other
    // drawing.
    CDovoToolBarImages::SetDrawingOnGlass(glass);
    m_look.clear();
    // The colour is an arbitrary one that the glass rules do not produce, so it shows up only if
    // the button's given colour was kept.
    m_canvas.dc().SetTextColor(RGB(1, 2, 3));
    button.DrawButtonText(&m_canvas.dc(), L"Open", CRect(0, 0, 60, 20), DT_SINGLELINE, RGB(1, 2, 3), state);
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    return m_look.lastArguments("DrawTextOnGlass");
  }

  ButtonLook m_look;
  buttontest::DrawingSwitches m_switches;
  wintest::PinnedFont m_font{13};
  ButtonCanvas m_canvas{SIZE{80, 30}, m_font};
  CFrameWnd* m_frame = nullptr;
  CWnd m_child;
};

TEST_F(GlassTextTest, OnGlassTheTextIsLightOnlyOnTheDarkGlassOfAMaximizedFrameBeforeWindows7) {
  // Light text needs a maximized frame, a system before Windows 7 and a look that asks for white;
  // if one is missing, the text is black. Disabled text is light grey on dark glass and mid grey
  // elsewhere. The last colour is RGB(1, 2, 3) written as a COLORREF value, blue first, hence
  // #030201.
  const struct {
    const char* name;
    BOOL maximized;
    BOOL win7;
    BOOL lookSaysWhite;
    UINT style;
    BOOL ownColour;
    const char* colour;
  } cases[] = {
      {"maximized, before Windows 7", TRUE, FALSE, TRUE, 0, FALSE, "#ffffff"},
      {"maximized, before Windows 7, disabled", TRUE, FALSE, TRUE, TBBS_DISABLED, FALSE, "#c0c0c0"},
      {"maximized, before Windows 7, look wants dark text", TRUE, FALSE, FALSE, 0, FALSE, "#000000"},
      {"maximized on Windows 7", TRUE, TRUE, TRUE, 0, FALSE, "#000000"},
      {"restored, before Windows 7", FALSE, FALSE, TRUE, 0, FALSE, "#000000"},
      {"restored, disabled", FALSE, FALSE, TRUE, TBBS_DISABLED, FALSE, "#808080"},
      {"a kind that keeps its colour", TRUE, FALSE, TRUE, 0, TRUE, "#030201"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_frame->ShowWindow(test.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // The remaining checks mean nothing unless the window really reached the wanted state; both
    // sides are reduced to true or false before comparing.
    ASSERT_EQ(m_frame->IsZoomed() != FALSE, test.maximized != FALSE);
    dovoGlobalData.m_isWin7Plus = test.win7;
    m_look.m_whiteTextOnGlass = test.lookSaysWhite;
    CDovoToolbarButton plain;
    OwnColourButton own;
    CDovoToolbarButton& button = test.ownColour ? own : plain;
    button.m_nStyle = test.style;
    // The button knows only the child window, so the maximized state has to be found by going up
    // to the frame.
    button.m_pWndParent = &m_child;
    // DT_SINGLELINE has the value 0x20, so the format must arrive unchanged.
    EXPECT_EQ(drawOnGlass(button, TRUE, CDovoVisualManager::ButtonsIsRegular),
              std::string("Open 0,0,60,20 format=0x20 glow=10 colour=") + test.colour);
  }
}

TEST_F(GlassTextTest, WithoutAParentOrOffGlassTheTextIsPlain) {
  dovoGlobalData.m_isWin7Plus = FALSE;
  m_frame->ShowWindow(SW_SHOWMAXIMIZED);
  // Without a parent window there is no frame to ask, and the text comes out black although a
  // maximized frame exists.
  CDovoToolbarButton orphan;
  EXPECT_EQ(drawOnGlass(orphan, TRUE, CDovoVisualManager::ButtonsIsRegular),
            "Open 0,0,60,20 format=0x20 glow=10 colour=#000000");

  CDovoToolbarButton button;
  button.m_pWndParent = &m_child;
  EXPECT_EQ(drawOnGlass(button, FALSE, CDovoVisualManager::ButtonsIsRegular), "");
  EXPECT_GT(m_canvas.canvas().countPixels(RGB(1, 2, 3), CRect(0, 0, 60, 20)), 0) << "drawn in the DC's colour";
}

}  // namespace

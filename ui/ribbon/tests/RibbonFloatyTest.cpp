/*
 * Tests the floaty, a small toolbar window that shows copies of ribbon buttons and fades as the
 * pointer moves away. Open puts one up next to a faked cursor, and TickAt moves that cursor and
 * sends one timer message, so fading runs step by step without waiting. The opacity is read both
 * from the floaty and from the calls caught in g_layered. The current floaty and the
 * layered-window function pointer are global, so SetUp and TearDown reset them around each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonFloaty.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonPopupSeams.h"
#include "testing/win32/ui/RibbonDock.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using Seams = ribbontest::PopupSeams;

constexpr UINT kBold = 0x9301;
constexpr UINT kItalic = 0x9302;
constexpr UINT kColour = 0x9303;
constexpr UINT kRed = 0x9304;
constexpr UINT kBlue = 0x9305;

// The opacities given to layered windows: Xvfb shows no alpha to probe.
struct LayeredCall {
  HWND window;
  BYTE alpha;
  DWORD flags;
};
std::vector<LayeredCall> g_layered;
// Takes the place of SetLayeredWindowAttributes and reports success, so the caller goes on as if
// the opacity had been applied. The colour key is not recorded.
BOOL WINAPI RecordLayered(HWND window, COLORREF, BYTE alpha, DWORD flags) {
  g_layered.push_back({window, alpha, flags});
  return TRUE;
}

// A shown frame with a ribbon whose Bold, Italic and Colour buttons go on
// floaties; Colour has a menu of Red and Blue.
class RibbonFloatyTest : public testing::Test {
 protected:
  void SetUp() override {
    // The real function pointer is kept for TearDown. It is replaced before any floaty exists, so
    // that no opacity call is missed.
    m_layered = dovoGlobalData.m_pfnSetLayeredWindowAttributes;
    dovoGlobalData.m_pfnSetLayeredWindowAttributes = RecordLayered;
    g_layered.clear();
    CDovoRibbonFloaty::ResetCurrent();
    // Held by a raw pointer because an MFC frame window deletes itself when its window is
    // destroyed.
    m_frame = new wintest::RibbonRecordingFrame<CFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    const UINT commands[] = {kBold, kItalic, kColour};
    for (const UINT command : commands) {
      m_buttons.push_back(
          std::make_unique<CDovoRibbonButton>(command, ribbontest::MakeIcon(16, RGB(0, 0, 200)), L"Button", TRUE));
      // The buttons get the ribbon as their parent although they are never inserted into it; the
      // fixture keeps owning them.
      m_buttons.back()->SetParentRibbonBar(&m_ribbon);
    }
    // The last command in the list is kColour, so back() is the Colour button, the only one with a
    // menu.
    m_buttons.back()->AddSubItem(std::make_unique<CDovoRibbonButton>(kRed, L"Red"));
    m_buttons.back()->AddSubItem(std::make_unique<CDovoRibbonButton>(kBlue, L"Blue"));
  }

  void TearDown() override {
    // The floaty goes before the frame, and the messages are pumped after both, so that the
    // closing is finished when the current floaty is reset.
    if (CDovoRibbonFloaty* floaty = CDovoRibbonFloaty::GetCurrent()) floaty->SendMessage(WM_CLOSE);
    // The handle is asked, not the object: once the window is gone the frame has deleted itself
    // and m_frame must not be used.
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
    CDovoRibbonFloaty::ResetCurrent();
    dovoGlobalData.m_pfnSetLayeredWindowAttributes = m_layered;
  }

  // A floaty of the three buttons at (200, 200), the cursor just left of it.
  CDovoRibbonFloaty* Open(BOOL contextMenuMode = FALSE) {
    // Five pixels left of the floaty's corner, so the pointer is near but has not entered. The two
    // fade tables depend on this difference.
    Seams::s_cursor = CPoint(195, 205);
    std::vector<CDovoBaseRibbonElement*> elements;
    for (const auto& button : m_buttons) elements.push_back(button.get());
    auto* floaty = new CDovoRibbonFloaty;
    if (!floaty->Show(&m_ribbon, elements, CPoint(200, 200), contextMenuMode)) return nullptr;
    // Each call overwrites the handle, so a test that opens two floaties must save the first one
    // itself.
    m_floatyWindow = floaty->GetSafeHwnd();
    return floaty;
  }

  // The cursor `distance` pixels right of the floaty, then one fading tick;
  // FALSE when the floaty closed.
  BOOL TickAt(CDovoRibbonFloaty& floaty, int distance) {
    CRect window;
    // The rectangle is read anew on each tick. A negative distance puts the pointer inside, and
    // two pixels below the top edge keeps the distance purely horizontal.
    floaty.GetWindowRect(window);
    Seams::s_cursor = CPoint(window.right + distance, window.top + 2);
    floaty.SendMessage(WM_TIMER, CDovoRibbonFloaty::kFadeTimerId);
    wintest::pumpPendingMessages();
    // The tick may have closed the floaty, so the saved handle is tested and the reference is not
    // touched again.
    return ::IsWindow(m_floatyWindow);
  }

  static CDovoBaseRibbonElement* Copy(CDovoRibbonFloaty& floaty, UINT command) {
    // The floaty shows copies, so the fixture's own buttons are not the ones a test must click or
    // open; the copy is found by its command.
    return floaty.GetRibbonBar()->GetPanel()->FindByID(command);
  }

  // Members are destroyed in reverse order: the buttons go first, then the ribbon, and the
  // application, which the windows need, last.
  SandboxedApplication m_application;
  Seams m_seams;
  ribbontest::FixedTextMeasure m_measure;
  decltype(dovoGlobalData.m_pfnSetLayeredWindowAttributes) m_layered = nullptr;
  wintest::RibbonRecordingFrame<CFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  HWND m_floatyWindow = nullptr;
  CDovoRibbonBar m_ribbon;
  std::vector<std::unique_ptr<CDovoRibbonButton>> m_buttons;
};

struct FadeStep {
  int distance;  // right of the floaty, in pixels
  int alpha;     // -1: closed
};

TEST_F(RibbonFloatyTest, NeverEnteredItFadesInElevenPixelStepsAndClosesBeyondFortyFour) {
  CDovoRibbonFloaty* floaty = Open();
  ASSERT_NE(nullptr, floaty);
  EXPECT_EQ(floaty, CDovoRibbonFloaty::GetCurrent());
  EXPECT_EQ(static_cast<UINT>(100), Seams::s_timers[CDovoRibbonFloaty::kFadeTimerId]);
  EXPECT_NE(0, floaty->GetExStyle() & WS_EX_LAYERED);
  // The whole elevens in the distance choose the opacity: 5 / 11 = 0 gives 200, 15 / 11 = 1 gives
  // 100, 25 / 11 = 2 gives 50, and from 3 on it is 0. At 44 the window is invisible but open; 45
  // closes it.
  const FadeStep steps[] = {{5, 200}, {15, 100}, {25, 50}, {40, 0}, {44, 0}, {45, -1}};
  for (const FadeStep& step : steps) {
    SCOPED_TRACE(step.distance);
    const BOOL open = TickAt(*floaty, step.distance);
    ASSERT_EQ(step.alpha >= 0, open);
    // Nothing may be read through the floaty pointer after it has closed, so the loop ends here.
    if (!open) break;
    EXPECT_EQ(step.alpha, floaty->GetAlpha());
    ASSERT_FALSE(g_layered.empty());
    EXPECT_EQ(m_floatyWindow, g_layered.back().window);
    EXPECT_EQ(step.alpha, g_layered.back().alpha) << "the window shows the opacity";
    EXPECT_EQ(static_cast<DWORD>(LWA_ALPHA), g_layered.back().flags);
  }
  EXPECT_EQ(nullptr, CDovoRibbonFloaty::GetCurrent());
}

TEST_F(RibbonFloatyTest, EnteredOnceItStaysUpToOneHundredSeventySixPixelsAndFadesInStepsOfTwentyTwo) {
  CDovoRibbonFloaty* floaty = Open();
  ASSERT_NE(nullptr, floaty);
  // The first tick, 10 pixels inside, counts as entering and gives 255. After that the steps are
  // 22 wide: 21 / 22 = 0 gives 200, 43 / 22 = 1 gives 100, 65 / 22 = 2 gives 50 and 66 / 22 = 3
  // gives 0. The limit is 176, eight steps, so 177 closes it.
  const FadeStep steps[] = {{-10, 255}, {21, 200}, {22, 100}, {43, 100}, {44, 50},
                            {65, 50},   {66, 0},   {176, 0},  {177, -1}};
  for (const FadeStep& step : steps) {
    SCOPED_TRACE(step.distance);
    const BOOL open = TickAt(*floaty, step.distance);
    ASSERT_EQ(step.alpha >= 0, open);
    if (open) {
      EXPECT_EQ(step.alpha, floaty->GetAlpha());
    }
  }
}

TEST_F(RibbonFloatyTest, ItStaysOpaqueWhileItsOwnPopupIsOpenAndUntilThePointerComesBack) {
  CDovoRibbonFloaty* floaty = Open();
  ASSERT_NE(nullptr, floaty);
  auto* colour = dynamic_cast<CDovoRibbonButton*>(Copy(*floaty, kColour));
  ASSERT_NE(nullptr, colour);
  // Entering first puts the floaty on the wide steps. Without that, 100 pixels would be beyond 44
  // and would close it, where the end of the test expects only 0.
  ASSERT_TRUE(TickAt(*floaty, -10));
  ASSERT_TRUE(colour->OnShowPopupMenu());
  ASSERT_NE(nullptr, colour->m_pPopupMenu);
  // 300 pixels is beyond even the wider limit of 176, so only the open popup can keep the floaty
  // up.
  EXPECT_TRUE(TickAt(*floaty, 300)) << "far away over the popup";
  EXPECT_EQ(255, floaty->GetAlpha());
  colour->ClosePopupMenu();
  wintest::pumpPendingMessages();
  ASSERT_EQ(nullptr, colour->m_pPopupMenu);
  EXPECT_TRUE(TickAt(*floaty, 100)) << "the popup just closed";
  EXPECT_EQ(255, floaty->GetAlpha());
  // This tick inside ends the hold left by the popup. The next one at 100 pixels counts again: 100
  // / 22 = 4 steps, so the opacity is 0.
  EXPECT_TRUE(TickAt(*floaty, -10));
  EXPECT_TRUE(TickAt(*floaty, 100)) << "back inside once, it fades again";
  EXPECT_EQ(0, floaty->GetAlpha());
}

TEST_F(RibbonFloatyTest, InContextMenuModeItFadesOnlyAfterAClick) {
  CDovoRibbonFloaty* floaty = Open(TRUE);
  ASSERT_NE(nullptr, floaty);
  EXPECT_TRUE(floaty->IsContextMenuMode());
  EXPECT_EQ(0u, Seams::s_timers.count(CDovoRibbonFloaty::kFadeTimerId));
  EXPECT_EQ(0, floaty->GetExStyle() & WS_EX_LAYERED) << "opaque beside its context menu";
  EXPECT_TRUE(TickAt(*floaty, 300)) << "no closing by distance";
  EXPECT_TRUE(g_layered.empty());

  CDovoBaseRibbonElement* bold = Copy(*floaty, kBold);
  ASSERT_NE(nullptr, bold);
  CDovoRibbonPanelMenuBar* bar = floaty->GetRibbonBar();
  const CPoint at = bold->GetRect().CenterPoint();
  CPoint onScreen = at;
  // The bar's messages take client coordinates while the faked cursor is in screen coordinates;
  // both must name the same point, or the button would see the pointer elsewhere.
  bar->ClientToScreen(&onScreen);
  Seams::s_cursor = onScreen;
  bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  wintest::pumpPendingMessages();
  ASSERT_TRUE(::IsWindow(m_floatyWindow)) << "a command leaves the floaty open";
  EXPECT_EQ(m_frame->m_commands, (std::vector<UINT>{kBold}));
  // The click ends context menu mode: only now do the timer and the layered style appear, both of
  // which were absent above.
  EXPECT_FALSE(floaty->IsContextMenuMode());
  EXPECT_EQ(static_cast<UINT>(100), Seams::s_timers[CDovoRibbonFloaty::kFadeTimerId]);
  EXPECT_NE(0, floaty->GetExStyle() & WS_EX_LAYERED);
  ASSERT_FALSE(g_layered.empty());
  EXPECT_EQ(255, g_layered.back().alpha) << "the pointer is over it";
  // The pointer leaves the button it lit up, and the floaty.
  Seams::s_cursor.x += 400;
  bar->SendMessage(WM_MOUSELEAVE);
  EXPECT_TRUE(TickAt(*floaty, 15));
  // At 15 pixels 100 is the value of the eleven-pixel steps; the steps of an entered floaty would
  // still give 200.
  EXPECT_EQ(100, floaty->GetAlpha()) << "it fades from here";
}

TEST_F(RibbonFloatyTest, ANewFloatyClosesTheCurrentOneAndItsNameIsRibbonMiniToolbar) {
  CDovoRibbonFloaty* first = Open();
  ASSERT_NE(nullptr, first);
  // Saved now because the second Open overwrites m_floatyWindow.
  const HWND firstWindow = m_floatyWindow;
  CDovoRibbonFloaty* second = Open();
  ASSERT_NE(nullptr, second);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(firstWindow));
  EXPECT_EQ(second, CDovoRibbonFloaty::GetCurrent());

  VARIANT self;
  self.vt = VT_I4;
  // CHILDID_SELF asks for the name of the floaty itself, not of one of its children. The returned
  // string belongs to the caller and is freed below.
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  ASSERT_EQ(S_OK, second->get_accName(self, &name));
  EXPECT_STREQ(L"RibbonMiniToolbar", name);
  ::SysFreeString(name);
}

TEST_F(RibbonFloatyTest, ItAppearsAtOnceWhileMenusSlideOpen) {
  CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationSlide;
  CDovoRibbonFloaty* floaty = Open();
  // The animation type is static, so it is put back before the assertion; a failure there would
  // otherwise leave sliding on for later tests.
  CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationNone;
  ASSERT_NE(nullptr, floaty);
  EXPECT_TRUE(floaty->m_bAnimationDone);
}

TEST_F(RibbonFloatyTest, TheRibbonFindsTheOpenFloatysElementsOnlyWhenAskedTo) {
  CDovoRibbonFloaty* floaty = Open();
  ASSERT_NE(nullptr, floaty);
  CDovoBaseRibbonElement* copy = Copy(*floaty, kItalic);
  ASSERT_NE(nullptr, copy);
  // The list starts with an entry so that an empty result proves the call clears it, not merely
  // that it added nothing.
  std::vector<CDovoBaseRibbonElement*> found{copy};
  m_ribbon.GetElementsByID(kItalic, found);
  EXPECT_TRUE(found.empty()) << "the list starts empty and leaves the floaty out";
  m_ribbon.GetElementsByID(kItalic, found, TRUE);
  EXPECT_EQ(std::vector<CDovoBaseRibbonElement*>{copy}, found);
  floaty->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
  m_ribbon.GetElementsByID(kItalic, found, TRUE);
  EXPECT_TRUE(found.empty()) << "a closed floaty has no elements";
}

TEST_F(RibbonFloatyTest, AGalleryCheckingAnIconChecksItOnTheFloatysCopyToo) {
  constexpr UINT kStyles = 0x9306;
  CDovoRibbonPaletteButton gallery(kStyles, L"Styles", -1, -1, CSize(16, 16), 4);
  gallery.EnableCheckBoxes();
  gallery.SetParentRibbonBar(&m_ribbon);
  auto* floaty = new CDovoRibbonFloaty;
  // The gallery is a local, and the floaty works on a copy of it; the copy is looked up by the
  // shared command.
  ASSERT_TRUE(floaty->Show(&m_ribbon, {&gallery}, CPoint(200, 200)));
  auto* copy = dynamic_cast<CDovoRibbonPaletteButton*>(Copy(*floaty, kStyles));
  ASSERT_NE(nullptr, copy);
  gallery.SetIconChecked(2, TRUE);
  // Icons are matched by GetIndex and not by place in the list, since the list holds other
  // elements too. An index without an icon reads as unchecked.
  const auto checked = [](const CDovoRibbonPaletteButton& button, int index) {
    for (CDovoBaseRibbonElement* element : button.GetIcons()) {
      auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
      if (icon != nullptr && icon->GetIndex() == index) return icon->IsCheckBoxChecked();
    }
    return FALSE;
  };
  EXPECT_TRUE(checked(*copy, 2));
  EXPECT_FALSE(checked(*copy, 1));
  floaty->SendMessage(WM_CLOSE);
}

// A tick the user puts in an icon's check box, by click or by Space, shows
// on every gallery with the command.
TEST_F(RibbonFloatyTest, AnIconTickedByTheUserIsTickedOnTheFloatysCopyToo) {
  constexpr UINT kStyles = 0x9307;
  for (const BOOL byKey : {FALSE, TRUE}) {
    SCOPED_TRACE(byKey ? "Space" : "click");
    CDovoRibbonPaletteButton gallery(kStyles, L"Styles", -1, -1, CSize(32, 32), 4);
    gallery.EnableCheckBoxes();
    gallery.SetParentRibbonBar(&m_ribbon);
    {
      CClientDC dc(&m_ribbon);
      gallery.GetSize(&dc);
      // Room for four cells of 40 pixels plus the side buttons, and one row of 40 plus 8. Icon 2
      // is thus in view and has a check box to hit, as asserted below.
      gallery.SetRect(CRect(0, 0, 4 * 40 + gallery.GetDropDownImageWidth() + 6, 48));
      gallery.OnAfterChangeRect(&dc);
    }
    auto* floaty = new CDovoRibbonFloaty;
    ASSERT_TRUE(floaty->Show(&m_ribbon, {&gallery}, CPoint(200, 200)));
    auto* copy = dynamic_cast<CDovoRibbonPaletteButton*>(Copy(*floaty, kStyles));
    ASSERT_NE(nullptr, copy);
    const auto icon = [](const CDovoRibbonPaletteButton& button, int index) -> CDovoRibbonPaletteIcon* {
      for (CDovoBaseRibbonElement* element : button.GetIcons()) {
        auto* found = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
        if (found != nullptr && found->GetIndex() == index) return found;
      }
      return nullptr;
    };
    CDovoRibbonPaletteIcon* ticked = icon(gallery, 2);
    ASSERT_NE(nullptr, ticked);
    ASSERT_FALSE(ticked->GetCheckRect().IsRectEmpty());
    if (byKey) {
      EXPECT_TRUE(ticked->OnProcessKey(VK_SPACE));
    } else {
      // The click has to land inside the check box rectangle; the centre avoids its edges.
      ticked->OnClick(ticked->GetCheckRect().CenterPoint());
    }
    EXPECT_TRUE(ticked->IsCheckBoxChecked());
    ASSERT_NE(nullptr, icon(*copy, 2));
    EXPECT_TRUE(icon(*copy, 2)->IsCheckBoxChecked());
    EXPECT_FALSE(icon(*copy, 1)->IsCheckBoxChecked());
    // Each round ends with its floaty closed and the messages pumped, so the second round does not
    // meet the copy of the first.
    floaty->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }
}

TEST_F(RibbonFloatyTest, TheBackstageViewClosesTheFloaty) {
  ASSERT_NE(nullptr, Open());
  m_ribbon.SetBackstageViewActive(TRUE);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(m_floatyWindow));
  EXPECT_EQ(nullptr, CDovoRibbonFloaty::GetCurrent());
  // The ribbon is taken out of the backstage view again before TearDown destroys its window.
  m_ribbon.SetBackstageViewActive(FALSE);
}

}  // namespace

/*
 * Checks what the progress bar hands to the look that draws it, and that its printed and on-screen
 * output agree. The tests create the bar through the fixture, send it messages and compare the
 * text kept by the recording look with the expected text; some also read pixels back from a memory
 * canvas. The look gathers calls until it is cleared, so a test clears it, directly or through
 * Printed(), before it counts or reads them. The drawing-on-glass flag is static, so the test that
 * changes it also resets it.
 */
#include <climits>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/tests/ProgressCtrlTest.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// One bar setup and the text the look should record for it: range, position, the bar's client
// rectangle, then the rectangle of the done part. For the vertical quarter, 200 * 25 / 100 = 50
// pixels are done, so the chunk starts at 200 - 50 = 150.
struct RangeCase {
  const char* name;
  DWORD style;
  CSize size;
  int rangeMin;
  int rangeMax;
  int pos;
  const char* drawn;
};

// The done part is pos - min of max - min of the length, from the left or up
// from the bottom.
const RangeCase kRangeCases[] = {
    {"quarter", 0, CSize(200, 20), 0, 100, 25, "range=0..100 pos=25 0,0,200,20 chunk=0,0,50,20"},
    {"offset range", 0, CSize(200, 20), 10, 30, 20, "range=10..30 pos=20 0,0,200,20 chunk=0,0,100,20"},
    {"negative range", 0, CSize(200, 20), -50, 50, 0, "range=-50..50 pos=0 0,0,200,20 chunk=0,0,100,20"},
    {"at the start", 0, CSize(200, 20), 0, 100, 0, "range=0..100 pos=0 0,0,200,20 chunk=0,0,0,20"},
    {"full", 0, CSize(200, 20), 0, 100, 100, "range=0..100 pos=100 0,0,200,20 chunk=0,0,200,20"},
    {"vertical quarter", PBS_VERTICAL, CSize(20, 200), 0, 100, 25, "range=0..100 pos=25 0,0,20,200 chunk=0,150,20,200"},
    {"vertical full", PBS_VERTICAL, CSize(20, 200), 0, 8, 8, "range=0..8 pos=8 0,0,20,200 chunk=0,0,20,200"},
    // 200 * (2^30 - 1) overflows an int; the done part is just under half.
    {"whole int range", 0, CSize(200, 20), 0, INT_MAX, INT_MAX / 2,
     "range=0..2147483647 pos=1073741823 0,0,200,20 chunk=0,0,99,20"},
};

TEST_F(ProgressCtrlTest, PrintsRangePositionAndDonePartThroughTheLook) {
  for (const RangeCase& c : kRangeCases) {
    SCOPED_TRACE(c.name);
    Create(c.style, c.size);
    // The range goes in before the position because the system control limits a position to the
    // range in force. Set the other way round, 1073741823 would be cut to the top of the default
    // range, 100.
    m_bar.SetRange32(c.rangeMin, c.rangeMax);
    m_bar.SetPos(c.pos);
    EXPECT_EQ(c.drawn, Printed());
    // The parent's background goes under the bar first.
    ASSERT_EQ(2u, m_look->calls().size());
    // The assertion above stops the test unless there are two calls, so index 0 exists here.
    // Printed() cleared the look first, so both calls belong to this one print.
    EXPECT_EQ("OnFillParentBarBackground", m_look->calls()[0].operation);
    EXPECT_EQ(wintest::RecordingLook::describe(&m_bar), m_look->calls()[0].arguments);
    // The next pass calls Create on the same m_bar, which must not hold a window by then.
    m_bar.DestroyWindow();
  }
}

TEST_F(ProgressCtrlTest, PrintWithoutTheClientFlagDrawsNothing) {
  Create(0);
  m_bar.SetPos(40);
  wintest::MemoryCanvas canvas(SIZE{200, 20});
  // Drops what SetPos may have made the look record, so the calls seen below come from the message
  // alone.
  m_look->clear();
  EXPECT_EQ(0,
            m_bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_NONCLIENT | PRF_ERASEBKGND));
  EXPECT_TRUE(m_look->calls().empty());
  // The canvas starts out black, so 200 * 20 = 4000 black pixels mean that nothing was drawn on
  // it.
  EXPECT_EQ(200 * 20, canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 200, 20}));

  // The same message with PRF_CLIENT does draw, which shows that the missing flag, not the canvas
  // or the bar, kept the first one empty.
  EXPECT_EQ(0, m_bar.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT));
  EXPECT_EQ(1, m_look->count("OnDrawRibbonProgressBar"));
  EXPECT_LT(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 200, 20}), 200 * 20);
}

TEST_F(ProgressCtrlTest, EraseAnswersTrueAndLeavesTheDcAlone) {
  Create(0);
  wintest::MemoryCanvas canvas(SIZE{200, 20});
  // TRUE tells the system that the background is dealt with. The bar paints its background
  // together with the rest, so erasing separately would only add flicker.
  EXPECT_EQ(TRUE, m_bar.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc())));
  EXPECT_EQ(200 * 20, canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 200, 20}));
}

struct BorderCase {
  DWORD style;
  // The system control takes room for a border.
  bool systemBorder;
};

// The library's bar gives the look the whole window.
TEST_F(ProgressCtrlTest, HasNoSystemBorderWhateverTheStyle) {
  const BorderCase kCases[] = {{0, false}, {WS_BORDER, true}, {WS_DLGFRAME, true}, {WS_BORDER | PBS_VERTICAL, true}};
  for (const BorderCase& c : kCases) {
    const DWORD style = c.style;
    SCOPED_TRACE(style);
    Create(style, CSize(120, 30));
    // A plain system control with the same style and size serves as the comparison: it shows that
    // the style really costs client space there.
    CProgressCtrl plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | style, CRect(0, 100, 120, 130), CWnd::FromHandle(m_parent->handle()), 101));
    CRect plainClient;
    plain.GetClientRect(plainClient);
    EXPECT_EQ(c.systemBorder, CSize(120, 30) != plainClient.Size());
    plain.DestroyWindow();

    CRect client;
    m_bar.GetClientRect(client);
    EXPECT_EQ("0,0,120,30", wintest::RecordingLook::describe(client));
    // With wParam FALSE the message passes one rectangle to be shrunk in place to the client area.
    // Getting it back unchanged means the bar reserves no frame.
    CRect calculated(5, 6, 125, 36);
    m_bar.SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calculated));
    EXPECT_EQ("5,6,125,36", wintest::RecordingLook::describe(calculated));
    // The spaces on both sides tie the match to the whole client rectangle field between the
    // position and the chunk.
    EXPECT_NE(std::string::npos, Printed().find(" 0,0,120,30 "));
    m_bar.DestroyWindow();
  }
}

// A dialog makes the system's bar its own after creation, then tells it the
// look draws it; from then on the look has the whole window too.
TEST_F(ProgressCtrlTest, ReskinnedBarDropsTheSystemBorder) {
  // Create is called for its parent window; its bar is destroyed at once so that m_bar is free to
  // take over the system's window.
  Create(0);
  m_bar.DestroyWindow();
  const HWND system = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 120, 30,
                                        m_parent->handle(), nullptr, nullptr, nullptr);
  ASSERT_NE(nullptr, system);
  ASSERT_TRUE(m_bar.SubclassWindow(system));
  m_bar.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  CRect client;
  m_bar.GetClientRect(client);
  EXPECT_EQ("0,0,120,30", wintest::RecordingLook::describe(client));
}

// On screen, the bar paints what it prints: the look's frame and the done
// part in the selection colour.
TEST_F(ProgressCtrlTest, PaintsOnScreenAsItPrints) {
  // The parent must be visible here, since the test reads what the bar painted on screen.
  Create(0, CSize(200, 20), true);
  m_bar.SetPos(50);
  m_look->clear();
  // RDW_UPDATENOW paints before the call returns, so the look's record can be read on the next
  // line.
  m_bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ("range=0..100 pos=50 0,0,200,20 chunk=0,0,100,20", m_look->lastArguments("OnDrawRibbonProgressBar"));

  const wintest::MemoryCanvas screen = wintest::captureClient(m_bar.GetSafeHwnd());
  const COLORREF selection = dovoGlobalData.m_colorSelection;
  // Position 50 of 100 fills x from 0 to 99 of 200, so x = 50 lies in the done part and x = 150
  // beyond it.
  EXPECT_EQ(selection, screen.pixel(50, 10));
  EXPECT_NE(selection, screen.pixel(150, 10));
  const wintest::MemoryCanvas printed = wintest::renderClient(m_bar.GetSafeHwnd());
  for (int x = 0; x < 200; x += 7) EXPECT_EQ(printed.pixel(x, 10), screen.pixel(x, 10)) << x;
}

// `before` is the static drawing flag as the print finds it, `onGlass` the bar's own setting. The
// print must follow the second and leave the first as it was.
struct GlassCase {
  BOOL before;
  BOOL onGlass;
};

TEST_F(ProgressCtrlTest, DrawsWithItsGlassFlagAndPutsTheOldOneBack) {
  const GlassCase kCases[] = {{FALSE, TRUE}, {TRUE, TRUE}, {FALSE, FALSE}, {TRUE, FALSE}};
  Create(0);
  for (const GlassCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "before " << c.before << ", on glass " << c.onGlass);
    EXPECT_EQ(0, m_bar.SendMessage(DOVO_WM_ONSETCONTROLAERO, c.onGlass));
    EXPECT_EQ(c.onGlass, m_bar.IsOnGlass());
    CDovoToolBarImages::SetDrawingOnGlass(c.before);
    const std::string drawn = Printed();
    EXPECT_EQ(c.before, CDovoToolBarImages::IsDrawingOnGlass());
    // Resets the static flag at once, so the next case and later tests do not inherit it.
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    // The look ends its text with " glass", six characters, when drawing on glass. The size check
    // comes first because substr with a wrapped-around start would throw.
    EXPECT_EQ(c.onGlass != FALSE, drawn.size() > 6 && drawn.substr(drawn.size() - 6) == " glass") << drawn;
  }
}

TEST_F(ProgressCtrlTest, LookDrawingModeIsKeptAndPaintsTheSame) {
  Create(0);
  m_bar.SetPos(30);
  const std::string plain = Printed();
  for (BOOL mode : {TRUE, FALSE}) {
    EXPECT_EQ(0, m_bar.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, mode));
    EXPECT_EQ(mode, m_bar.IsVisualManagerStyle());
    // Turning the mode on and off must leave the recorded drawing identical to the one taken
    // before either message.
    EXPECT_EQ(plain, Printed());
  }
}

}  // namespace

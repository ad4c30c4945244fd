/*
 * Checks how the spin control turns mouse, enable and mode messages into the state bits and
 * rectangle it hands to the look. Create builds the control on a host window, Mouse and
 * SendMessage drive it without a real pointer, and Printed renders it and returns the request that
 * the look recorded. Create has to run before the other helpers, since they use the control's
 * window. Tests that loop over cases destroy the windows at the end of each round, because the
 * same CWnd members are created again in the next.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/controls/tests/SmallControlLook.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

class SpinButtonCtrlTest : public ::testing::Test {
 protected:
  // The windows go before the look, so that no late paint can reach a deleted look. Wrappers that
  // CWnd::FromHandle made for the host are temporary and are dropped last.
  void TearDown() override {
    if (m_spin.GetSafeHwnd() != nullptr) m_spin.DestroyWindow();
    if (m_buddy.GetSafeHwnd() != nullptr) m_buddy.DestroyWindow();
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  void Create(DWORD style, bool buddy, CRect rect = CRect(120, 10, 140, 50)) {
    CWnd* parent = CWnd::FromHandle(m_host.handle());
    if (buddy) {
      ASSERT_TRUE(m_buddy.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"5", WS_CHILD | WS_VISIBLE, CRect(10, 10, 120, 34),
                                   parent, 200));
    }
    ASSERT_TRUE(m_spin.Create(WS_CHILD | WS_VISIBLE | style, rect, parent, 201));
    // With an alignment style, setting the buddy moves the spin to the buddy's edge, so tests read
    // the client size back instead of relying on rect.
    if (buddy) m_spin.SetBuddy(&m_buddy);
    m_spin.SetRange32(0, 10);
    // The middle of the range leaves room for a step either way, to 6 or to 4.
    m_spin.SetPos32(5);
  }

  // The last spin drawing when the control prints its client area.
  SmallControlCall Printed() {
    // Entries from painting before this point would spoil the count of exactly one request below.
    m_look->Clear();
    wintest::renderClient(m_spin.GetSafeHwnd());
    const auto calls = m_look->Calls("OnDrawSpinButtons");
    EXPECT_EQ(1u, calls.size());
    // With no request recorded the expectation above has already failed; the blank call only
    // avoids calling back on an empty vector.
    return calls.empty() ? SmallControlCall{} : calls.back();
  }

  // Sent rather than posted, so the control has handled the message on return. The point is in
  // client coordinates and may be negative: -20 survives as a signed 16-bit half of the LPARAM.
  void Mouse(UINT message, CPoint point, WPARAM keys) {
    m_spin.SendMessage(message, keys, MAKELPARAM(point.x, point.y));
  }

  CRect Client() const {
    CRect rect;
    m_spin.GetClientRect(rect);
    return rect;
  }

  // Members are destroyed in reverse order, so the host window outlives the look and both child
  // wrappers.
  wintest::TestWindow m_host{SIZE{300, 200}};
  std::unique_ptr<SmallControlLook> m_look = std::make_unique<SmallControlLook>();
  CWnd m_buddy;
  CDovoSpinButtonCtrl m_spin;
};

struct BorderCase {
  const char* name;
  DWORD style;
  bool buddy;
  BOOL lookStyle;
  BOOL onGlass;
  bool border;
};

// Only a spin beside its buddy, in the look's style or on glass, shares a
// frame with it; its halves are then drawn one pixel inside.
const BorderCase kBorderCases[] = {
    {"no buddy", UDS_ALIGNRIGHT, false, TRUE, FALSE, false},
    {"buddy at the right", UDS_ALIGNRIGHT, true, TRUE, FALSE, true},
    {"buddy at the left", UDS_ALIGNLEFT, true, TRUE, FALSE, true},
    {"buddy, not aligned", 0, true, TRUE, FALSE, false},
    {"buddy, platform style", UDS_ALIGNRIGHT, true, FALSE, FALSE, false},
    {"buddy on glass", UDS_ALIGNRIGHT, true, FALSE, TRUE, true},
};

// Both modes are set by message after creation, then one print gives the border request, if there
// is one, and the rectangle of the halves.
TEST_F(SpinButtonCtrlTest, BorderOnlyBesideABuddyAndHalvesOnePixelInside) {
  for (const BorderCase& c : kBorderCases) {
    SCOPED_TRACE(c.name);
    Create(c.style, c.buddy);
    m_spin.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, c.lookStyle);
    m_spin.SendMessage(DOVO_WM_ONSETCONTROLAERO, c.onGlass);
    const SmallControlCall drawn = Printed();
    CRect inside = Client();
    if (c.border) {
      const std::string glass = c.onGlass ? " glass" : "";
      EXPECT_EQ(wintest::RecordingLook::describe(&m_spin) + " " + wintest::RecordingLook::describe(Client()) + glass,
                m_look->lastArguments("OnDrawControlBorder"));
      // A framed client of 20 by 40 leaves 1,1 to 19,39 for the halves.
      inside.DeflateRect(1, 1);
    } else {
      EXPECT_EQ(0, m_look->count("OnDrawControlBorder"));
    }
    EXPECT_EQ(inside, drawn.rect);
    m_spin.DestroyWindow();
    if (m_buddy.GetSafeHwnd() != nullptr) m_buddy.DestroyWindow();
  }
}

// Follows the bits through a whole press: hot, hot and pressed, pressed alone after the pointer
// leaves, and nothing after a release outside. The exact comparisons also show that no other bit
// is set.
TEST_F(SpinButtonCtrlTest, LeavingWhileHeldClearsTheHotLookButKeepsThePressedOne) {
  Create(0, false);
  const CPoint top(5, 5);
  Mouse(WM_MOUSEMOVE, top, 0);
  EXPECT_EQ(CDovoSpinButtonCtrl::kUpHot, Printed().state);
  Mouse(WM_LBUTTONDOWN, top, MK_LBUTTON);
  EXPECT_EQ(CDovoSpinButtonCtrl::kUpHot | CDovoSpinButtonCtrl::kUpPressed, Printed().state);
  m_spin.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(CDovoSpinButtonCtrl::kUpPressed, Printed().state);
  Mouse(WM_LBUTTONUP, CPoint(-20, -20), 0);
  EXPECT_EQ(0, Printed().state);
}

TEST_F(SpinButtonCtrlTest, DisabledSpinPassesOnlyTheDisabledBitOnceThePointerLeft) {
  Create(0, false);
  Mouse(WM_MOUSEMOVE, CPoint(5, Client().bottom - 3), 0);
  EXPECT_EQ(CDovoSpinButtonCtrl::kDownHot, Printed().state);
  m_spin.EnableWindow(FALSE);
  // A window disabled under the pointer still has its hot bit to lose, so the leave message is
  // sent by hand before the state is compared.
  m_spin.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(CDovoSpinButtonCtrl::kDisabled, Printed().state);
}

// The state is compared while the button is held, the position after its release; positions count
// from the 5 that Create sets.
struct HalfCase {
  const char* name;
  DWORD style;
  // Where the button goes down, as a fraction of the client size.
  double x, y;
  int pressed;
  int position;
};

// The first half steps up: the top one, or the right one of a horizontal spin.
const HalfCase kHalfCases[] = {
    {"vertical top", 0, 0.5, 0.2, CDovoSpinButtonCtrl::kUpPressed, 6},
    {"vertical bottom", 0, 0.5, 0.8, CDovoSpinButtonCtrl::kDownPressed, 4},
    {"horizontal right", UDS_HORZ, 0.8, 0.5, CDovoSpinButtonCtrl::kUpPressed, 6},
    {"horizontal left", UDS_HORZ, 0.2, 0.5, CDovoSpinButtonCtrl::kDownPressed, 4},
};

TEST_F(SpinButtonCtrlTest, FirstHalfIsTheIncrementingOne) {
  for (const HalfCase& c : kHalfCases) {
    SCOPED_TRACE(c.name);
    // A horizontal spin gets a wide rectangle, 40 by 20, so that its halves lie side by side with
    // enough room for the fractions.
    Create(c.style, false, (c.style & UDS_HORZ) != 0 ? CRect(120, 10, 160, 30) : CRect(120, 10, 140, 50));
    const CRect client = Client();
    // For the right half, 40 * 0.8 = 32 lies beyond the middle at 20; for the left one, 40 * 0.2 =
    // 8 lies before it.
    const CPoint point(static_cast<int>(client.Width() * c.x), static_cast<int>(client.Height() * c.y));
    Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
    const SmallControlCall drawn = Printed();
    EXPECT_EQ(c.pressed, drawn.state);
    EXPECT_EQ((c.style & UDS_HORZ) != 0, drawn.horizontal != FALSE);
    Mouse(WM_LBUTTONUP, point, 0);
    EXPECT_EQ(c.position, m_spin.GetPos32());
    m_spin.DestroyWindow();
  }
}

TEST_F(SpinButtonCtrlTest, CancelModeClearsPressedAndHot) {
  Create(0, false);
  Mouse(WM_MOUSEMOVE, CPoint(5, 5), 0);
  Mouse(WM_LBUTTONDOWN, CPoint(5, 5), MK_LBUTTON);
  // The system sends this when a mouse operation must be abandoned, so no button release follows
  // to clear the bits.
  m_spin.SendMessage(WM_CANCELMODE);
  EXPECT_EQ(0, Printed().state);
}

TEST_F(SpinButtonCtrlTest, DraggingWithTheButtonDownMovesThePress) {
  Create(0, false);
  Mouse(WM_LBUTTONDOWN, CPoint(5, 5), MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, CPoint(5, Client().bottom - 3), MK_LBUTTON);
  // The exact comparison shows that the up half has lost its press as the down half gained one.
  EXPECT_EQ(CDovoSpinButtonCtrl::kDownPressed | CDovoSpinButtonCtrl::kDownHot, Printed().state);
  Mouse(WM_LBUTTONUP, CPoint(5, Client().bottom - 3), 0);
}

TEST_F(SpinButtonCtrlTest, PrintsOnlyTheClientAreaAndNeverErases) {
  Create(0, false);
  wintest::MemoryCanvas canvas(SIZE{20, 40});
  m_look->Clear();
  // Without PRF_CLIENT in the flags the control has nothing to draw, so the look must not be
  // asked.
  EXPECT_EQ(0, m_spin.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_NONCLIENT));
  EXPECT_TRUE(m_look->Calls("OnDrawSpinButtons").empty());
  // TRUE tells the system that erasing is done, yet all 800 canvas pixels must still be black: the
  // background is left alone, which avoids flicker.
  EXPECT_EQ(TRUE, m_spin.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc())));
  EXPECT_EQ(20 * 40, canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, 20, 40}));
}

TEST_F(SpinButtonCtrlTest, RendersBesideItsBuddy) {
  Create(UDS_ALIGNRIGHT, true);
  m_spin.SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  Mouse(WM_MOUSEMOVE, CPoint(5, 5), 0);
  const wintest::MemoryCanvas canvas = wintest::captureWindow(m_host.handle());
  ASSERT_TRUE(canvas.valid());
  // Nothing compares this picture; it is written out for a person to look at.
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/spin-with-buddy.png");
}

}  // namespace

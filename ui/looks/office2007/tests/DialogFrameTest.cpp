/*
 * Gives the look skins whose frames are plain colours and reads pixels at a window's edge and just
 * inside it, so that a colour tells which skin and which frame was drawn. ProbeFrame shows a real
 * window of a given class, active and then inactive, and ExpectProbes compares the pixels with the
 * table entry of the case. The last test calls DrawNcCaption directly on a memory canvas instead,
 * and names the window being painted through m_pDrawingNcWnd.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/GdiColour.h"
#include "ui/looks/office2007/tests/LookFramedWindow.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/StackedSkin.h"

namespace {

using DialogFrameTest = RealStyleFixture;

// As an expected colour this means that the pixel is not checked.
constexpr COLORREF kAny = CLR_NONE;
// In each pair the active frame comes first and the inactive one second, the same order as in the
// arrays of Probes.
constexpr COLORREF kMain[] = {RGB(200, 0, 0), RGB(100, 0, 0)};
constexpr COLORREF kMDIChild[] = {RGB(0, 200, 0), RGB(0, 100, 0)};
constexpr COLORREF kDialog[] = {RGB(0, 0, 200), RGB(0, 0, 100)};
// Three pairs of active and inactive frames. The tests expect entries 2 and 3 on ordinary windows
// and 4 and 5 on dialogs; the first pair is expected nowhere, so its colours would show a wrong
// choice of frame.
constexpr COLORREF kAppCaption[] = {RGB(10, 10, 10),  RGB(20, 20, 20),  RGB(200, 200, 0),
                                    RGB(100, 100, 0), RGB(200, 0, 200), RGB(100, 0, 100)};

// What a shown window's frame holds at two probes, active then inactive.
struct Probes {
  COLORREF at[2];
  COLORREF inside[2];
};

// The window class is a template parameter because the look chooses the skin by the kind of
// window. The probe points are passed as functions of the size, which is known only once the
// window exists.
template <typename Wnd>
Probes ProbeFrame(CDovoVisualManager2007& look, DWORD style, CPoint (*at)(CSize), CPoint (*inside)(CSize)) {
  LookFramedWindow<Wnd> window(look, style | WS_VISIBLE);
  const CSize size = window.size();
  Probes probes = {};
  for (const BOOL active : {TRUE, FALSE}) {
    window.Activate(active);
    // A window DC covers the frame as well as the client area, with (0, 0) at the window's top
    // left corner.
    CWindowDC dc(&window.wnd());
    probes.at[active ? 0 : 1] = dc.GetPixel(at(size));
    probes.inside[active ? 0 : 1] = dc.GetPixel(inside(size));
  }
  return probes;
}

// The probes sit halfway along an edge, clear of the corners, where two borders meet.
CPoint LeftBorder(CSize size) { return CPoint(0, size.cy / 2); }
CPoint InsideLeftBorder(CSize size) { return CPoint(1, size.cy / 2); }
CPoint TopBorder(CSize size) { return CPoint(size.cx / 2, 0); }
CPoint InsideTopBorder(CSize size) { return CPoint(size.cx / 2, 1); }

// Taking the arrays by reference lets the compiler check that both have exactly two entries.
void ExpectProbes(const Probes& probes, const COLORREF (&at)[2], const COLORREF (&inside)[2]) {
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame == 0 ? "active" : "inactive");
    EXPECT_EQ(at[frame], probes.at[frame]);
    if (inside[frame] != kAny) {
      EXPECT_EQ(inside[frame], probes.inside[frame]);
    }
  }
}

TEST_F(DialogFrameTest, BorderSkinFollowsTheWindowKind) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  MakeStackedSkin(look->m_ctrlMainBorder, {kMain[0], kMain[1]});
  MakeStackedSkin(look->m_ctrlMDIChildBorder, {kMDIChild[0], kMDIChild[1]});
  // Read from the brush and not written down as a number, since the colour comes from the loaded
  // style.
  const COLORREF back = BrushColour(look->GetDlgBackBrush(nullptr));
  const COLORREF backInside[2] = {back, back};
  const COLORREF anyInside[2] = {kAny, kAny};
  struct Case {
    const char* name;
    bool dialogSkin;
    Probes (*probe)(CDovoVisualManager2007&, DWORD, CPoint (*)(CSize), CPoint (*)(CSize));
    const COLORREF (&border)[2];
    const COLORREF (&inside)[2];
  };
  // A dialog without a skin of its own borrows the MDI child's frame around its own back.
  const Case cases[] = {
      {"frame", true, &ProbeFrame<CFrameWnd>, kMain, anyInside},
      {"MDI child", true, &ProbeFrame<CMDIChildWnd>, kMDIChild, anyInside},
      {"dialog with a dialog skin", true, &ProbeFrame<CDovoDialog>, kDialog, anyInside},
      {"property sheet with a dialog skin", true, &ProbeFrame<CDovoPropertySheet>, kDialog, anyInside},
      {"dialog without a dialog skin", false, &ProbeFrame<CDovoDialog>, kMDIChild, backInside},
      {"property sheet without a dialog skin", false, &ProbeFrame<CDovoPropertySheet>, kMDIChild, backInside},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.dialogSkin) {
      MakeStackedSkin(look->m_ctrlDialogBorder, {kDialog[0], kDialog[1]});
    } else {
      // Removes the skin that the earlier cases made, so that the look has to fall back on the MDI
      // child's border.
      look->m_ctrlDialogBorder.CleanUp();
    }
    ExpectProbes(test.probe(*look, WS_OVERLAPPEDWINDOW, &LeftBorder, &InsideLeftBorder), test.border, test.inside);
  }
}

// WS_POPUP with WS_THICKFRAME gives a sizing border without a caption bar, and the top edge then
// comes from m_ctrlMainBorderAppCaption. In a skin of six frames dialogs have a pair of their own,
// 4 and 5. With four frames that pair is missing, and a dialog takes frames 2 and 3 like any other
// window.
TEST_F(DialogFrameTest, TopBorderWithoutCaptionBarTakesTheStripFrames) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  const COLORREF back = BrushColour(look->GetDlgBackBrush(nullptr));
  const COLORREF backInside[2] = {back, back};
  const COLORREF windowStrip[2] = {kAppCaption[2], kAppCaption[3]};
  const COLORREF dialogStrip[2] = {kAppCaption[4], kAppCaption[5]};
  struct Case {
    const char* name;
    int frames;
    Probes (*probe)(CDovoVisualManager2007&, DWORD, CPoint (*)(CSize), CPoint (*)(CSize));
    const COLORREF (&top)[2];
    const COLORREF (&inside)[2];
  };
  // A dialog strip is a one-pixel frame round the dialog's back; other strips are drawn whole.
  const Case cases[] = {
      {"frame", 6, &ProbeFrame<CFrameWnd>, windowStrip, windowStrip},
      {"dialog", 6, &ProbeFrame<CDovoDialog>, dialogStrip, backInside},
      {"property sheet", 6, &ProbeFrame<CDovoPropertySheet>, dialogStrip, backInside},
      {"dialog, skin of four frames", 4, &ProbeFrame<CDovoDialog>, windowStrip, windowStrip},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.frames == 6) {
      MakeStackedSkin(look->m_ctrlMainBorderAppCaption,
                      {kAppCaption[0], kAppCaption[1], kAppCaption[2], kAppCaption[3], kAppCaption[4], kAppCaption[5]});
    } else {
      MakeStackedSkin(look->m_ctrlMainBorderAppCaption,
                      {kAppCaption[0], kAppCaption[1], kAppCaption[2], kAppCaption[3]});
    }
    ExpectProbes(test.probe(*look, WS_POPUP | WS_THICKFRAME, &TopBorder, &InsideTopBorder), test.top, test.inside);
  }
}

TEST_F(DialogFrameTest, DialogStripIsDrawnOnlyForTheDialogBeingPaintedAndKeepsTheDc) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  MakeStackedSkin(look->m_ctrlMainBorderAppCaption,
                  {kAppCaption[0], kAppCaption[1], kAppCaption[2], kAppCaption[3], kAppCaption[4], kAppCaption[5]});
  const COLORREF back = BrushColour(look->GetDlgBackBrush(nullptr));
  constexpr DWORD kStyle = WS_POPUP | WS_THICKFRAME;
  // As wide as the test window and as high as the system's border for this style.
  const CRect strip(0, 0, 120, CDovoGlobalUtils::GetSystemBordersByStyle(kStyle).cy);
  wintest::TestWindow window(SIZE{120, 80}, {}, kStyle);
  CDovoDialog dialog;
  struct Case {
    const char* name;
    bool attached;
    COLORREF top;
    COLORREF inside;
  };
  // A dialog object without a window is painted as any other window.
  const Case cases[] = {{"dialog window", true, kAppCaption[4], back},
                        {"dialog without window", false, kAppCaption[2], kAppCaption[2]}};
  const CObList noButtons;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Both cases use the same dialog object, so only the attached window handle makes the
    // difference.
    if (test.attached) dialog.Attach(window.handle());
    // The look chooses the strip by the window named here, so this has to be set before
    // DrawNcCaption. It is cleared afterwards so that the look does not keep a pointer to a local
    // object.
    look->m_pDrawingNcWnd = &dialog;
    bool kept = false;
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(strip.Size(), [&](HDC hdc) {
      CDC* dc = CDC::FromHandle(hdc);
      const DcSnapshot before(*dc);
      look->DrawNcCaption(dc, strip, kStyle, 0, L"", L"", nullptr, FALSE, TRUE, FALSE, noButtons);
      kept = DcSnapshot(*dc) == before;
    });
    look->m_pDrawingNcWnd = nullptr;
    // Without this the dialog's destructor would destroy a window that it did not create, and the
    // next case would still see a dialog with a window.
    if (test.attached) dialog.Detach();
    EXPECT_TRUE(kept);
    EXPECT_EQ(test.top, canvas.pixel(strip.Width() / 2, 0));
    EXPECT_EQ(test.inside, canvas.pixel(strip.Width() / 2, 1));
  }
  // The strip's one-pixel margins were only lent to the skin.
  EXPECT_EQ(CRect(1, 1, 1, 1), look->m_ctrlMainBorderAppCaption.GetParams().m_rectCorners);
  EXPECT_EQ(CRect(1, 1, 1, 1), look->m_ctrlMainBorderAppCaption.GetParams().m_rectSides);
}

}  // namespace

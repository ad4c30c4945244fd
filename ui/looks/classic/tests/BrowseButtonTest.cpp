/*
 * Checks the browse button of an edit box and the brush behind an edit. The button is painted on a
 * canvas, in the ordinary form and on glass, and probed at its edges, its middle and just outside.
 * The brush tests compare addresses, not colours, so the look has to return the very brush object
 * expected. They use real edits inside a real parent window, since the read-only style, the
 * enabled state and the parent all belong to the window.
 */
#include <gtest/gtest.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using BrowseButtonTest = ClassicLookTest;

class GlassEdit : public CDovoEdit {
 public:
  GlassEdit() { m_bOnGlass = TRUE; }
};

// A colour the caller has already chosen; the button drawing takes it by reference and must hand
// it back unchanged.
constexpr COLORREF kCallerText = RGB(0, 0, 77);

TEST_F(BrowseButtonTest, PressedIsSunkenOthersRaisedAndTheFrameReachesPastThreeSides) {
  struct Case {
    int state;
    int topLeftEdge;
    int bottomRightEdge;
  };
  const Case cases[] = {
      {0, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
      {1, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
      {2, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    COLORREF text = kCallerText;
    EXPECT_TRUE(m_look->OnDrawBrowseButton(canvas.DC(), CRect(10, 10, 20, 20), nullptr, c.state, text));
    EXPECT_EQ(text, kCallerText) << c.state;
    struct Probe {
      CPoint point;
      COLORREF expected;
    };
    // For the button from 10 to 20 the dark frame lies at row 9, row 20 and column 20, each just
    // outside, but at column 10 on the left, which is inside. The left 3D edge therefore moves in
    // to column 11, while the top one is in row 10.
    const Probe probes[] = {
        {CPoint(15, 9), kDarkShadow},
        {CPoint(10, 15), kDarkShadow},
        {CPoint(20, 15), kDarkShadow},
        {CPoint(15, 20), kDarkShadow},
        {CPoint(11, 15), ::GetSysColor(c.topLeftEdge)},
        {CPoint(15, 10), ::GetSysColor(c.topLeftEdge)},
        {CPoint(19, 15), ::GetSysColor(c.bottomRightEdge)},
        {CPoint(15, 19), ::GetSysColor(c.bottomRightEdge)},
        {CPoint(15, 15), kFace},
        {CPoint(15, 8), ClassicCanvas::kPaper},
        {CPoint(9, 15), ClassicCanvas::kPaper},
        {CPoint(21, 15), ClassicCanvas::kPaper},
        {CPoint(15, 21), ClassicCanvas::kPaper},
    };
    for (const Probe& p : probes) {
      EXPECT_EQ(canvas.At(p.point.x, p.point.y), p.expected)
          << "state " << c.state << " at " << p.point.x << "," << p.point.y;
    }
  }
}

TEST_F(BrowseButtonTest, OnGlassIsOneBoxDarkerWhilePressed) {
  GlassEdit edit;
  for (const int state : {0, 1, 2}) {
    ClassicCanvas canvas;
    COLORREF text = kCallerText;
    EXPECT_TRUE(m_look->OnDrawBrowseButton(canvas.DC(), CRect(10, 10, 20, 20), &edit, state, text));
    EXPECT_EQ(text, kCallerText);
    // On glass the frame stays within the rectangle: (19, 19) is its last pixel, and row 9 and
    // column 20 are untouched. State 1 is the pressed one.
    EXPECT_EQ(canvas.At(10, 15), kBtnText) << state;
    EXPECT_EQ(canvas.At(19, 19), kBtnText) << state;
    EXPECT_EQ(canvas.At(15, 15), state == 1 ? kShadow : kFace) << state;
    EXPECT_EQ(canvas.At(15, 9), ClassicCanvas::kPaper) << state;
    EXPECT_EQ(canvas.At(20, 15), ClassicCanvas::kPaper) << state;
  }
}

// A look whose dialogs have a background of their own, to see which window it is asked for.
class DialogBrushLook : public PlainClassicLook {
 public:
  DialogBrushLook() { m_dialogBrush.CreateSolidBrush(RGB(0, 88, 0)); }
  CBrush& GetDlgBackBrush(CWnd* pDlg) override {
    // Keeps the window it was asked for, so a test can tell both that the dialog brush was
    // requested and for which parent.
    m_askedFor = pDlg;
    return m_dialogBrush;
  }

  CBrush m_dialogBrush;
  CWnd* m_askedFor = nullptr;
};

TEST_F(BrowseButtonTest, ReadOnlyAndDisabledEditsTakeTheirDialogsBackground) {
  CWnd dialog;
  ASSERT_TRUE(dialog.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 100, 50), nullptr, 0));
  struct Case {
    const char* name;
    DWORD style;
    BOOL enabled;
    BOOL dialogBrush;
  };
  const Case cases[] = {
      {"editable", 0, TRUE, FALSE},
      {"read-only", ES_READONLY, TRUE, TRUE},
      {"disabled", 0, FALSE, TRUE},
      {"read-only and disabled", ES_READONLY, FALSE, TRUE},
  };
  for (const Case& c : cases) {
    // A new look for each row starts with m_askedFor at null, so the editable row can prove that
    // the dialog was not consulted.
    DialogBrushLook look;
    CDovoEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | c.style, CRect(0, 0, 60, 20), &dialog, 1)) << c.name;
    edit.EnableWindow(c.enabled);
    CBrush& brush = look.GetEditBackgroundBrush(&edit);
    if (c.dialogBrush) {
      EXPECT_EQ(&brush, &look.m_dialogBrush) << c.name;
      EXPECT_EQ(look.m_askedFor, &dialog) << c.name;
    } else {
      EXPECT_EQ(&brush, &dovoGlobalData.m_brushWindow) << c.name;
      EXPECT_EQ(look.m_askedFor, nullptr) << c.name;
    }
    edit.DestroyWindow();
  }
  dialog.DestroyWindow();
}

// Neither a null edit nor one never created has a style or a parent to go by, so both fall back to
// the window brush.
TEST_F(BrowseButtonTest, AnEditWithoutAWindowAndTheClassicDialogBrush) {
  CDovoEdit unmade;
  EXPECT_EQ(&m_look->GetEditBackgroundBrush(nullptr), &dovoGlobalData.m_brushWindow);
  EXPECT_EQ(&m_look->GetEditBackgroundBrush(&unmade), &dovoGlobalData.m_brushWindow);
  EXPECT_EQ(&m_look->GetDlgBackBrush(nullptr), &dovoGlobalData.m_brushBarFace);
}

}  // namespace

/*
 * Checks a status bar pane on its own, with no bar or frame around it: how its width follows its
 * text or sample, how a cut text is drawn and told in the tooltip, which states the look sees,
 * what a copy takes along and how an animation runs. The width tests hold a FixedTextMeasure,
 * under which a character counts 6 pixels. Drawing is compared pixel by pixel in memory canvases,
 * and the animation tests pump messages until the frame index has moved.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/SolidBitmap.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::FixedTextMeasure;

// Measures the pane as the status bar does and answers its width.
int PaneWidth(CDovoRibbonStatusBarPane& pane) {
  // The canvas only lends its device context; its 10 by 10 pixels set no limit to the width.
  wintest::MemoryCanvas canvas(CSize(10, 10));
  CDC* dc = CDC::FromHandle(canvas.dc());
  pane.OnCalcTextSize(dc);
  pane.SetInitialMode();
  return pane.GetSize(dc).cx;
}

TEST(RibbonStatusBarPane, KeepsTheWidthOfItsSampleTextAndShowsACutTextWholeInTheTooltip) {
  FixedTextMeasure measure;
  CDovoRibbonStatusBarPane pane(0x9401, L"Messages: 12", TRUE, nullptr, L"Messages: 000000");
  // Margins of 9 on both sides and the 96-pixel sample; the text offset of 4 and 1 less.
  const int width = 9 + 96 + 9;
  EXPECT_EQ(width, PaneWidth(pane));
  EXPECT_FALSE(pane.IsTextTruncated());
  EXPECT_TRUE(pane.GetToolTipText().IsEmpty());

  // The sample's 16 characters give 96 pixels. 11 characters need 66 and fit, 20 need 120 and are
  // cut, and 16 need exactly 96 and fit. The last row also shows that the cut state does not
  // stick.
  const struct {
    LPCTSTR text;
    BOOL cut;
  } texts[] = {{L"Messages: 3", FALSE}, {L"Messages: 1234567890", TRUE}, {L"Messages: 123456", FALSE}};
  for (const auto& t : texts) {
    SCOPED_TRACE(CStringA(t.text).GetString());
    pane.SetText(t.text);
    // The pane is measured before the checks below, so that the cut state and the tooltip belong
    // to the new text.
    EXPECT_EQ(width, PaneWidth(pane));
    EXPECT_EQ(t.cut, pane.IsTextTruncated());
    EXPECT_EQ(t.cut ? CString(t.text) : CString(), pane.GetToolTipText());
  }
}

TEST(RibbonStatusBarPane, WithoutASampleThePaneIsAsWideAsItsText) {
  FixedTextMeasure measure;
  CDovoRibbonStatusBarPane pane(0x9401, L"Ready", TRUE);
  EXPECT_EQ(9 + 30 + 9, PaneWidth(pane));
  // The text stays at 5 characters or 30 pixels, but the sample set afterwards has 17, so the pane
  // grows to 102 and its margins.
  pane.SetAlmostLargeText(L"Ready and waiting");
  EXPECT_EQ(9 + 102 + 9, PaneWidth(pane));
}

struct AlignCase {
  const char* name;
  int align;
  UINT format;
  // How far the pane moves the right edge in.
  int rightInset;
};

// The caller passes DT_SINGLELINE alone and the pane has to add the other flags. Only
// right-aligned text ends short of the edge: with a rectangle that ends at 100, it ends at 91.
const AlignCase kAlignCases[] = {
    {"left", TA_LEFT, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, 0},
    {"centre", TA_CENTER, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_CENTER, 0},
    {"right", TA_RIGHT, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RIGHT, 9},
};

// The pixels of a text drawn black on white in the system font.
class TextPicture {
 public:
  // Every picture starts from the same ground, colours and font, so two of them differ only by
  // what was drawn afterwards. These settings belong to the device context itself and hold for any
  // wrapper fetched later.
  TextPicture() : m_canvas(CSize(120, 20)) {
    CDC* dc = CDC::FromHandle(m_canvas.dc());
    dc->FillSolidRect(0, 0, 120, 20, RGB(255, 255, 255));
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(&dovoGlobalData.m_fontMain);
  }
  // FromHandle gives a temporary MFC wrapper, so it is fetched for each use and not kept.
  CDC* dc() { return CDC::FromHandle(m_canvas.dc()); }
  // 120 by 20 pixels of 4 bytes each; the numbers have to follow the canvas size in the
  // constructor.
  bool operator==(const TextPicture& other) const {
    return std::memcmp(m_canvas.bits(), other.m_canvas.bits(), 120 * 20 * 4) == 0;
  }

 private:
  wintest::MemoryCanvas m_canvas;
};

TEST(RibbonStatusBarPane, ACutTextEndsInAnEllipsisAlignedAsThePaneSays) {
  const CString text = L"Receiving message 1234 of 56789 from the server";
  const CRect rect(4, 0, 100, 20);
  for (const AlignCase& c : kAlignCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonStatusBarPane pane(0x9401, text, TRUE);
    pane.SetTextAlign(c.align);
    TextPicture drawn;
    pane.DrawRibbonText(drawn.dc(), text, rect, DT_SINGLELINE);

    TextPicture expected;
    CRect expectedRect = rect;
    expectedRect.right -= c.rightInset;
    expected.dc()->DrawText(text, expectedRect, c.format);
    EXPECT_TRUE(drawn == expected);

    TextPicture clipped;
    // The same text without the ellipsis flag. If it fitted, both drawings would be equal and the
    // comparison above would say nothing about the ellipsis.
    clipped.dc()->DrawText(text, expectedRect, c.format & ~DT_END_ELLIPSIS);
    EXPECT_FALSE(drawn == clipped) << "the text is long enough to be cut";
  }
}

// Keeps the states a pane is filled with.
class PaneLook : public wintest::RecordingLook {
 public:
  COLORREF OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar, CDovoRibbonStatusBarPane* pPane) override {
    // The states are read during the call, because the pane puts its own back once the fill is
    // over.
    m_states = std::string(pPane->IsHighlighted() ? "hot " : "") + (pPane->IsPressed() ? "pressed " : "") +
               (pPane->IsDisabled() ? "disabled" : "enabled");
    return RecordingLook::OnDrawRibbonStatusBarPane(pDC, pBar, pPane);
  }
  std::string m_states;
};

struct FillCase {
  const char* name;
  BOOL isStatic;
  BOOL highlighted;
  BOOL pressed;
  BOOL disabled;
  const char* filled;
};

// A static pane is filled as plain enabled whatever its flags say. A disabled button is filled as
// disabled only, even with its highlighted and pressed flags set.
const FillCase kFillCases[] = {
    {"static under the mouse", TRUE, TRUE, TRUE, FALSE, "enabled"},
    {"static and disabled", TRUE, TRUE, FALSE, TRUE, "enabled"},
    {"a button under the mouse", FALSE, TRUE, TRUE, FALSE, "hot pressed enabled"},
    {"a disabled button under the mouse", FALSE, TRUE, TRUE, TRUE, "disabled"},
};

TEST(RibbonStatusBarPane, AStaticPaneIsFilledNeitherHotNorPressedNorDisabled) {
  PaneLook look;
  wintest::MemoryCanvas canvas(CSize(10, 10));
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonStatusBarPane pane(0x9401, L"Ready", c.isStatic);
    pane.m_bIsHighlighted = c.highlighted;
    pane.m_bIsPressed = c.pressed;
    pane.m_bIsDisabled = c.disabled;
    pane.OnFillBackground(CDC::FromHandle(canvas.dc()));
    EXPECT_EQ(c.filled, look.m_states);
    EXPECT_EQ(c.highlighted, pane.IsHighlighted()) << "the states come back after the fill";
    EXPECT_EQ(c.disabled, pane.IsDisabled());
  }
}

TEST(RibbonStatusBarPane, ACopyTakesThePanesSettings) {
  CDovoRibbonStatusBarPane pane(0x9401, L"Ready", FALSE, nullptr, L"Ready to go");
  pane.SetTextAlign(TA_RIGHT);
  pane.m_bIsExtended = TRUE;
  // The new element belongs to the caller, hence the unique_ptr.
  std::unique_ptr<CDovoBaseRibbonElement> copy(pane.CreateQATCopy());
  const auto* copied = dynamic_cast<CDovoRibbonStatusBarPane*>(copy.get());
  ASSERT_NE(nullptr, copied);
  EXPECT_EQ(L"Ready", copied->GetText());
  EXPECT_EQ(L"Ready to go", copied->GetAlmostLargeText());
  EXPECT_EQ(TA_RIGHT, copied->GetTextAlign());
  EXPECT_FALSE(copied->IsStatic());
  EXPECT_TRUE(copied->IsExtended());
}

// Counts the animations it saw end.
class AnimatedPane : public CDovoRibbonStatusBarPane {
 public:
  // Three frames in three colours, with the indexes 0 to 2.
  AnimatedPane() : CDovoRibbonStatusBarPane(0x9402, L"Sending", TRUE) {
    m_AnimImages.SetImageSize(CSize(16, 16));
    for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
      const HICON icon = ribbontest::MakeIcon(16, colour);
      m_AnimImages.AddIcon(icon);
      ::DestroyIcon(icon);
    }
  }
  void OnFinishAnimation() override { ++m_finished; }
  int m_finished = 0;
};

TEST(RibbonStatusBarPane, AnAnimationStepsThroughItsFramesUntilItIsStopped) {
  AnimatedPane pane;
  ASSERT_EQ(3, pane.m_AnimImages.GetCount());
  // -1 stands for no current frame, both before the first start and after a stop.
  EXPECT_EQ(-1, pane.GetAnimationIndex());
  EXPECT_EQ(L"Sending", pane.GetToolTipText()) << "the text shows in the tooltip only";

  pane.StartAnimation(10);
  EXPECT_TRUE(pane.IsAnimating());
  EXPECT_EQ(0, pane.GetAnimationIndex());
  // Frame 0 is also where the animation starts, so frame 2 is awaited first; only then does
  // reaching 0 prove that it went round.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return pane.GetAnimationIndex() == 2; }));
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return pane.GetAnimationIndex() == 0; })) << "it goes round";

  pane.StopAnimation();
  EXPECT_FALSE(pane.IsAnimating());
  EXPECT_EQ(-1, pane.GetAnimationIndex());
  EXPECT_EQ(1, pane.m_finished);
  pane.StopAnimation();
  EXPECT_EQ(1, pane.m_finished) << "only a running animation stops";
}

TEST(RibbonStatusBarPane, AnAnimationWithADurationStopsByItself) {
  AnimatedPane pane;
  pane.StartAnimation(10, 50);
  // Nothing here calls StopAnimation: the duration of 50 ends the run, and OnFinishAnimation is
  // still called once.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return !pane.IsAnimating(); }));
  EXPECT_EQ(1, pane.m_finished);
  EXPECT_EQ(-1, pane.GetAnimationIndex());
}

TEST(RibbonStatusBarPane, AnAnimatedPaneIsAsLargeAsItsFramesAndMargins) {
  AnimatedPane pane;
  // A null device context will do, since the size comes from the frame and not from the text: 16
  // and two margins of 9 make 34 wide, while the height gets no margin. The padding below makes
  // that 58 by 26.
  EXPECT_EQ(CSize(16 + 18, 16), pane.GetIntermediateSize(nullptr));
  pane.SetPadding(CSize(24, 10));
  EXPECT_EQ(CSize(16 + 18 + 24, 16 + 10), pane.GetIntermediateSize(nullptr));
}

// The animation's frames turn with the bar's reading order, each within its own width.
TEST(RibbonStatusBarPane, TheAnimationMirrorsWhenTheReadingOrderChanges) {
  CDovoRibbonStatusBarPane pane(0x9402, L"Sending", TRUE);
  pane.m_AnimImages.SetImageSize(CSize(16, 16));
  // Red on the left, blue on the right.
  const HBITMAP frame = wintest::createSolidBitmap(CSize(16, 16), RGB(0, 0, 255));
  ASSERT_NE(frame, nullptr);
  {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // A bitmap can be selected into only one device context at a time, so it is taken out again
    // before the image list gets it.
    const HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), frame);
    dc.FillSolidRect(0, 0, 8, 16, RGB(255, 0, 0));
    ::SelectObject(dc.GetSafeHdc(), old);
  }
  ASSERT_EQ(pane.m_AnimImages.AddImage(frame), 0);
  ::DeleteObject(frame);
  const auto leftColour = [&pane] {
    // Pixel (2, 8) lies in the left half, red at first. The frame is drawn straight from the image
    // list, so the list itself must give the mirrored picture, without help from the pane's
    // drawing.
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(
        CSize(16, 16), [&pane](HDC dc) { pane.m_AnimImages.DrawEx(CDC::FromHandle(dc), CRect(0, 0, 16, 16), 0); });
    return canvas.pixel(2, 8);
  };
  EXPECT_EQ(leftColour(), RGB(255, 0, 0));
  pane.OnRTLChanged(TRUE);
  EXPECT_EQ(leftColour(), RGB(0, 0, 255));
  // Turning back has to restore the first picture, so each change mirrors once.
  pane.OnRTLChanged(FALSE);
  EXPECT_EQ(leftColour(), RGB(255, 0, 0));
}

}  // namespace

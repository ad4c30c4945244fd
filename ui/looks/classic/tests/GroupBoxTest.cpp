/*
 * Checks how a look draws a group box: where the frame starts, the gap its caption leaves, and
 * which route frame and caption take when themed or on glass. Frame positions are probed on a
 * GroupCanvas and computed from the text extent of its own font. Caption text and colour are read
 * back from an EmfRecording, theme calls from the shared ScriptedTheme, and glass text from
 * GlassRecordingLook. The script is process-wide state, so the fixture resets it around each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/looks/core/tests/ScriptedTheme.h"

namespace {

constexpr COLORREF kText = RGB(7, 8, 9);

struct GlassText {
  CString text;
  CRect rect;
  DWORD flags;
  int glow;
  COLORREF colour;
};

// The classic look with scripted themes, keeping the glass text it is asked for.
class GlassRecordingLook : public ScriptedThemeLook<CDovoVisualManager> {
 public:
  GlassRecordingLook() : ScriptedThemeLook<CDovoVisualManager>(TRUE) {}
  BOOL DrawTextOnGlass(CDC* /*pDC*/, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize,
                       COLORREF clrText) override {
    // Nothing is painted; TRUE tells the caller that the text was handled, so the record is the
    // only trace of the call.
    glassTexts.push_back({strText, rect, dwFlags, nGlowSize, clrText});
    return TRUE;
  }
  std::vector<GlassText> glassTexts;
};

class GroupOnGlass : public CDovoGroup {
 public:
  GroupOnGlass() { m_bOnGlass = TRUE; }
};

// A fixed font, so that the caption has a height of its own.
class GroupCanvas : public ClassicCanvas {
 public:
  GroupCanvas() : ClassicCanvas(120, 60) {
    // A negative height asks for the character height, here 20 units, rather than the cell height,
    // so the extent comes out somewhat larger than 20.
    m_font.CreateFont(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial");
    m_oldFont = DC()->SelectObject(&m_font);
    DC()->SetBkMode(TRANSPARENT);
    DC()->SetTextColor(kText);
  }
  // m_font is destroyed before the base class lets go of the DC, and GDI does not delete a font
  // that is still selected, so the old one goes back first.
  ~GroupCanvas() { DC()->SelectObject(m_oldFont); }
  CSize Extent(LPCWSTR text) { return DC()->GetTextExtent(CString(text)); }

 private:
  CFont m_font;
  CFont* m_oldFont = nullptr;
};

class ClassicGroupBoxTest : public ClassicLookTest {
 protected:
  void SetUp() override {
    ClassicLookTest::SetUp();
    ScriptedTheme::Current().Reset({});
  }
  void TearDown() override {
    ScriptedTheme::Current().Reset({});
    ClassicLookTest::TearDown();
  }
};

const CRect kBox(4, 6, 110, 55);

TEST_F(ClassicGroupBoxTest, AnEmptyCaptionStillStartsTheFrameHalfALetterDown) {
  GroupCanvas canvas;
  // The top line runs through the middle of the caption. With a letter 23 high, 23 / 2 = 11 puts
  // it at 6 + 11 = 17.
  const int top = kBox.top + canvas.Extent(L"A").cy / 2;
  // Keeps the offset large enough that a frame starting at the box's own top cannot pass for a
  // lowered one.
  ASSERT_GT(top, kBox.top + 4);
  CDovoGroup group;
  m_look->OnDrawGroup(canvas.DC(), &group, kBox, CString());
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(kBox.left, top - 1));
  // kBox.left + 12 lies where a caption would open its gap, so this also proves the line unbroken.
  for (int x : {kBox.left, kBox.left + 12, kBox.right - 1}) EXPECT_EQ(kBarDarkShadow, canvas.At(x, top)) << x;
  EXPECT_EQ(kBarDarkShadow, canvas.At(kBox.left, kBox.bottom - 1));
  EXPECT_EQ(kBarDarkShadow, canvas.At(kBox.right - 1, kBox.bottom - 1));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(kBox.left + 1, top + 1));
}

TEST_F(ClassicGroupBoxTest, TheCaptionBreaksTheTopLineAndIsWrittenInTheDcColour) {
  GroupCanvas canvas;
  const CSize extent = canvas.Extent(L"Options");
  const int half = extent.cy / 2;
  const int top = kBox.top + half;
  // The gap starts half a text height in and is wider than the text by another half. For an extent
  // of 60 by 23 it runs from 4 + 11 = 15 up to, but not including, 15 + 60 + 11 = 86.
  const int captionLeft = kBox.left + half, captionRight = captionLeft + extent.cx + half;
  CDovoGroup group;
  m_look->OnDrawGroup(canvas.DC(), &group, kBox, L"Options");
  EXPECT_EQ(kBarDarkShadow, canvas.At(captionLeft - 1, top));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(captionLeft, top));
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(captionRight - 1, top));
  EXPECT_EQ(kBarDarkShadow, canvas.At(captionRight, top));
  EXPECT_EQ(kText, canvas.DC()->GetTextColor());

  // Draws the group again into a metafile, since pixels cannot tell which string was written. The
  // lambda runs inside the constructor, so the records are complete on the next line.
  const EmfRecording emf([&](CDC& dc) {
    dc.SetTextColor(kText);
    m_look->OnDrawGroup(&dc, &group, kBox, L"Options");
  });
  ASSERT_EQ(1u, emf.Texts().size());
  EXPECT_EQ(L"Options", emf.Texts()[0].text);
  EXPECT_EQ(kText, emf.Texts()[0].color);
  // The frame's clip is gone before the caption is written.
  EXPECT_TRUE(emf.Texts()[0].clips.empty());
}

TEST_F(ClassicGroupBoxTest, TheButtonThemeDrawsTheFrameUnlessTheGroupIsOnGlass) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"BUTTON"});
  GlassRecordingLook look;
  wintest::TestWindow window(SIZE{60, 40});
  CDovoGroup disabled;
  // Only this group needs a real window, because the disabled state lives in the window. The
  // handle still belongs to the TestWindow.
  disabled.Attach(window.handle());
  disabled.EnableWindow(FALSE);
  CDovoGroup enabled;
  GroupOnGlass onGlass;
  const struct {
    const char* name;
    CDovoGroup* group;
    int state;  // 0: not themed
  } cases[] = {
      {"enabled", &enabled, GBS_NORMAL},
      {"no group", nullptr, GBS_NORMAL},
      {"disabled", &disabled, GBS_DISABLED},
      {"on glass", &onGlass, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The script collects calls across cases; without this the count of one below would fail from
    // the second themed case on.
    script.calls.clear();
    GroupCanvas canvas;
    const int top = kBox.top + canvas.Extent(L"A").cy / 2;
    look.OnDrawGroup(canvas.DC(), c.group, kBox, CString());
    if (c.state == 0) {
      EXPECT_TRUE(script.calls.empty());
      EXPECT_EQ(kBarDarkShadow, canvas.At(kBox.left, top));
      continue;
    }
    ASSERT_EQ(1u, script.calls.size());
    EXPECT_EQ(L"BUTTON", script.calls[0].themeClass);
    EXPECT_EQ(BP_GROUPBOX, script.calls[0].part);
    EXPECT_EQ(c.state, script.calls[0].state);
    // The theme gets the lowered top, so a themed frame starts at the same height as the classic
    // one.
    EXPECT_EQ(CRect(kBox.left, top, kBox.right, kBox.bottom), script.calls[0].rect);
  }
  // A CWnd destroys the window it is still attached to, so the handle is released before the
  // TestWindow cleans up.
  disabled.Detach();
}

TEST_F(ClassicGroupBoxTest, OnGlassTheCaptionGoesThroughTheLooksGlassText) {
  GlassRecordingLook look;
  GroupOnGlass onGlass;
  CDovoGroup plain;
  GroupCanvas canvas;
  const CSize extent = canvas.Extent(L"Mail");
  const int half = extent.cy / 2;
  // The plain group goes first, while the list is empty, to show that its caption bypasses the
  // glass route.
  look.OnDrawGroup(canvas.DC(), &plain, kBox, L"Mail");
  EXPECT_TRUE(look.glassTexts.empty());
  look.OnDrawGroup(canvas.DC(), &onGlass, kBox, L"Mail");
  ASSERT_EQ(1u, look.glassTexts.size());
  const GlassText& text = look.glassTexts[0];
  EXPECT_EQ(L"Mail", text.text);
  // This is the same span as the gap in the frame. For an extent of 40 by 23 it is (15, 6, 66,
  // 29).
  EXPECT_EQ(CRect(kBox.left + half, kBox.top, kBox.left + 2 * half + extent.cx, kBox.top + extent.cy), text.rect);
  EXPECT_EQ(static_cast<DWORD>(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP), text.flags);
  EXPECT_EQ(10, text.glow);
  EXPECT_EQ(kBarText, text.colour);
}

// Without composition the text is written plainly, in black, and the DC keeps its colour.
TEST_F(ClassicGroupBoxTest, GlassTextIsWrittenInBlackAndGivesTheDcColourBack) {
  // Both start with values the test does not accept, so they pass only if the lambda sets them.
  BOOL drawn = TRUE;
  COLORREF after = 0;
  const EmfRecording emf([&](CDC& dc) {
    dc.SetTextColor(kText);
    drawn = m_look->DrawTextOnGlass(&dc, L"Glass", CRect(0, 0, 80, 20), DT_SINGLELINE, 10, RGB(200, 0, 0));
    after = dc.GetTextColor();
  });
  EXPECT_FALSE(drawn);
  EXPECT_EQ(kText, after);
  ASSERT_EQ(1u, emf.Texts().size());
  EXPECT_EQ(L"Glass", emf.Texts()[0].text);
  EXPECT_EQ(RGB(0, 0, 0), emf.Texts()[0].color);
}

}  // namespace

#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

constexpr COLORREF kFill = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kBorder = RGB(255, 0, 0);
constexpr int kHorzMargin = 6;
constexpr int kVertMargin = 4;

CDovoToolTipStyle PlainColours() {
  CDovoToolTipStyle style;
  style.m_clrFill = kFill;
  style.m_clrText = kText;
  style.m_clrBorder = kBorder;
  return style;
}

CSize TextExtent(CFont& font, const CString& text) {
  CClientDC dc(nullptr);
  CFont* old = dc.SelectObject(&font);
  const CSize size = dc.GetTextExtent(text);
  dc.SelectObject(old);
  return size;
}

class ToolTipCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        m_owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
  }
  void TearDown() override {
    m_tip.DestroyWindow();
    m_owner.DestroyWindow();
  }

  void CreateTip(const CDovoToolTipStyle& style) {
    m_tip.SetParams(&style);
    ASSERT_TRUE(m_tip.Create(&m_owner, TTS_ALWAYSTIP | TTS_NOPREFIX));
  }

  // Shows the tip for a tool with the text at the screen point, as the
  // system does when a tracking tip comes up.
  void Show(const CString& label, CPoint at = CPoint(300, 200)) {
    TOOLINFO info = {};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    info.hwnd = m_owner.m_hWnd;
    info.uId = 1;
    info.lpszText = const_cast<LPTSTR>(label.GetString());
    m_tip.SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
    m_tip.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
    m_tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    m_tip.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
  }

  CRect TipRect() const {
    CRect rect;
    m_tip.GetWindowRect(rect);
    return rect;
  }

  wintest::RecordingLook m_look;
  CWnd m_owner;
  CDovoToolTipCtrl m_tip;
};

TEST_F(ToolTipCtrlTest, ThePlacementKeepsTheTipInTheWorkAreaAndClearOfTheCursor) {
  const CRect work(0, 0, 800, 600);
  const CSize size(100, 30);
  const int cursorHeight = 32;
  const struct {
    const char* name;
    CPoint topLeft, cursor;
    BOOL placed;
    CPoint expected;
    BOOL expectedPlaced;
  } cases[] = {
      {"room enough", CPoint(300, 300), CPoint(290, 280), FALSE, CPoint(300, 300), FALSE},
      {"near the bottom", CPoint(300, 560), CPoint(290, 540), FALSE, CPoint(300, 540 - 30 - 1), TRUE},
      {"cursor near the bottom", CPoint(300, 500), CPoint(290, 545), FALSE, CPoint(300, 545 - 30 - 1), TRUE},
      {"near the right edge", CPoint(720, 300), CPoint(710, 280), FALSE, CPoint(800 - 100 - 1, 300), TRUE},
      {"near the right edge, placed before", CPoint(720, 300), CPoint(710, 280), TRUE, CPoint(710 - 100 - 1, 300),
       TRUE},
      {"in the bottom right corner", CPoint(720, 560), CPoint(710, 540), FALSE, CPoint(710 - 100 - 1, 540 - 30 - 1),
       TRUE},
      {"placed and fitting", CPoint(10, 10), CPoint(400, 300), TRUE, CPoint(10, 10), TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BOOL placed = c.placed;
    EXPECT_EQ(c.expected, CDovoToolTipCtrl::KeepInWorkArea(c.topLeft, size, c.cursor, cursorHeight, work, placed));
    EXPECT_EQ(c.expectedPlaced, placed);
  }
}

TEST_F(ToolTipCtrlTest, TheTipTakesTheSizeOfItsLabelAndMargins) {
  const struct {
    const char* name;
    int extraHorz, extraVert;
  } cases[] = {{"base margins", 0, 0}, {"extra margins", 5, 3}};
  CreateTip(PlainColours());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolTipStyle style = PlainColours();
    style.m_nExtraHorzMargin = c.extraHorz;
    style.m_nExtraVertMargin = c.extraVert;
    m_tip.SetParams(&style);
    Show(L"Send and receive");
    const CSize text = TextExtent(dovoGlobalData.m_fontTip, L"Send and receive");
    EXPECT_EQ(text.cx + 2 * (kHorzMargin + c.extraHorz), TipRect().Width());
    EXPECT_EQ(text.cy + 2 * (kVertMargin + c.extraVert), TipRect().Height());
  }
}

TEST_F(ToolTipCtrlTest, TabsShowAsFourSpacesAndLineFeedsStartNewLinesWithoutWrapping) {
  CreateTip(PlainColours());
  CFont& font = dovoGlobalData.m_fontTip;
  const int lineHeight = TextExtent(font, L"X").cy;
  const CString longLine = L"A second line that is much longer than the first one and than any wrap width";
  const struct {
    const char* name;
    CString label;
    int width, height;
  } cases[] = {
      {"tab", L"Send\tnow", TextExtent(font, L"Send    now").cx, lineHeight},
      {"line feeds", L"First\n" + longLine + L"\nThird", TextExtent(font, longLine).cx, 3 * lineHeight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.label);
    EXPECT_EQ(c.width + 2 * kHorzMargin, TipRect().Width());
    EXPECT_EQ(c.height + 2 * kVertMargin, TipRect().Height());
  }
}

TEST_F(ToolTipCtrlTest, ALabelWithADescriptionIsBoldUnlessTheStyleSaysOtherwise) {
  const struct {
    const char* name;
    const wchar_t* description;
    BOOL boldLabel;
    bool bold;
  } cases[] = {
      {"with description", L"x", TRUE, true},
      {"without description", L"", TRUE, false},
      {"bold label off", L"x", FALSE, false},
  };
  const CString label = L"Receive all folders";
  ASSERT_NE(TextExtent(dovoGlobalData.m_fontMainBold, label).cx, TextExtent(dovoGlobalData.m_fontTip, label).cx);
  CreateTip(PlainColours());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolTipStyle style = PlainColours();
    style.m_bBoldLabel = c.boldLabel;
    m_tip.SetParams(&style);
    m_tip.SetDescription(c.description);
    Show(label);
    const CSize text = TextExtent(c.bold ? dovoGlobalData.m_fontMainBold : dovoGlobalData.m_fontTip, label);
    EXPECT_EQ(text.cx + 2 * kHorzMargin, TipRect().Width());
  }
}

TEST_F(ToolTipCtrlTest, TheDescriptionWrapsAtTheMaximumWidthBelowTheLabel) {
  CDovoToolTipStyle style = PlainColours();
  style.m_nMaxDescrWidth = 60;
  CreateTip(style);
  const CString description = L"Checks\tevery account for new mail and sends the outbox";
  m_tip.SetDescription(description);
  Show(L"Go");

  CClientDC dc(nullptr);
  CFont* old = dc.SelectObject(&dovoGlobalData.m_fontTip);
  CString expanded = description;
  expanded.Replace(L"\t", L"    ");
  CRect wrapped(0, 0, 60, 0);
  const int descriptionHeight = dc.DrawText(expanded, wrapped, DT_WORDBREAK | DT_CALCRECT);
  dc.SelectObject(old);
  ASSERT_GT(descriptionHeight, TextExtent(dovoGlobalData.m_fontTip, L"X").cy);

  const CSize label = TextExtent(dovoGlobalData.m_fontMainBold, L"Go");
  EXPECT_EQ(std::max<int>(label.cx, wrapped.Width()) + 2 * kHorzMargin, TipRect().Width());
  EXPECT_EQ(label.cy + 2 * kVertMargin + descriptionHeight + 2 * kVertMargin, TipRect().Height());
}

}  // namespace

/*
 * Checks that captions over glass reach the look's virtual DrawTextOnGlass with the expected
 * arguments. A derived look is installed as the default manager, records each call in a static
 * list and passes it on to the base. Because the list outlives the single drawing, it is cleared
 * before each one, and exactly one new entry is expected.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

struct GlassText {
  CString text;
  DWORD flags;
  int glow;
  COLORREF colour;
};

// Records the text each caption hands to the look's text-on-glass routine,
// where a derived look may draw it its own way.
class GlassTextLook : public CDovoVisualManager2007 {
  // The runtime class lets SetDefaultManager take the type and have the object made later, so the
  // test gets hold of it through GetInstance.
  DECLARE_DYNCREATE(GlassTextLook)

 public:
  BOOL DrawTextOnGlass(CDC* pDC, const CString& strText, CRect rect, DWORD dwFlags, int nGlowSize,
                       COLORREF clrText) override {
    s_drawn.push_back({strText, dwFlags, nGlowSize, clrText});
    return CDovoVisualManager2007::DrawTextOnGlass(pDC, strText, rect, dwFlags, nGlowSize, clrText);
  }
  static std::vector<GlassText> s_drawn;
};

IMPLEMENT_DYNCREATE(GlassTextLook, CDovoVisualManager2007)
std::vector<GlassText> GlassTextLook::s_drawn;

struct GroupOnGlass : CDovoGroup {
  // The group never gets a window in this test; the flag alone puts it on glass for the look.
  GroupOnGlass() { m_bOnGlass = TRUE; }
};

using GlassTextTest = RealStyleFixture;

TEST_F(GlassTextTest, CaptionTextOnGlassGoesThroughTheLook) {
  // The order matters: the old default goes before the style changes, and the style is chosen
  // before GetInstance makes the recording look.
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager2007::SetStyle(CDovoVisualManager2007::kBlue);
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(GlassTextLook));
  auto* look = dynamic_cast<GlassTextLook*>(CDovoVisualManager::GetInstance());
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->CanDrawImage());
  GroupOnGlass group;
  const struct {
    const char* name;
    void (*draw)(GlassTextLook& look, CDC& dc);
    GlassText expected;
  } cases[] = {
      {"context caption",
       [](GlassTextLook& l, CDC& dc) {
         // No colour is passed here, and the record must hold 0xFFFFFFFF, which RGB cannot produce
         // because it leaves the top byte 0.
         l.OnDrawRibbonContextCaptionText(&dc, nullptr, L"Tools", CRect(0, 0, 200, 20), TRUE, FALSE);
       },
       {L"Tools", DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, 10, static_cast<COLORREF>(-1)}},
      {"frame caption",
       [](GlassTextLook& l, CDC& dc) {
         CRect rect(0, 0, 200, 20);
         l.DrawNcText(&dc, rect, L"Viewer", L"", FALSE, TRUE, FALSE, FALSE, TRUE, 10, RGB(1, 2, 3));
       },
       {L"Viewer", DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, 10, RGB(1, 2, 3)}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GlassTextLook::s_drawn.clear();
    wintest::MemoryCanvas canvas(SIZE{200, 20});
    test.draw(*look, *CDC::FromHandle(canvas.dc()));
    // This has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(GlassTextLook::s_drawn.size(), 1U);
    const GlassText& drawn = GlassTextLook::s_drawn.front();
    EXPECT_EQ(drawn.text, test.expected.text);
    EXPECT_EQ(drawn.flags, test.expected.flags);
    EXPECT_EQ(drawn.glow, test.expected.glow);
    EXPECT_EQ(drawn.colour, test.expected.colour);
  }
  GlassTextLook::s_drawn.clear();
  wintest::MemoryCanvas canvas(SIZE{200, 40});
  look->OnDrawGroup(CDC::FromHandle(canvas.dc()), &group, CRect(0, 0, 200, 40), L"Options");
  ASSERT_EQ(GlassTextLook::s_drawn.size(), 1U);
  EXPECT_EQ(GlassTextLook::s_drawn.front().text, L"Options");
  EXPECT_EQ(GlassTextLook::s_drawn.front().colour, dovoGlobalData.m_colorBarText);
}

}  // namespace

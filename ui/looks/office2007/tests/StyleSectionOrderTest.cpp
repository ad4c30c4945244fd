/*
 * Parses four sections forwards and backwards and expects the same derived colours both times. The
 * sections form chains: RIBBON feeds CALCULATOR, and HEADER feeds the grid header. The look comes
 * from the fixture and is reset before each pass, so nothing carries over.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2007/tests/StyleLookFixture.h"

namespace {

using StyleSectionOrderTest = StyleLookFixture;

// No pressed fill is given, only its border, so the grid has to fall back on 50, 50, 50.
constexpr LPCWSTR kHeader =
    L"<HEADER><NormalStart>10, 10, 10</NormalStart><NormalBorder>30, 30, 30</NormalBorder>"
    L"<PressedBorder>50, 50, 50</PressedBorder></HEADER>\r\n";
constexpr LPCWSTR kRibbon = L"<RIBBON>\r\n\t<PANEL><TextNormal>21, 66, 139</TextNormal></PANEL>\r\n</RIBBON>\r\n";
constexpr LPCWSTR kGrid = L"<GRID><LeftOffset>1, 2, 3</LeftOffset></GRID>\r\n";
constexpr LPCWSTR kCalculator = L"<CALCULATOR><TextExtended>7, 7, 7</TextExtended></CALCULATOR>\r\n";

// Later sections take their defaults from earlier ones, whatever order the
// document gives them in.
TEST_F(StyleSectionOrderTest, LaterSectionsFollowEarlierOnesInAnyDocumentOrder) {
  const CString orders[] = {CString(kHeader) + kRibbon + kGrid + kCalculator,
                            CString(kCalculator) + kGrid + kRibbon + kHeader};
  for (const CString& order : orders) {
    m_look.ResetStyleColors();
    CDovoTagManager tags(order);
    ASSERT_TRUE(m_look.ParseStyleXML(tags));
    EXPECT_EQ(m_look.m_clrRibbonContextPanelText, RGB(21, 66, 139)) << CStringA(order);
    EXPECT_EQ(m_look.m_clrCalculatorBtnText, RGB(21, 66, 139)) << "the ribbon panel text";
    EXPECT_EQ(m_look.m_clrCalculatorBtnTextExtended, RGB(7, 7, 7));
    // CALCULATOR gives no user text colour, so its extended one is taken before the ribbon's.
    EXPECT_EQ(m_look.m_clrCalculatorBtnTextUser, RGB(7, 7, 7));
    EXPECT_EQ(m_look.m_clrGridHeaderNormalStart, RGB(10, 10, 10)) << "the header control's colours";
    // Halfway between NormalStart and NormalBorder: (10 + 30) / 2 = 20.
    EXPECT_EQ(m_look.m_clrGridHeaderAllNormalBackStart, RGB(20, 20, 20));
    EXPECT_EQ(m_look.m_clrGridHeaderAllPressedBackStart, RGB(50, 50, 50));
    EXPECT_EQ(m_look.m_clrGridLeftOffset, RGB(1, 2, 3));
  }
}

}  // namespace

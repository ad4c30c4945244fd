// The smart-docking markers the Office 2007 and 2010 looks choose when the
// application chooses none.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2010/CDovoVisualManager2010.h"

namespace {

// Theme 2 fades in through layered windows: only from Vista, with the
// layered-window entry point, more than 256 colours and no high contrast.
TEST(SmartDockingThemeTest, OfficeLooksFadeTheirMarkersInOnlyWhereLayeredWindowsShowWell) {
  CDovoGlobalData& data = dovoGlobalData;
  // Saved with the globals below, because the cases overwrite them for the whole process.
  const auto layered = data.m_pfnSetLayeredWindowAttributes;
  // An assertion leaves the test at once, so it stands before the first change of a global.
  ASSERT_NE(layered, nullptr);
  const BOOL vista = data.m_isVistaPlus;
  const int bits = data.m_bitsPerPixel;
  const BOOL contrastWhite = data.m_highContrastWhite;
  const BOOL contrastBlack = data.m_highContrastBlack;
  // The first two cases meet all the conditions, 16 bits being enough; each other case breaks just
  // one of them and falls back to theme 1.
  const struct {
    BOOL vista;
    int bits;
    BOOL contrastWhite;
    BOOL contrastBlack;
    BOOL layeredWindows;
    int theme;
  } cases[] = {
      {TRUE, 32, FALSE, FALSE, TRUE, 2},  {TRUE, 16, FALSE, FALSE, TRUE, 2}, {FALSE, 32, FALSE, FALSE, TRUE, 1},
      {TRUE, 8, FALSE, FALSE, TRUE, 1},   {TRUE, 32, TRUE, FALSE, TRUE, 1},  {TRUE, 32, FALSE, TRUE, TRUE, 1},
      {TRUE, 32, FALSE, FALSE, FALSE, 1},
  };
  // Both looks are made once, before the globals change, so each answer must follow the globals as
  // they are at the call.
  CDovoVisualManager2007 office2007;
  CDovoVisualManager2010 office2010;
  for (const auto& test : cases) {
    data.m_isVistaPlus = test.vista;
    data.m_bitsPerPixel = test.bits;
    data.m_highContrastWhite = test.contrastWhite;
    data.m_highContrastBlack = test.contrastBlack;
    // A null entry point stands for a system without layered windows.
    data.m_pfnSetLayeredWindowAttributes = test.layeredWindows ? layered : nullptr;
    const auto state = ::testing::Message()
                       << "vista " << test.vista << ", " << test.bits << " bits, contrast " << test.contrastWhite
                       << test.contrastBlack << ", layered " << test.layeredWindows;
    EXPECT_EQ(office2007.GetSmartDockingTheme(), test.theme) << state;
    EXPECT_EQ(office2010.GetSmartDockingTheme(), test.theme) << state;
  }
  // A failed expectation in the loop doesn't end the test, so these lines put the globals back
  // after failures too.
  data.m_pfnSetLayeredWindowAttributes = layered;
  data.m_isVistaPlus = vista;
  data.m_bitsPerPixel = bits;
  data.m_highContrastWhite = contrastWhite;
  data.m_highContrastBlack = contrastBlack;
}

}  // namespace

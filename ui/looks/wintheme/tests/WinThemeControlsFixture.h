/*
 * Gives the tests of the themed look a fixed display state and the means to compare what was
 * drawn. The fixture saves the shared global data before a test changes it and writes it back
 * afterwards. A drawing is judged either by the part calls the scripted theme recorded or by the
 * pixels left on a canvas.
 */
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

using ThemedLook = ScriptedThemeLook<CDovoWinXPVisualManager>;

// Each test starts at 32 bits per pixel without high contrast, on a Windows
// before Vista unless it says otherwise, and gets the system's state back.
class WinThemeControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlobalData& data = dovoGlobalData;
    m_savedBits = data.m_bitsPerPixel;
    m_savedVista = data.m_isVistaPlus;
    m_savedBlack = data.m_highContrastBlack;
    m_savedWhite = data.m_highContrastWhite;
    // SetUp saves this static switch but leaves its value alone; a test may set it freely because
    // TearDown restores it.
    m_savedThemedTabs = CDovoWinXPVisualManager::m_bThemed3DTabs;
    data.m_bitsPerPixel = 32;
    data.m_isVistaPlus = FALSE;
    data.m_highContrastBlack = data.m_highContrastWhite = FALSE;
  }
  void TearDown() override {
    CDovoGlobalData& data = dovoGlobalData;
    data.m_bitsPerPixel = m_savedBits;
    data.m_isVistaPlus = m_savedVista;
    data.m_highContrastBlack = m_savedBlack;
    data.m_highContrastWhite = m_savedWhite;
    CDovoWinXPVisualManager::m_bThemed3DTabs = m_savedThemedTabs;
    // Runs after the fields are restored, so it works with the original values and not with the
    // test's.
    data.UpdateSysColors();
  }

  int m_savedBits = 32;
  BOOL m_savedVista = FALSE;
  BOOL m_savedBlack = FALSE;
  BOOL m_savedWhite = FALSE;
  BOOL m_savedThemedTabs = FALSE;
};

inline std::string DescribeCalls(const std::vector<ScriptedThemeCall>& calls) {
  std::ostringstream out;
  for (const ScriptedThemeCall& call : calls) {
    out << "  " << CStringA(call.themeClass).GetString() << " part " << call.part << " state " << call.state << " ("
        << call.rect.left << "," << call.rect.top << "," << call.rect.right << "," << call.rect.bottom << ")\n";
  }
  return out.str();
}

// The parts the look drew, in order, against the expected ones; a mismatch
// prints both sequences.
inline void ExpectThemeCalls(const std::vector<ScriptedThemeCall>& expected) {
  const std::vector<ScriptedThemeCall>& actual = ScriptedTheme::Current().calls;
  // Comparing the sizes first keeps both indexes in range, and the loop stops at the first
  // mismatch.
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i) {
    same = actual[i].themeClass == expected[i].themeClass && actual[i].part == expected[i].part &&
           actual[i].state == expected[i].state && actual[i].rect == expected[i].rect;
  }
  EXPECT_TRUE(same) << "expected:\n" << DescribeCalls(expected) << "actual:\n" << DescribeCalls(actual);
}

inline bool NearColour(COLORREF actual, COLORREF expected, int tolerance = 2) {
  // The channels are bytes promoted to int, so a difference may be negative before abs. With the
  // default tolerance 100 matches 102 but not 103.
  return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
         std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
         std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

inline bool SameCanvas(ClassicCanvas& a, ClassicCanvas& b, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

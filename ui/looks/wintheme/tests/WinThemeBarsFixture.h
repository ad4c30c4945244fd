#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/core/tests/LookGlobalsTest.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

// The first pixel where the canvases differ, or an empty string.
inline std::string FirstDifference(ClassicCanvas& a, ClassicCanvas& b, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        std::ostringstream where;
        where << "(" << x << "," << y << ") " << std::hex << a.At(x, y) << " vs " << b.At(x, y);
        return where.str();
      }
    }
  }
  return {};
}

// The Windows-theme look over the scripted theme, with its protected fields
// in reach. The construction's colour update runs again on the script, so
// that no colour of the real theme stays in the global data.
class ScriptedWinThemeLook : public ScriptedThemeLook<CDovoWinXPVisualManager> {
 public:
  explicit ScriptedWinThemeLook(BOOL bTemporary = FALSE) : ScriptedThemeLook<CDovoWinXPVisualManager>(bTemporary) {
    dovoGlobalData.UpdateSysColors();
    OnUpdateSystemColors();
  }
  using CDovoWinXPVisualManager::m_bOfficeXPStyleMenus;
  using CDovoWinXPVisualManager::m_clrCalendarCaption;
  using CDovoWinXPVisualManager::m_clrCalendarCaptionText;
};

// Each test names the theme classes that open; the global data and the
// current look are put back afterwards.
class WinThemeBarsTest : public LookGlobalsTest {
 protected:
  static void Open(std::set<CString> classes) { ScriptedTheme::Current().Reset(std::move(classes)); }
  static const std::vector<ScriptedThemeCall>& Calls() { return ScriptedTheme::Current().calls; }
  static void ClearCalls() { ScriptedTheme::Current().calls.clear(); }

  // Compares the recorded theme parts with the expected ones, side by side.
  static void ExpectCalls(const std::vector<ScriptedThemeCall>& expected) {
    const std::vector<ScriptedThemeCall>& actual = Calls();
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i) same = Equal(actual[i], expected[i]);
    if (same) return;
    std::ostringstream table;
    table << "expected | actual\n";
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
      table << (i < expected.size() ? Text(expected[i]) : "-") << " | " << (i < actual.size() ? Text(actual[i]) : "-")
            << "\n";
    }
    ADD_FAILURE() << table.str();
  }

 private:
  static bool Equal(const ScriptedThemeCall& a, const ScriptedThemeCall& b) {
    return a.themeClass == b.themeClass && a.part == b.part && a.state == b.state && a.rect == b.rect;
  }
  static std::string Text(const ScriptedThemeCall& call) {
    std::ostringstream text;
    text << CStringA(call.themeClass).GetString() << " " << call.part << "/" << call.state << " (" << call.rect.left
         << "," << call.rect.top << "," << call.rect.right << "," << call.rect.bottom << ")";
    return text.str();
  }
};

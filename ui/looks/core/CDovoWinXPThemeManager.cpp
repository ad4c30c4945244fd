/*
 * Loads the system theme library at run time and keeps the theme handles that looks draw with. The
 * constructor looks up the functions and opens the themes; the destructor closes them before it
 * frees the library. OpenThemes can be called again to reopen everything, as it closes the old
 * handles first. A handle that could not be opened is null, and the colour readers check for that.
 * The code also sorts the current Windows theme into a small scheme number.
 */
#include "ui/looks/core/CDovoWinXPThemeManager.h"

#include <vssym32.h>

#include <algorithm>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/DovoSystemLibrary.h"

namespace {

// Open and closed in this order; the handles stay in their own fields.
struct ThemeClass {
  // The member pointer lets one loop fill the separate handle fields. A class added to the table
  // also needs its field in the CloseThemes list, or its handle is never closed.
  LPCWSTR name;
  HTHEME CDovoWinXPThemeManager::*handle;
};

bool EqualNoCase(LPCWSTR a, LPCWSTR b) { return ::_wcsicmp(a, b) == 0; }

// Strips folder and extension: "C:\Themes\Luna.msstyles" has its last slash at 9 and gives "Luna".
// Without a slash both searches return -1, so Mid(0) keeps the whole name.
CString BaseName(LPCWSTR path) {
  CString name(path);
  const int slash = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
  name = name.Mid(slash + 1);
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

}  // namespace

CDovoWinXPThemeManager::CDovoWinXPThemeManager() {
  // From the system folder only: a copy beside the program must not be run.
  m_hThemeDLL = DovoLoadSystemLibrary(L"UxTheme.dll");
  // Without the library no theme is opened.
  if (m_hThemeDLL == nullptr) return;
  DovoLookUpFunction(m_hThemeDLL, "OpenThemeData", m_pfOpenThemeData);
  DovoLookUpFunction(m_hThemeDLL, "CloseThemeData", m_pfCloseThemeData);
  DovoLookUpFunction(m_hThemeDLL, "DrawThemeBackground", m_pfDrawThemeBackground);
  DovoLookUpFunction(m_hThemeDLL, "GetThemeColor", m_pfGetThemeColor);
  DovoLookUpFunction(m_hThemeDLL, "GetThemeSysColor", m_pfGetThemeSysColor);
  DovoLookUpFunction(m_hThemeDLL, "GetCurrentThemeName", m_pfGetCurrentThemeName);
  DovoLookUpFunction(m_hThemeDLL, "GetWindowTheme", m_pfGetWindowTheme);
  DovoLookUpFunction(m_hThemeDLL, "GetThemePartSize", m_pfGetThemePartSize);
  OpenThemes();
}

CDovoWinXPThemeManager::~CDovoWinXPThemeManager() {
  if (m_hThemeDLL != nullptr) {
    // Must come before FreeLibrary, because the close function lives in that library.
    CloseThemes();
    ::FreeLibrary(m_hThemeDLL);
  }
  delete m_pCaptionButtonRenderer;
  m_pCaptionButtonRenderer = nullptr;
}

void CDovoWinXPThemeManager::OpenThemes() {
  if (m_hThemeDLL != nullptr) {
    // Closing first keeps a repeated call from losing handles that are still open.
    CloseThemes();
    // Opening needs all three functions; if one is missing, no handle is opened.
    if (m_pfOpenThemeData != nullptr && m_pfCloseThemeData != nullptr && m_pfDrawThemeBackground != nullptr) {
      static const ThemeClass classes[] = {
          {L"WINDOW", &CDovoWinXPThemeManager::m_hThemeWindow},
          {L"TOOLBAR", &CDovoWinXPThemeManager::m_hThemeToolBar},
          {L"BUTTON", &CDovoWinXPThemeManager::m_hThemeButton},
          {L"STATUS", &CDovoWinXPThemeManager::m_hThemeStatusBar},
          {L"REBAR", &CDovoWinXPThemeManager::m_hThemeRebar},
          {L"COMBOBOX", &CDovoWinXPThemeManager::m_hThemeComboBox},
          {L"PROGRESS", &CDovoWinXPThemeManager::m_hThemeProgress},
          {L"HEADER", &CDovoWinXPThemeManager::m_hThemeHeader},
          {L"SCROLLBAR", &CDovoWinXPThemeManager::m_hThemeScrollBar},
          {L"EXPLORERBAR", &CDovoWinXPThemeManager::m_hThemeExplorerBar},
          {L"TREEVIEW", &CDovoWinXPThemeManager::m_hThemeTree},
          {L"STARTPANEL", &CDovoWinXPThemeManager::m_hThemeStartPanel},
          {L"TASKBAND", &CDovoWinXPThemeManager::m_hThemeTaskBand},
          {L"TASKBAR", &CDovoWinXPThemeManager::m_hThemeTaskBar},
          {L"SPIN", &CDovoWinXPThemeManager::m_hThemeSpin},
          {L"TAB", &CDovoWinXPThemeManager::m_hThemeTab},
          {L"TOOLTIP", &CDovoWinXPThemeManager::m_hThemeToolTip},
          {L"TRACKBAR", &CDovoWinXPThemeManager::m_hThemeTrack},
          {L"MENU", &CDovoWinXPThemeManager::m_hThemeMenu},
          {L"NAVIGATION", &CDovoWinXPThemeManager::m_hThemeNavigation},
      };
      CWnd* mainWnd = AfxGetMainWnd();
      // The window may be null when there is no main window yet; OpenThemeData accepts that.
      const HWND window = mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr;
      for (const ThemeClass& themeClass : classes)
        this->*themeClass.handle = m_pfOpenThemeData(window, themeClass.name);
    }
  }
  // The skin belongs to the theme it was cut from.
  delete m_pCaptionButtonRenderer;
  // Reset to null so that neither the destructor nor a later OpenThemes deletes it twice. This
  // happens even when the library did not load.
  m_pCaptionButtonRenderer = nullptr;
}

void CDovoWinXPThemeManager::CloseThemes() {
  if (m_pfCloseThemeData == nullptr) return;
  for (HTHEME* theme :
       {&m_hThemeWindow,   &m_hThemeToolBar,    &m_hThemeRebar,    &m_hThemeStatusBar, &m_hThemeButton,
        &m_hThemeComboBox, &m_hThemeProgress,   &m_hThemeHeader,   &m_hThemeScrollBar, &m_hThemeExplorerBar,
        &m_hThemeTree,     &m_hThemeStartPanel, &m_hThemeTaskBand, &m_hThemeTaskBar,   &m_hThemeSpin,
        &m_hThemeTab,      &m_hThemeToolTip,    &m_hThemeTrack,    &m_hThemeMenu,      &m_hThemeNavigation}) {
    CloseThemeHandle(*theme);
  }
}

// Takes the field by reference and clears it, so closing twice does no harm. The caller must have
// checked the close function, as CloseThemes does.
void CDovoWinXPThemeManager::CloseThemeHandle(HTHEME& theme) {
  if (theme != nullptr) m_pfCloseThemeData(theme);
  theme = nullptr;
}

// Returns -1 when the theme name cannot be read, otherwise the scheme from StandardThemeScheme.
int CDovoWinXPThemeManager::GetStandardWindowsTheme() {
  WCHAR themeFile[256] = {};
  WCHAR colorName[256] = {};
  if (m_pfGetCurrentThemeName == nullptr || FAILED(m_pfGetCurrentThemeName(themeFile, 255, colorName, 255, nullptr, 0)))
    return -1;
  // Stays TRUE if the colour cannot be asked for at all; only a failed read or a value of 1 turns
  // it to FALSE.
  BOOL accentRead = TRUE;
  if (m_pfGetThemeColor != nullptr && m_hThemeButton != nullptr) {
    COLORREF accent = 0;
    accentRead =
        SUCCEEDED(m_pfGetThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_ACCENTCOLORHINT, &accent)) && accent != 1;
  }
  return StandardThemeScheme(themeFile, colorName, accentRead);
}

// Returns 1, 2 or 3 for a known colour scheme of Luna or Aero and 0 for the rest. Names are
// compared without regard to case, so "Luna.msstyles" with "NormalColor" gives 1.
int CDovoWinXPThemeManager::StandardThemeScheme(LPCWSTR themeFile, LPCWSTR colorName, BOOL accentRead) {
  const CString base = BaseName(themeFile);
  if (!EqualNoCase(base, L"Luna") && !EqualNoCase(base, L"Aero")) return 0;
  if (!accentRead) return 0;
  if (EqualNoCase(colorName, L"normalcolor")) return 1;
  if (EqualNoCase(colorName, L"homestead")) return 2;
  if (EqualNoCase(colorName, L"metallic")) {
    // A path with "royale" anywhere in it, folders included, gives 0 instead of 3. It is lowered
    // first because Find is case sensitive.
    CString path(themeFile);
    path.MakeLower();
    return path.Find(L"royale") >= 0 ? 0 : 3;
  }
  return 0;
}

// On a null theme, a missing function or a failed read the colour keeps its old value, so callers
// can set a fallback beforehand.
void CDovoWinXPThemeManager::ReadThemeColor(HTHEME theme, int part, int state, int property, COLORREF& color) const {
  COLORREF read = 0;
  if (theme != nullptr && m_pfGetThemeColor != nullptr &&
      SUCCEEDED(m_pfGetThemeColor(theme, part, state, property, &read)))
    color = read;
}

#pragma once
#include <afxwin.h>
#include <uxtheme.h>

#include <cwchar>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ui/looks/core/CDovoWinXPThemeManager.h"

// One call the look made into the visual-styles library.
struct ScriptedThemeCall {
  CString themeClass;
  int part = 0;
  int state = 0;
  CRect rect;
};

// Stands in for the visual-styles library: the classes a test names open,
// every other class opens as "no theme"; each part drawn is recorded with its
// class, part, state and rectangle, and filled with kFill so that pixels tell
// a themed branch from a plain one.
class ScriptedTheme {
 public:
  static constexpr COLORREF kFill = RGB(3, 141, 59);

  static ScriptedTheme& Current() {
    static ScriptedTheme script;
    return script;
  }

  void Reset(std::set<CString> classes) {
    m_classes = std::move(classes);
    m_opened.clear();
    calls.clear();
    colorQueries.clear();
    partSizes.clear();
    colors.clear();
    windowsThemed = false;
    showParts = false;
  }

  // A colour of its own for each class, part and state.
  static COLORREF PartColour(const CString& themeClass, int part, int state) {
    unsigned hash = 2166136261u;
    for (int i = 0; i < themeClass.GetLength(); ++i) hash = (hash ^ static_cast<unsigned>(themeClass[i])) * 16777619u;
    hash = (hash ^ static_cast<unsigned>(part)) * 16777619u;
    hash = (hash ^ static_cast<unsigned>(state)) * 16777619u;
    return RGB(48 + hash % 176, 48 + (hash >> 8) % 176, 48 + (hash >> 16) % 176);
  }

  std::vector<ScriptedThemeCall> calls;
  // Each colour asked for, by class, part and state (no rectangle).
  std::vector<ScriptedThemeCall> colorQueries;
  std::map<std::pair<int, int>, SIZE> partSizes;  // (part, state) -> size
  std::map<int, COLORREF> colors;                 // property -> colour
  bool windowsThemed = false;                     // every window answers a theme of its own
  // Parts are filled in PartColour and labelled "part.state", for a person
  // to tell them apart; otherwise every part is kFill.
  bool showParts = false;

  static HTHEME WINAPI Open(HWND, LPCWSTR classList) {
    ScriptedTheme& script = Current();
    if (script.m_classes.count(CString(classList)) == 0) return nullptr;
    script.m_opened.push_back(classList);
    return reinterpret_cast<HTHEME>(script.m_opened.size());
  }
  static HRESULT WINAPI Close(HTHEME) { return S_OK; }
  static HRESULT WINAPI DrawBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
    CRect area(*rect);
    if (clip != nullptr) area.IntersectRect(area, clip);
    ScriptedTheme& script = Current();
    const CString themeClass = script.ClassOf(theme);
    // A theme leaves the DC's colours as they were.
    const COLORREF previous = ::SetBkColor(dc, script.showParts ? PartColour(themeClass, part, state) : kFill);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    ::SetBkColor(dc, previous);
    if (script.showParts) Label(dc, area, part, state);
    script.calls.push_back({themeClass, part, state, CRect(*rect)});
    return S_OK;
  }
  static HRESULT WINAPI GetColor(HTHEME theme, int part, int state, int property, COLORREF* color) {
    Current().colorQueries.push_back({Current().ClassOf(theme), part, state, CRect()});
    const auto found = Current().colors.find(property);
    if (found == Current().colors.end()) return E_FAIL;
    *color = found->second;
    return S_OK;
  }
  static COLORREF WINAPI GetSysColor(HTHEME, int index) { return ::GetSysColor(index); }
  static HRESULT WINAPI GetCurrentThemeName(LPWSTR, int, LPWSTR, int, LPWSTR, int) { return E_FAIL; }
  static HTHEME WINAPI GetWindowTheme(HWND) {
    // Not one the look opened: only whether there is one matters.
    return Current().windowsThemed ? reinterpret_cast<HTHEME>(~size_t{0}) : nullptr;
  }
  static HRESULT WINAPI GetPartSize(HTHEME, HDC, int part, int state, RECT*, THEMESIZE, SIZE* size) {
    const auto found = Current().partSizes.find({part, state});
    if (found == Current().partSizes.end()) return E_FAIL;
    *size = found->second;
    return S_OK;
  }

 private:
  static void Label(HDC dc, CRect area, int part, int state) {
    wchar_t text[24];
    swprintf(text, 24, L"%d.%d", part, state);
    const int mode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = ::SetTextColor(dc, RGB(0, 0, 0));
    ::DrawTextW(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ::SetTextColor(dc, colour);
    ::SetBkMode(dc, mode);
  }

  CString ClassOf(HTHEME theme) const {
    const size_t index = reinterpret_cast<size_t>(theme);
    return index >= 1 && index <= m_opened.size() ? m_opened[index - 1] : CString();
  }

  std::set<CString> m_classes;
  std::vector<CString> m_opened;
};

// A look whose visual-styles entry points are the script's. Set the script
// up (ScriptedTheme::Current().Reset) before making the look, or call
// Reopen after changing which classes open.
template <class Look>
class ScriptedThemeLook : public Look {
 public:
  template <class... Args>
  explicit ScriptedThemeLook(Args... args) : Look(args...) {
    this->CloseThemes();
    this->m_pfOpenThemeData = &ScriptedTheme::Open;
    this->m_pfCloseThemeData = &ScriptedTheme::Close;
    this->m_pfDrawThemeBackground = &ScriptedTheme::DrawBackground;
    this->m_pfGetThemeColor = &ScriptedTheme::GetColor;
    this->m_pfGetThemeSysColor = &ScriptedTheme::GetSysColor;
    this->m_pfGetCurrentThemeName = &ScriptedTheme::GetCurrentThemeName;
    this->m_pfGetWindowTheme = &ScriptedTheme::GetWindowTheme;
    this->m_pfGetThemePartSize = &ScriptedTheme::GetPartSize;
    Reopen();
  }
  void Reopen() { this->OpenThemes(); }
};

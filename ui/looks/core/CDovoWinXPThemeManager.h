#pragma once
#include <afxwin.h>
#include <uxtheme.h>

class CDovoButton;
class CDovoControlRenderer;

// The root of every look: binds to the system's visual-styles library at run
// time, keeps one theme handle per window class it draws, and paints the
// standard parts through the running theme. Every operation answers FALSE
// when its theme part is missing, and the caller then draws the part itself.
class CDovoWinXPThemeManager : public CObject {
 public:
  CDovoWinXPThemeManager();
  ~CDovoWinXPThemeManager() override;
  CDovoWinXPThemeManager(const CDovoWinXPThemeManager&) = delete;
  CDovoWinXPThemeManager& operator=(const CDovoWinXPThemeManager&) = delete;

  virtual BOOL DrawCaptionButtonImage(CDC* pDC, CRect rect, BOOL bFlag1, BOOL bFlag2, BOOL bFlag3, BOOL bFlag4);
  virtual BOOL DrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, UINT uiState);
  virtual BOOL DrawStatusBarProgress(CDC* pDC, CWnd* pStatusBar, CRect rectProgress, int nProgressTotal,
                                     int nProgressCurr, COLORREF clrBar, COLORREF clrProgressBarDest,
                                     COLORREF clrProgressText, BOOL bProgressText);
  virtual BOOL DrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted);
  virtual BOOL DrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted);
  virtual BOOL FillRebarBackground(CDC* pDC, CWnd* pBar, CRect rect);
  virtual BOOL DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled, BOOL bPressed);
  virtual BOOL DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed);
  virtual BOOL DrawProgressBar(CDC* pDC, CRect rectProgress, CRect rectChunk, BOOL bInfiniteMode, BOOL bVertical,
                               int nPos, int nMin, int nMax);
  // -1 no theme, 0 not a standard one, 1 blue, 2 olive, 3 silver.
  virtual int GetStandardWindowsTheme();

  // The scheme of a theme from its file path and colour name; accentRead is
  // FALSE when the theme's accent hint could not be read.
  static int StandardThemeScheme(LPCWSTR themeFile, LPCWSTR colorName, BOOL accentRead);
  // The end of a status-bar progress chunk; rectProgress.left for a total of 0.
  static int ProgressChunkRight(const CRect& rectProgress, int nProgressTotal, int nProgressCurr);
  // The check-box state number of the BUTTON theme class, 1 to 12.
  static int CheckBoxThemeState(int nState, BOOL bHighlighted, BOOL bEnabled, BOOL bPressed);

 protected:
  void OpenThemes();
  void CloseThemes();
  BOOL DrawThemePart(HTHEME theme, CDC* pDC, int part, int state, const CRect& rect, const CRect* clip = nullptr);
  // Leaves color unchanged when the theme is not open or does not answer.
  void ReadThemeColor(HTHEME theme, int part, int state, int property, COLORREF& color) const;

  HTHEME m_hThemeWindow = nullptr;
  HTHEME m_hThemeToolBar = nullptr;
  HTHEME m_hThemeRebar = nullptr;
  HTHEME m_hThemeButton = nullptr;
  HTHEME m_hThemeStatusBar = nullptr;
  HTHEME m_hThemeComboBox = nullptr;
  HTHEME m_hThemeProgress = nullptr;
  HTHEME m_hThemeHeader = nullptr;
  HTHEME m_hThemeScrollBar = nullptr;
  HTHEME m_hThemeExplorerBar = nullptr;
  HTHEME m_hThemeTree = nullptr;
  HTHEME m_hThemeStartPanel = nullptr;
  HTHEME m_hThemeTaskBand = nullptr;
  HTHEME m_hThemeTaskBar = nullptr;
  HTHEME m_hThemeSpin = nullptr;
  HTHEME m_hThemeTab = nullptr;
  HTHEME m_hThemeToolTip = nullptr;
  HTHEME m_hThemeTrack = nullptr;
  HTHEME m_hThemeMenu = nullptr;
  HTHEME m_hThemeNavigation = nullptr;

  HINSTANCE m_hThemeDLL = nullptr;
  decltype(&::OpenThemeData) m_pfOpenThemeData = nullptr;
  decltype(&::CloseThemeData) m_pfCloseThemeData = nullptr;
  decltype(&::DrawThemeBackground) m_pfDrawThemeBackground = nullptr;
  decltype(&::GetThemeColor) m_pfGetThemeColor = nullptr;
  decltype(&::GetThemeSysColor) m_pfGetThemeSysColor = nullptr;
  decltype(&::GetCurrentThemeName) m_pfGetCurrentThemeName = nullptr;
  decltype(&::GetWindowTheme) m_pfGetWindowTheme = nullptr;
  decltype(&::GetThemePartSize) m_pfGetThemePartSize = nullptr;

  // Built on first use from the theme's caption-button bitmap; owned here.
  CDovoControlRenderer* m_pCaptionButtonRenderer = nullptr;

 private:
  void CloseThemeHandle(HTHEME& theme);
  BOOL CreateCaptionButtonRenderer();
};

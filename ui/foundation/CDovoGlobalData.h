#pragma once
#include <afxwin.h>
#include <dwmapi.h>
#include <shobjidl.h>
#include <uxtheme.h>

// The UI library's one object of cached system state: colours with their
// brushes and pens, fonts and text metrics, colour depth and DPI scale,
// Windows version flags and the optional system functions that not every
// Windows has. Every window of the library reads its fields directly and
// calls its wrappers, so that a missing function degrades a feature instead
// of failing. Refreshed only by the system notifications that bars, dialogs
// and frames forward; UI thread only.
class CDovoGlobalData {
 public:
  CDovoGlobalData();
  ~CDovoGlobalData();
  CDovoGlobalData(const CDovoGlobalData&) = delete;
  CDovoGlobalData& operator=(const CDovoGlobalData&) = delete;

  void UpdateSysColors();
  // After a look replaces colours of the bars and buttons.
  void RecreateBrushesAndPens();
  void UpdateFonts();
  void UpdateSysMetrics();
  void UpdateTextMetrics();
  // After the system resumes from suspension.
  BOOL Resume();
  // Releases what the object loaded; harmless when repeated.
  void CleanUp();

  // The cached system colour for the indices it keeps, else GetSysColor.
  COLORREF GetColor(int index) const;
  HCURSOR GetHandCursor();
  // major << 16 | minor.
  DWORD GetComCtlVersion();
  BOOL GetNonClientMetrics(NONCLIENTMETRICS& info);
  UINT GetRebarBandInfoSize();
  // "prefix:instance:style:cursor:brush", registered once.
  CString RegisterWindowClass(LPCTSTR prefix);

  BOOL DrawParentBackground(CWnd* window, CDC* dc, LPRECT clip = nullptr);
  // TRUE when drawn on glass; FALSE after drawing plainly.
  BOOL DrawTextOnGlass(HTHEME theme, CDC* dc, int part, int state, const CString& text, CRect rect, DWORD format,
                       int glowSize = 0, COLORREF color = static_cast<COLORREF>(-1));
  BOOL DrawIconOnGlass(HTHEME theme, CDC* dc, HICON icon, CRect rect);

  // Wrappers of the optional functions: FALSE, -1 or null when missing.
  HBITMAP GetThemeBitmap(HTHEME theme, int part, int state, int property, ULONG flags);
  BOOL SetLayeredAttrib(HWND window, COLORREF key, BYTE alpha, DWORD flags);
  BOOL UpdateLayeredWindow(HWND window, HDC screenDc, POINT* position, SIZE* size, HDC sourceDc, POINT* sourcePosition,
                           COLORREF key, BLENDFUNCTION* blend, DWORD flags);
  BOOL EnableAccessibilitySupport(BOOL enable = TRUE);
  void NotifyWinEvent(DWORD event, HWND window, LONG objectId, LONG childId);
  BOOL DwmExtendFrameIntoClientArea(HWND window, const MARGINS* margins);
  LRESULT DwmDefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  BOOL DwmIsCompositionEnabled();
  BOOL DwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size);
  BOOL DwmSetIconicThumbnail(HWND window, HBITMAP bitmap, DWORD flags);
  BOOL DwmSetIconicLivePreviewBitmap(HWND window, HBITMAP bitmap, POINT* clientOrigin, DWORD flags);
  BOOL DwmInvalidateIconicBitmaps(HWND window);
  BOOL EnableWindowNcRendering(HWND window, BOOL enable);
  BOOL ChangeWindowMessageFilter(UINT message, DWORD flag);
  void UpdateTaskbarAutoHideEdges();

  // The taskbar of Windows 7 and later, made once, on the UI thread after
  // the thread's OLE support started; null before that or when it cannot be
  // made. The wrappers answer FALSE without it.
  ITaskbarList3* GetTaskbarList();
  void ReleaseTaskbarList();
  BOOL TaskbarRegisterTab(HWND tab, HWND frame);
  BOOL TaskbarUnregisterTab(HWND tab);
  BOOL TaskbarSetTabOrder(HWND tab, HWND insertBefore);
  BOOL TaskbarSetThumbnailClip(HWND window, RECT* clip);
  BOOL TaskbarSetTabActive(HWND tab, HWND frame);
  BOOL TaskbarSetTabProperties(HWND tab, STPFLAG properties);

  // The rules of the refresh operations, apart from the system state they read.
  static double DpiScaleFromLogPixels(int logPixels);
  static LONG MainFontHeight(LONG menuFontHeight);
  // Face and quality of the main font from what is installed.
  static void ChooseMainFontFace(LOGFONT& font, BOOL segoeUiInstalled, BOOL tahomaInstalled);
  static BOOL KeepsMenuFontFace(BYTE menuCharSet, BOOL chineseLocale);
  static COLORREF LightTextColor(COLORREF windowText, COLORREF grayText, int bitsPerPixel);
  // Halfway between face and highlight, or a checkerboard of the two at 8 bits or fewer.
  static BOOL CreateLightBrush(CBrush& brush, COLORREF face, COLORREF highlight, int bitsPerPixel);
  static UINT NonClientMetricsSize(DWORD comCtlVersion);

  BOOL m_chineseLocale;
  HBRUSH m_hbrSysBtnHighlight;
  HBRUSH m_hbrSysBtnShadow;
  HBRUSH m_hbrSysWindow;

  COLORREF m_colorFace;
  COLORREF m_colorShadow;
  COLORREF m_colorBtnHighlight;
  COLORREF m_colorBtnText;
  COLORREF m_colorWindowFrame;
  COLORREF m_colorDarkShadow;
  COLORREF m_colorLight;
  COLORREF m_colorGrayText;
  COLORREF m_colorLightText;
  COLORREF m_colorSelection;
  COLORREF m_colorSelectionText;
  COLORREF m_colorLink;
  COLORREF m_colorLinkHot;
  COLORREF m_colorWindowCopy;
  // Bars, menus and controls paint with these; the looks may replace them.
  COLORREF m_colorBarFace;
  COLORREF m_colorBarShadow;
  COLORREF m_colorBarHighlight;
  COLORREF m_colorBarDarkShadow;
  COLORREF m_colorBarLight;
  COLORREF m_colorBarText;
  COLORREF m_colorWindow;
  COLORREF m_colorWindowText;
  COLORREF m_colorCaptionText;
  COLORREF m_colorMenuText;
  COLORREF m_colorActiveCaption;
  COLORREF m_colorInactiveCaption;
  COLORREF m_colorActiveCaptionGradient;
  COLORREF m_colorInactiveCaptionGradient;
  COLORREF m_colorInactiveCaptionText;
  COLORREF m_colorActiveBorder;
  COLORREF m_colorInactiveBorder;

  CBrush m_brushFace;
  CBrush m_brushSelection;
  CBrush m_brushLight;
  CBrush m_brushDarkShadow;
  CBrush m_brushActiveCaption;
  CBrush m_brushInactiveCaption;
  CBrush m_brushWindow;
  CBrush m_brushBarFace;
  CPen m_penSelection;
  CPen m_penBarFace;
  CPen m_penBarShadow;

  // Shared handles, loaded by the classes that use them; never destroyed.
  HCURSOR m_cursorSplitHorz;
  HCURSOR m_cursorSplitVert;
  HCURSOR m_cursorHand;
  HCURSOR m_cursorMove;
  HCURSOR m_cursorTabGroupA;
  HCURSOR m_cursorTabGroupB;
  HCURSOR m_cursorCalendar;
  // The grid's column drag and the no-drop cursor of that drag.
  HCURSOR m_cursorColumnDrag;
  HCURSOR m_cursorNoDrop;
  HICON m_iconUserTool;
  HICON m_iconLink;
  HICON m_iconColorMenu;
  HICON m_iconApplication;
  CSize m_smallIconSize;

  CFont m_fontMain;
  CFont m_fontLarge;
  CFont m_fontTip;
  CFont m_fontMainBold;
  CFont m_fontGuiBold;
  CFont m_fontMainUnderline;
  CFont m_fontGuiUnderline;
  CFont m_fontVertDown;
  CFont m_fontVertUp;
  CFont m_fontSmall;
  CFont m_fontMedium;
  CFont m_fontSymbols;

  BOOL m_isNT4;
  BOOL m_isWin9x;
  BOOL m_isWin2000Plus;
  BOOL m_isXPPlus;
  BOOL m_isVistaPlus;
  BOOL m_isWin7Plus;
  BOOL m_isWin8Plus;

  int m_bitsPerPixel;
  BOOL m_remoteSession;
  BOOL m_layeredWindowsSupported;
  int m_dragFrameWidth;
  int m_dragFrameWidthAlt;
  // Auto-hide strips: the gap between toolbar groups, and the margin before
  // the first toolbar.
  int m_autoHideToolBarGap;
  int m_autoHideStartMargin;
  int m_maxDockedPercent;
  int m_maxTipWidth;
  BOOL m_highContrastBlack;
  BOOL m_highContrastWhite;
  // Either high-contrast scheme is on.
  BOOL IsHighContrast() const { return m_highContrastBlack || m_highContrastWhite; }
  BOOL m_highColorImages;
  BOOL m_dialogsUseLook;
  CRect m_workArea;
  // All monitors together.
  CRect m_virtualScreen;
  BOOL m_menuAnimation;
  BOOL m_menuFade;
  DWORD m_layoutRTL;
  BOOL m_accessibilitySupport;
  BOOL m_updatingMetrics;
  BOOL m_showKeyboardCues;
  BOOL m_keyboardCuesAlways;
  BOOL m_ribbonMenuTooltips;
  BOOL m_windowShadows;

  int m_textHeight;
  int m_vertTextHeight;
  int m_largeTextHeight;
  int m_largeTextWidth;
  int m_textMargin;
  int m_vertTextMargin;
  int m_textWidth;
  int m_vertTextWidth;

  double m_dpiScale;
  BOOL m_scaleImagesByDpi;

  HMODULE m_moduleUxTheme;
  HMODULE m_moduleUser32;
  HMODULE m_moduleDwm;
  decltype(&::SetLayeredWindowAttributes) m_pfnSetLayeredWindowAttributes;
  decltype(&::UpdateLayeredWindow) m_pfnUpdateLayeredWindow;
  decltype(&::NotifyWinEvent) m_pfnNotifyWinEvent;
  decltype(&::DrawThemeParentBackground) m_pfnDrawThemeParentBackground;
  decltype(&::DrawThemeTextEx) m_pfnDrawThemeTextEx;
  decltype(&::DrawThemeIcon) m_pfnDrawThemeIcon;
  decltype(&::BeginBufferedPaint) m_pfnBeginBufferedPaint;
  decltype(&::BufferedPaintSetAlpha) m_pfnBufferedPaintSetAlpha;
  decltype(&::EndBufferedPaint) m_pfnEndBufferedPaint;
  decltype(&::DwmExtendFrameIntoClientArea) m_pfnDwmExtendFrameIntoClientArea;
  decltype(&::DwmDefWindowProc) m_pfnDwmDefWindowProc;
  decltype(&::DwmIsCompositionEnabled) m_pfnDwmIsCompositionEnabled;
  decltype(&::DwmSetWindowAttribute) m_pfnDwmSetWindowAttribute;
  decltype(&::DwmSetIconicThumbnail) m_pfnDwmSetIconicThumbnail;
  decltype(&::DwmSetIconicLivePreviewBitmap) m_pfnDwmSetIconicLivePreviewBitmap;
  decltype(&::DwmInvalidateIconicBitmaps) m_pfnDwmInvalidateIconicBitmaps;
  decltype(&::ChangeWindowMessageFilter) m_pfnChangeWindowMessageFilter;
  decltype(&::SetWindowTheme) m_pfnSetWindowTheme;
  decltype(&::GetThemeBitmap) m_pfnGetThemeBitmap;

  DWORD m_comCtlVersion;
  // 1 left, 2 right, 4 top, 8 bottom.
  DWORD m_taskbarAutoHideEdges;
  BOOL m_taskbarEdgesRead;
  // Owned: one reference, released by ReleaseTaskbarList.
  ITaskbarList3* m_taskbarList;
  // GetTaskbarList started COM, and CleanUp must end it.
  BOOL m_comInitializedHere;

 private:
  void ReadVersion();
  void ReadColors();
  void ReadLinkColors();
  void CreateMainFonts(LOGFONT font);
  void CreateDerivedFonts(LOGFONT font, const NONCLIENTMETRICS& metrics);
  void CreateVerticalAndGuiFonts(const LOGFONT& menuFont);
  void DeleteFonts();
  void LoadThemeFunctions();
  void LoadUser32Functions();
  void LoadDwmFunctions();
  void ClearEntryPoints();
};

// The process-wide global data, constructed before the application object.
extern CDovoGlobalData dovoGlobalData;

// Library-wide clean-up, called by the application as it exits.
void CleanUpUILibrary();

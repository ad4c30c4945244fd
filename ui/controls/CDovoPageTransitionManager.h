#pragma once
#include <afxmt.h>
#include <afxwin.h>

#include <map>
#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"

// Animates the change from one page window to another: the pages are
// captured once, the first is hidden, and every 10 ms tick the host's page
// rectangle is repainted with a sliding, zooming or fading composition of
// the captures (see DrawTransition).
class CDovoPageTransitionManager {
 public:
  enum PageTransitionEffect {
    PageTransitionNone = 0,
    PageTransitionSlideThrough = 1,
    PageTransitionSlide = 2,
    PageTransitionZoom = 3,
    PageTransitionFade = 4,
    PageTransitionSlideVertThrough = 5,
    PageTransitionSlideVert = 6,
  };

  CDovoPageTransitionManager() = default;
  virtual ~CDovoPageTransitionManager();

  CDovoPageTransitionManager(const CDovoPageTransitionManager&) = delete;
  CDovoPageTransitionManager& operator=(const CDovoPageTransitionManager&) = delete;

  // `pages` are in order, the lower page first; `margin` is taken off the
  // captured width and height; a non-zero `size` forces the transition
  // rectangle's width or height. TRUE when the animation runs.
  BOOL StartTransition(HWND host, const std::vector<HWND>& pages, BOOL backwards, CSize margin, CSize size);
  BOOL StartTransition(HWND host, HWND from, HWND to, BOOL backwards, CSize margin, CSize size);
  void StopTransition();
  // Paints the current frame in host client coordinates; `intoMemDC` when
  // the DC's surface covers only the transition rectangle, its device origin
  // at the rectangle's top left corner.
  void DrawTransition(CDC* dc, BOOL intoMemDC);

  COLORREF GetBackgroundColor() const { return m_clrBackground; }

  virtual void OnPageTransitionFinished() {}
  virtual void OnTimerStep();

 protected:
  int m_effect = PageTransitionNone;
  int m_duration = 300;  // milliseconds
  // What the host shows around the frames; -1 for nothing of its own.
  COLORREF m_clrBackground = static_cast<COLORREF>(-1);
  CDovoToolBarImages m_captures;
  CRect m_transitionRect;  // host client coordinates; empty when idle
  int m_position = 0;
  int m_step = 0;  // negative when running backwards
  int m_endPosition = 0;
  int m_oldImage = 0;
  int m_newImage = 0;
  UINT_PTR m_timer = 0;
  HWND m_host = nullptr;

 private:
  static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR timer, DWORD time);
  BOOL IsSlideThrough() const;
  BOOL IsVertical() const;
  BOOL CapturePages(const std::vector<HWND>& pages, CSize captureSize);
  BOOL StartAnimation(BOOL backwards);
  void DrawSlide(CDC* dc, const CRect& rect);
  void DrawZoom(CDC* dc, const CRect& rect);
  void DrawFade(CDC* dc, const CRect& rect);

  // Timer identifiers of running transitions to their managers; touched
  // only while s_timersLock is held, because thread timers of any manager
  // look themselves up here.
  static std::map<UINT_PTR, CDovoPageTransitionManager*> s_timers;
  static CCriticalSection s_timersLock;
};

/*
 * Captures the pages of a transition into m_captures and then drives m_position from a thread
 * timer until it reaches its end. StartTransition stops a previous run, captures the pages while
 * the host's redraw is off, and hands over to StartAnimation, which picks the range and step,
 * registers the timer in s_timers and takes the first step at once. Each tick goes through
 * TimerProc to OnTimerStep, which repaints the host rectangle synchronously. The thread that
 * starts a transition must pump messages, since the timer belongs to no window.
 */
#include "ui/controls/CDovoPageTransitionManager.h"

#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"

std::map<UINT_PTR, CDovoPageTransitionManager*> CDovoPageTransitionManager::s_timers;
CCriticalSection CDovoPageTransitionManager::s_timersLock;

namespace {

constexpr UINT kTickMilliseconds = 10;
constexpr int kFadeEnd = 255;
// WM_PRINT flags: the whole page with its frame, background and children.
constexpr LPARAM kCaptureFlags = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN;

// Prints the client areas of the window's shown children, and theirs, over
// its capture: some systems' default WM_PRINT leaves PRF_CHILDREN out, and a
// page's controls would be missing from its frames. Where the children were
// printed already they are printed again, alike.
void PrintChildren(HWND window, HDC dc, POINT windowOrigin) {
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    // The style bit is tested rather than IsWindowVisible, which also asks the ancestors and would
    // skip every child of a page that is itself still hidden.
    if ((::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    CRect client;
    ::GetClientRect(child, client);
    POINT origin{0, 0};
    ::ClientToScreen(child, &origin);
    // Offsets are relative to the captured page: with the page at screen (100, 200) and the
    // child's client area at (110, 230), the child is printed at (10, 30).
    origin.x -= windowOrigin.x;
    origin.y -= windowOrigin.y;
    // The saved state undoes both the viewport shift and the clip, so each sibling and the
    // recursion below start from the page's own origin.
    const int saved = ::SaveDC(dc);
    POINT previous{0, 0};
    ::GetViewportOrgEx(dc, &previous);
    ::SetViewportOrgEx(dc, previous.x + origin.x, previous.y + origin.y, nullptr);
    ::IntersectClipRect(dc, 0, 0, client.right, client.bottom);
    ::SendMessage(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    ::RestoreDC(dc, saved);
    // The page's origin is passed down unchanged because positions at every depth are computed
    // from screen coordinates.
    PrintChildren(child, dc, windowOrigin);
  }
}

}  // namespace

CDovoPageTransitionManager::~CDovoPageTransitionManager() { StopTransition(); }

BOOL CDovoPageTransitionManager::StartTransition(HWND host, HWND from, HWND to, BOOL backwards, CSize margin,
                                                 CSize size) {
  // The lower page comes first whatever the direction, so a backwards run lists the target before
  // the page being left.
  const std::vector<HWND> pages = backwards ? std::vector<HWND>{to, from} : std::vector<HWND>{from, to};
  return StartTransition(host, pages, backwards, margin, size);
}

BOOL CDovoPageTransitionManager::StartTransition(HWND host, const std::vector<HWND>& pages, BOOL backwards,
                                                 CSize margin, CSize size) {
  StopTransition();
  if (host == nullptr || pages.size() < 2 || m_duration < 1 || m_effect == PageTransitionNone) return FALSE;

  m_host = host;
  CRect rect;
  ::GetWindowRect(pages.front(), rect);
  if (size.cx != 0) rect.right = rect.left + size.cx;
  if (size.cy != 0) rect.bottom = rect.top + size.cy;
  const BOOL rightToLeft = (::GetWindowLong(host, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  // For a 400 by 300 rectangle and a margin of (10, 5) the captures are 390 by 295, or 400 by 295
  // in a right-to-left host, where the horizontal margin is not taken off.
  const CSize captureSize(rect.Width() - (rightToLeft ? 0 : margin.cx), rect.Height() - margin.cy);
  ::MapWindowPoints(nullptr, host, reinterpret_cast<LPPOINT>(&rect), 2);
  rect.NormalizeRect();
  m_transitionRect = rect;
  m_captures.SetImageSize(captureSize);

  ::SendMessage(host, WM_SETREDRAW, FALSE, 0);
  // These indexes match the page order above for two pages: going backwards, the page being left
  // is image 1 and the target image 0. Fade and zoom use them; a slide relies on the list order
  // and the position instead.
  m_oldImage = backwards ? 1 : 0;
  m_newImage = backwards ? 0 : 1;
  const BOOL captured = CapturePages(pages, captureSize);
  // The page is hidden only once its capture exists, and while the host's redraw is still off.
  if (captured) ::ShowWindow(pages.front(), SW_HIDE);
  // The host draws again even when nothing could be captured, or it would
  // stay frozen.
  ::SendMessage(host, WM_SETREDRAW, TRUE, 0);
  if (!captured) {
    StopTransition();
    return FALSE;
  }
  return StartAnimation(backwards);
}

BOOL CDovoPageTransitionManager::CapturePages(const std::vector<HWND>& pages, CSize captureSize) {
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(captureSize, nullptr);
  if (bitmap == nullptr) return FALSE;
  CDC memoryDC;
  memoryDC.CreateCompatibleDC(nullptr);
  for (size_t index = 0; index < pages.size(); ++index) {
    const bool end = index == 0 || index + 1 == pages.size();
    // Middle pages matter only to the slide-through effects; the others capture just the first and
    // last page.
    if (!end && !IsSlideThrough()) continue;
    HGDIOBJ previous = ::SelectObject(memoryDC, bitmap);
    ::SendMessage(pages[index], WM_PRINT, reinterpret_cast<WPARAM>(memoryDC.GetSafeHdc()), kCaptureFlags);
    CRect window;
    ::GetWindowRect(pages[index], window);
    PrintChildren(pages[index], memoryDC.GetSafeHdc(), window.TopLeft());
    ::SelectObject(memoryDC, previous);
    m_captures.AddImage(bitmap);
  }
  ::DeleteObject(bitmap);
  return TRUE;
}

BOOL CDovoPageTransitionManager::StartAnimation(BOOL backwards) {
  if (m_effect == PageTransitionFade || m_effect == PageTransitionZoom) {
    m_endPosition =
        m_effect == PageTransitionFade ? kFadeEnd : std::min(m_transitionRect.Width(), m_transitionRect.Height());
    // A fade over 300 ms steps by 255 * 10 / 300 = 8 and ends on tick 32, at 256. Fade and zoom
    // count upwards in both directions, since the old and new image indexes already carry the
    // direction.
    m_step = std::max(1, m_endPosition * static_cast<int>(kTickMilliseconds) / m_duration);
    m_position = 0;
  } else {
    const CSize imageSize = m_captures.GetImageSize();
    // Three captures 400 wide give an end of 800 and, over 300 ms, a step of 26. Backwards the
    // position starts at 800 and falls; the minimum step of one pixel keeps long durations moving.
    m_endPosition = (m_captures.GetCount() - 1) * (IsVertical() ? imageSize.cy : imageSize.cx);
    const int distance = m_endPosition * static_cast<int>(kTickMilliseconds) / m_duration;
    m_position = backwards ? m_endPosition : 0;
    m_step = backwards ? std::min(-1, -distance) : std::max(1, distance);
  }
  if (m_step == 0 || m_endPosition <= 0) {
    StopTransition();
    return FALSE;
  }

  m_timer = ::SetTimer(nullptr, 0, kTickMilliseconds, TimerProc);
  if (m_timer == 0) {
    StopTransition();
    return FALSE;
  }
  {
    CSingleLock lock(&s_timersLock, TRUE);
    s_timers[m_timer] = this;
  }
  OnTimerStep();
  return TRUE;
}

void CALLBACK CDovoPageTransitionManager::TimerProc(HWND, UINT, UINT_PTR timer, DWORD) {
  CDovoPageTransitionManager* manager = nullptr;
  {
    // The lock covers only the lookup. A tick already queued when KillTimer ran finds no entry
    // here and is dropped.
    CSingleLock lock(&s_timersLock, TRUE);
    const auto found = s_timers.find(timer);
    if (found != s_timers.end()) manager = found->second;
  }
  if (manager != nullptr) manager->OnTimerStep();
}

void CDovoPageTransitionManager::OnTimerStep() {
  m_position += m_step;
  const bool finished = (m_step < 0 && m_position < 1) || (m_step > 0 && m_position >= m_endPosition);
  // The rectangle is copied because StopTransition empties it, and the host must still be
  // repainted once more without the animation. m_host survives the stop for the same reason.
  const CRect rect = m_transitionRect;
  if (finished) {
    StopTransition();
    OnPageTransitionFinished();
  }
  if (m_host != nullptr) ::RedrawWindow(m_host, rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDovoPageTransitionManager::StopTransition() {
  if (m_timer != 0) {
    ::KillTimer(nullptr, m_timer);
    CSingleLock lock(&s_timersLock, TRUE);
    s_timers.erase(m_timer);
  }
  m_timer = 0;
  m_position = 0;
  m_step = 0;
  m_endPosition = 0;
  // An empty rectangle is the idle mark on which DrawTransition returns without painting.
  m_transitionRect.SetRectEmpty();
  m_captures.Clear();
}

BOOL CDovoPageTransitionManager::IsSlideThrough() const {
  return m_effect == PageTransitionSlideThrough || m_effect == PageTransitionSlideVertThrough;
}

BOOL CDovoPageTransitionManager::IsVertical() const {
  return m_effect == PageTransitionSlideVertThrough || m_effect == PageTransitionSlideVert;
}

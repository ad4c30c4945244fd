#pragma once
#include <afxwin.h>

#include <memory>

// Mix-in of the library's windows that turns WM_GESTURE into calls of its
// virtual handlers. Each handler returns TRUE when it consumed the gesture.
class CDovoGestureBase {
 public:
  CDovoGestureBase() = default;
  virtual ~CDovoGestureBase() = default;

  virtual BOOL OnGestureZoom(CPoint /*center*/, double /*zoomFactor*/) { return FALSE; }
  // The handler may leave an over-pan offset for the panning feedback.
  virtual BOOL OnGesturePan(CPoint /*previous*/, CPoint /*current*/, CSize& /*overPan*/) { return FALSE; }
  virtual BOOL OnGestureRotate(CPoint /*center*/, double /*angle*/) { return FALSE; }
  virtual BOOL OnGestureTwoFingerTap(CPoint /*point*/) { return FALSE; }
  virtual BOOL OnGesturePressAndTap(CPoint /*point*/, long /*delta*/) { return FALSE; }

  // TRUE when the message must go on to default processing (which closes
  // the gesture handle); FALSE when a handler consumed it and the handle is
  // closed here.
  BOOL ProcessGestureEvent(CWnd* window, WPARAM wParam, LPARAM lParam);

 private:
  BOOL Dispatch(CWnd* window, const GESTUREINFO& info, CPoint point);
  BOOL DispatchPan(CWnd* window, const GESTUREINFO& info, CPoint point);
  void ResetGesture();

  std::unique_ptr<GESTUREINFO> m_gestureInfo;  // null until the first gesture
  CPoint m_lastLocation = CPoint(-1, -1);
  ULONGLONG m_lastArguments = 0;
};

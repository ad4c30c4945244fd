/*
 * Decodes one WM_GESTURE message, converts its location to client coordinates and passes it to the
 * matching virtual handler. The location and arguments of the preceding message are kept between
 * calls, because zoom, pan and rotation are measured against them. A begin message seeds that
 * state and an end message clears it.
 */
#include "ui/foundation/CDovoGestureBase.h"

#include "ui/foundation/CDovoGestureManager.h"

namespace {

// Drops the high half and reads the rest as signed, so 0xFFFFFFFF becomes -1.
LONG LowSigned32(ULONGLONG arguments) { return static_cast<LONG>(static_cast<DWORD>(arguments)); }

}  // namespace

BOOL CDovoGestureBase::ProcessGestureEvent(CWnd* window, WPARAM /*wParam*/, LPARAM lParam) {
  if (!m_gestureInfo) m_gestureInfo.reset(new GESTUREINFO);
  GESTUREINFO& info = *m_gestureInfo;
  ZeroMemory(&info, sizeof(info));
  info.cbSize = sizeof(info);
  const HGESTUREINFO handle = reinterpret_cast<HGESTUREINFO>(lParam);
  if (!dovoGestureManager.GetGestureInfo(handle, &info)) {
    ZeroMemory(&info, sizeof(info));
    return TRUE;
  }
  CPoint point(info.ptsLocation.x, info.ptsLocation.y);
  window->ScreenToClient(&point);

  if (info.dwID == GID_BEGIN) {
    m_lastLocation = point;
    m_lastArguments = info.ullArguments;
    return TRUE;
  }
  if (info.dwID == GID_END) {
    ResetGesture();
    return TRUE;
  }
  const BOOL consumed = Dispatch(window, info, point);
  // Stored even when no handler consumed the message, so the next step is measured from this
  // message and not from the last consumed one.
  m_lastLocation = point;
  m_lastArguments = info.ullArguments;
  if (!consumed) return TRUE;
  dovoGestureManager.CloseGestureInfoHandle(handle);
  return FALSE;
}

BOOL CDovoGestureBase::Dispatch(CWnd* window, const GESTUREINFO& info, CPoint point) {
  switch (info.dwID) {
    case GID_ZOOM:
      // Without a previous distance there is no factor.
      if (m_lastArguments == 0) return FALSE;
      // A distance of 300 after 200 gives the factor 1.5.
      return OnGestureZoom(point, static_cast<double>(LowSigned32(info.ullArguments)) /
                                      static_cast<double>(LowSigned32(m_lastArguments)));
    case GID_PAN:
      return DispatchPan(window, info, point);
    case GID_ROTATE: {
      // The first rotation message only supplies the reference value, which ProcessGestureEvent
      // stores after this return.
      if ((info.dwFlags & GF_BEGIN) != 0) return FALSE;
      const WORD change = static_cast<WORD>(m_lastArguments - info.ullArguments);
      return OnGestureRotate(point, change / 65535.0 * 4.0 * 3.14159265 - 6.2831853);
    }
    case GID_TWOFINGERTAP:
      return OnGestureTwoFingerTap(point);
    case GID_PRESSANDTAP:
      return OnGesturePressAndTap(point, LowSigned32(info.ullArguments));
    default:
      return FALSE;
  }
}

BOOL CDovoGestureBase::DispatchPan(CWnd* window, const GESTUREINFO& info, CPoint point) {
  const HWND handle = window->GetSafeHwnd();
  if ((info.dwFlags & GF_BEGIN) != 0) {
    dovoGestureManager.BeginPanningFeedback(handle);
  } else if ((info.dwFlags & GF_END) != 0) {
    dovoGestureManager.EndPanningFeedback(handle, TRUE);
  }
  CSize overPan(0, 0);
  const BOOL consumed = OnGesturePan(m_lastLocation, point, overPan);
  if (overPan.cx != 0 || overPan.cy != 0) {
    dovoGestureManager.UpdatePanningFeedback(handle, overPan.cx, overPan.cy, info.dwFlags & GF_INERTIA);
  }
  return consumed;
}

// Needs m_gestureInfo to be allocated, which ProcessGestureEvent does before it can get here.
void CDovoGestureBase::ResetGesture() {
  m_lastLocation = CPoint(-1, -1);
  m_lastArguments = 0;
  ZeroMemory(m_gestureInfo.get(), sizeof(GESTUREINFO));
}

#pragma once
#include <afxwin.h>

class CDovoControlBar;

// The non-client area of a bar that owns one: the room its borders and
// gripper take, and their painting through the current look.
class CDovoControlBarImpl {
 public:
  // The bar is not owned; it outlives this object.
  explicit CDovoControlBarImpl(CDovoControlBar* bar) : m_pBar(bar) {}
  virtual ~CDovoControlBarImpl() = default;
  CDovoControlBarImpl(const CDovoControlBarImpl&) = delete;
  CDovoControlBarImpl& operator=(const CDovoControlBarImpl&) = delete;

  // Takes the borders and the gripper off a WM_NCCALCSIZE rectangle.
  void CalcNcSize(RECT& rect) const;
  // Paints the non-client area; call from WM_NCPAINT, whose update region it keeps to.
  void DrawNcArea();
  // The gripper in the bar's client coordinates, else from the window's
  // top-left corner; empty when the bar is not docked.
  void GetGripperRect(CRect& rect, BOOL clientCoordinates) const;
  // The parent's background under the bar.
  void DrawParentBackground(CDC* dc) const;

 private:
  // Keeps the DC to the part of a WM_NCPAINT update region over the window.
  void ClipToUpdateRegion(CDC& dc, WPARAM updateRegion) const;

  CDovoControlBar* m_pBar;
};

#pragma once
#include <afxwin.h>

// The outline that follows the cursor while a bar is dragged in the standard
// mode, where the bar itself moves only on release. Drawn inverted on the
// screen, so that drawing it again takes it away.
class CDovoDragFrameImpl {
 public:
  CDovoDragFrameImpl() = default;
  CDovoDragFrameImpl(const CDovoDragFrameImpl&) = delete;
  CDovoDragFrameImpl& operator=(const CDovoDragFrameImpl&) = delete;
  ~CDovoDragFrameImpl() { EndDrawDragFrame(); }

  void Init(CWnd* draggedWindow) { m_pDraggedWnd = draggedWindow; }

  // The first call outlines the dragged window; later ones shift the
  // outline by how far the cursor went since.
  void MoveDragFrame() {
    if (m_pDraggedWnd == nullptr || m_pDraggedWnd->GetSafeHwnd() == nullptr) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (!m_bDragStarted) {
      m_bDragStarted = TRUE;
      m_ptStart = cursor;
      m_pDraggedWnd->GetWindowRect(m_rectStart);
      m_rectDrag = m_rectStart;
      Draw(m_rectDrag, nullptr);
      return;
    }
    const CRect previous = m_rectDrag;
    m_rectDrag = m_rectStart;
    m_rectDrag.OffsetRect(cursor - m_ptStart);
    Draw(m_rectDrag, &previous);
  }

  // Takes the outline off the screen; the last rectangle stays readable.
  void EndDrawDragFrame() {
    if (!m_bDragStarted) return;
    m_bDragStarted = FALSE;
    Draw(nullptr, &m_rectDrag);
  }

  // The last cursor point of an immediate drag, in screen coordinates.
  CPoint m_ptHot;
  // The outline is on the screen.
  BOOL m_bDragStarted = FALSE;
  // Where the outline was last drawn, in screen coordinates.
  CRect m_rectDrag;

 private:
  static constexpr int kThickness = 3;

  static void Draw(LPCRECT rect, LPCRECT previous) {
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return;
    const CRect none;
    const CSize thickness(kThickness, kThickness);
    CDC::FromHandle(screen)->DrawDragRect(rect != nullptr ? rect : &none, rect != nullptr ? thickness : CSize(0, 0),
                                          previous, previous != nullptr ? thickness : CSize(0, 0));
    ::ReleaseDC(nullptr, screen);
  }

  CWnd* m_pDraggedWnd = nullptr;
  CPoint m_ptStart;
  CRect m_rectStart;
};

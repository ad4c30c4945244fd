#pragma once
#include <afxole.h>
#include <afxwin.h>

// The source side of a drag of appointments out of a planner. An
// application may give it cursors for the move and copy effects; it owns
// them until the control goes (a system cursor is only borrowed).
class CDovoPlannerDropSource : public COleDropSource {
 public:
  CDovoPlannerDropSource() = default;
  ~CDovoPlannerDropSource() override;
  CDovoPlannerDropSource(const CDovoPlannerDropSource&) = delete;
  CDovoPlannerDropSource& operator=(const CDovoPlannerDropSource&) = delete;

  SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
  SCODE GiveFeedback(DROPEFFECT dropEffect) override;
  BOOL OnBeginDrag(CWnd* pWnd) override;
  // Forgets the last drag; the cursors stay for the next one.
  virtual void Empty();

  BOOL escapePressed = FALSE;
  BOOL dragStarted = FALSE;
  HCURSOR moveCursor = nullptr;
  HCURSOR copyCursor = nullptr;
};

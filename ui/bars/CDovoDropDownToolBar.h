#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolBar.h"

// The toolbar shown in a drop-down button's popup. It is locked: it keeps
// its own images and sizes and is never customized. The mouse slides over
// its buttons with the button held, and the release chooses one.
class CDovoDropDownToolBar : public CDovoToolBar {
 public:
  CDovoDropDownToolBar();

  // Always loaded as locked, whatever the caller asks.
  BOOL LoadBitmap(UINT normalId, UINT coldId = 0, UINT menuId = 0, BOOL locked = FALSE, UINT disabledId = 0,
                  UINT menuDisabledId = 0) override;
  BOOL LoadToolBar(UINT resourceId, UINT coldId = 0, UINT menuId = 0, BOOL locked = FALSE, UINT disabledId = 0,
                   UINT menuDisabledId = 0, UINT normalId = 0) override;
  // The buttons update against the bar's own command target.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  // The popup frame handles no command: the bar's commands and their
  // updates go where the toolbar it copies sends its own.
  CWnd* GetCommandTarget() const override;
  // The chosen button's command becomes the drop-down button's default and
  // goes to the owner; the popup closes once the release is handled.
  virtual BOOL OnSendCommand(const CDovoToolbarButton* pButton);
  BOOL OnReleaseButton(const CDovoToolbarButton* pButton) override;

  // Shows the very buttons of the toolbar, with its images, sizes, owner
  // and command routing. The caller empties the button list again before
  // the bar goes, so that the buttons stay with the toolbar.
  void TakeButtonsOf(const CDovoToolBar& source);

 protected:
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // The popup closes after the message being handled, which may be its own bar's.
  void CloseFrame();

  // The toolbar whose buttons the bar shows; not owned.
  const CDovoToolBar* m_pSourceToolBar = nullptr;
};

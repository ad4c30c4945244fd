#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoDropDownFrame;

// A toolbar button that stands for a whole second toolbar: it shows the
// image of one of that toolbar's commands, its default command, with a
// small triangle. A short click sends the default command; holding the
// button down opens the second toolbar under it, and the item chosen there
// becomes the new default. It opens even while its own command is disabled.
class CDovoDropDownToolbarButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoDropDownToolbarButton)

 public:
  // Locked: the image is never registered for the command.
  CDovoDropDownToolbarButton();
  // The toolbar is not owned; the button shows the image of `id`'s button on it.
  CDovoDropDownToolbarButton(LPCTSTR lpszName, CDovoToolBar* pToolBar, UINT id = 0);
  // A button deleted while held lets its timer go; its open popup closes.
  ~CDovoDropDownToolbarButton() override;

  void Serialize(CArchive& ar) override;
  void CopyFrom(const CDovoToolbarButton& source) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  // Starts the hold, or once it ran out opens or closes the popup; never
  // takes the press from the toolbar.
  BOOL OnClick(CWnd* pWnd, BOOL bDelay) override;
  // FALSE for a release within the hold: the toolbar sends the default command.
  BOOL OnClickUp() override;
  // The button always shows an image and no text.
  void OnChangeParentWnd(CWnd* parent) override;
  // Builds the menu item's sub-menu from the toolbar's commands.
  BOOL PrepareMenuItemCopy(CDovoToolbarMenuButton& menuItem) override;
  void OnCancelMode() override;
  // Greys the commands that change the button's image or text.
  BOOL OnCustomizeMenu(CMenu* pMenu) override;
  // The toolbar's name stands for the button in the command lists.
  int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
  BOOL IsOnPlainToolbar() const override;

  // The button stands for the command of the toolbar's button with this ID
  // and shows that button's image and text.
  void SetDefaultCommand(UINT uiCmd);
  // Opens the popup toolbar below or beside the button, in screen
  // coordinates of `pWnd` (the parent window when null).
  BOOL DropDownToolbar(CWnd* pWnd);

  CDovoToolBar* GetToolBar() const { return m_pToolBar; }
  CDovoDropDownFrame* GetPopup() const { return m_pPopupMenu; }
  int GetDefaultImage() const { return m_iSelectedImage; }
  const CString& GetName() const { return m_strName; }
  // The button whose hold is running; null when none.
  static CDovoDropDownToolbarButton* GetPendingButton() { return s_pPendingButton; }

  // How long the button must be held before the toolbar drops down.
  static constexpr UINT kHoldDelay = 500;
  static constexpr UINT_PTR kHoldTimerId = 1;

 private:
  friend class CDovoDropDownFrame;

  // The timer's callback reaches the button only through the pending pointer.
  static void CALLBACK OnHoldTimer(HWND hWnd, UINT message, UINT_PTR idEvent, DWORD time);
  void StopHold();
  void ClosePopup();
  // The triangle's sides, scaled for the screen.
  static int ArrowSize();
  // The tip part of the command's string, after its first line feed.
  static CString CommandTip(UINT id);

  // Not owned.
  CDovoToolBar* m_pToolBar = nullptr;
  CString m_strName;
  // Owned by its window, which clears this pointer when it goes.
  CDovoDropDownFrame* m_pPopupMenu = nullptr;
  UINT_PTR m_uiTimer = 0;
  int m_iSelectedImage = -1;
  CString m_strDefaultText;
  BOOL m_bInternalDraw = FALSE;
  BOOL m_bLocalUserButton = FALSE;

  static inline CDovoDropDownToolbarButton* s_pPendingButton = nullptr;
};

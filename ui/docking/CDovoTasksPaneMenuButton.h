#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

class CDovoTasksPane;

// The toolbar button that shows the shown page's name and opens the pane's
// pages menu.
class CDovoTasksPaneMenuButton : public CDovoToolbarMenuButton {
  DECLARE_SERIAL(CDovoTasksPaneMenuButton)

 public:
  CDovoTasksPaneMenuButton() = default;
  CDovoTasksPaneMenuButton(HMENU menu, LPCTSTR text);

  // On a tasks pane, or on a bar of one, the button belongs to that pane.
  void OnChangeParentWnd(CWnd* parent) override;
  // The pane's pages menu as it stands now; none without a pane.
  HMENU CreateMenu() const override;
  // Opens towards the left, from the button's right edge; the pane hears
  // the menu from its start, so that the frame greys none of its items.
  CDovoPopupMenu* CreatePopupMenu() override;
  CDovoTasksPane* GetPane() const { return m_pPane; }

 protected:
  // Not owned.
  CDovoTasksPane* m_pPane = nullptr;
};

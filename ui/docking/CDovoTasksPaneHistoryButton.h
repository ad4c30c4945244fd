#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

class CDovoTasksPane;

// Back or Forward with a drop-down of the pages that way, newest first
// for Back. Choosing a page sends the button's command while its menu is
// open, and the pane jumps there.
class CDovoTasksPaneHistoryButton : public CDovoToolbarMenuButton {
  DECLARE_SERIAL(CDovoTasksPaneHistoryButton)

 public:
  CDovoTasksPaneHistoryButton() = default;
  // A locked button whose sub-menu starts empty.
  CDovoTasksPaneHistoryButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE);

  // On a tasks pane, or on a bar of one, the button belongs to that pane;
  // it always shows its arrow.
  void OnChangeParentWnd(CWnd* parent) override;
  // The previous (Back) or next (Forward) pages of the pane, each item
  // carrying the button's command. Nothing without a pane.
  void RebuildMenu();
  // The pane hears the menu from its start: the frame, which has no
  // handler for the pane's commands, would grey every item.
  CDovoPopupMenu* CreatePopupMenu() override;
  CDovoTasksPane* GetPane() const { return m_pPane; }

  // The names the menu was last built from.
  CStringList m_pages;

 protected:
  // Not owned.
  CDovoTasksPane* m_pPane = nullptr;
};

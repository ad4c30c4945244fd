#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/looks/classic/tests/StateButton.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/menus/CDovoPopupMenuBar.h"

// One column of the operation table: the state a control asks its part to
// be drawn in.
struct PartState {
  const char* name;
  bool hot;
  bool pressed;
  bool checked;
  bool disabled;
};

extern const PartState kPartStates[6];

// A header that asks for the look's own colours.
class LookHeader : public CDovoHeaderCtrl {
 public:
  LookHeader() { m_bVisualManagerStyle = TRUE; }
};

// Everything one drawing call needs: the look, the DC, the rectangle of the
// part and the state, with the small controls the operations ask about
// already set to that state.
class LookCall {
 public:
  LookCall(CDovoVisualManager& look, CDC& dc, const CRect& rect, const PartState& state);
  LookCall(const LookCall&) = delete;
  LookCall& operator=(const LookCall&) = delete;

  // Only for rows that run under the Office XP look or the looks built on it.
  CDovoVisualManagerXP& officeXP() { return static_cast<CDovoVisualManagerXP&>(look); }
  // Only for rows that run under the Office 2003 look or the looks built on it.
  CDovoVisualManager2003& office2003() { return static_cast<CDovoVisualManager2003&>(look); }
  // Only for rows that run under the 2007 look.
  CDovoVisualManager2007& office2007() { return static_cast<CDovoVisualManager2007&>(look); }
  CDovoVisualManager::CDovoButtonState buttonState() const;
  // The TBBS_ flags of the state.
  UINT buttonStyle() const;
  // 0 normal, 1 pressed, 2 hot, as caption buttons count them.
  int captionButtonState() const;
  // ODS_ flags of the state.
  UINT ownerDrawState() const;

  CDovoVisualManager& look;
  CDC* dc;
  CRect rect;
  BOOL hot, pressed, checked, disabled;
  CDovoToolbarButton toolbarButton;
  CDovoToolbarMenuButton menuItem;
  StateButton button;
  LookHeader header;
  CDovoScrollBar scrollBar;
  CPen pen1, pen2;

 private:
  CDovoPopupMenuBar m_menu;
};

#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/bars/CDovoToolBarMeasure.h"

// Places a toolbar's buttons: which of them end a row, which do not fit and
// go behind the chevron, and where each one sits. The chevron, when the bar
// has one, is the last item.
class CDovoToolBarLayout {
 public:
  struct Item {
    BOOL separator = FALSE;
    // The user left the button on the bar.
    BOOL shown = TRUE;
    // The button ends its row.
    BOOL wrap = FALSE;
    // Laid out but not drawn: an idle separator or a button behind the chevron.
    BOOL hidden = FALSE;
    CRect rect;
  };

  // The bar's column width and row height, and the size of one button.
  CDovoToolBarLayout(CDovoToolBarMeasure& measure, CSize cell, CSize buttonSize);

  // Sets the wrap flags for a width; answers the number of rows.
  int WrapButtons(int width, int height);
  // The extent of the buttons as the wrap flags arrange them.
  CSize CalcSize(BOOL vertical);
  // Chooses the wrap flags so that the bar fits `length`: along a horizontal
  // bar the narrowest width with as few rows as the length allows, for a
  // vertical request the narrowest width whose height fits.
  void SizeToLength(int length, BOOL vertical);
  // Gives every item its rectangle within `client` and fills the chevron's
  // list of buttons that did not fit.
  void AdjustLocations(const CRect& client);

  std::vector<Item> items;
  BOOL horizontal = TRUE;
  BOOL floating = FALSE;
  BOOL customizeMode = FALSE;
  BOOL hasChevron = FALSE;
  // The chevron carries a customize command, so it shows even when all fits.
  BOOL chevronHasCommand = FALSE;
  // The chevron measures 0 x 0.
  BOOL chevronEmpty = FALSE;
  // Each row sits in the middle of the client width (a floating bar with
  // text labels) instead of at its left.
  BOOL centreRows = FALSE;
  // The buttons behind the chevron after AdjustLocations.
  std::vector<int> overflow;

 private:
  static constexpr int kRowGap = 5;
  static constexpr int kUnbounded = 32767;

  int ButtonCount() const;
  BOOL IsChevron(int index) const;
  CSize Measure(int index, CSize defaultSize);
  void SizeToWidth(int length);
  void SizeToHeight(int length);
  CSize ChevronRoom(int index, CSize chevron) const;
  void CentreRow(int last, int rowWidth, const CRect& client, int start);

  CDovoToolBarMeasure& m_measure;
  CSize m_cell;
  CSize m_buttonSize;
};

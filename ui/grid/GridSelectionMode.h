#pragma once

// The mode bits of CDovoGridCtrl::SetCurSel; 0 clears the selection.
enum GridSelectionMode : unsigned long {
  SelectionAll = 0x001,         // every shown cell; the id becomes (-2, -2)
  SelectionRowSpan = 0x002,     // the range spans all shown columns
  SelectionColumnSpan = 0x004,  // the range spans all rows
  SelectionItem = 0x008,        // select at the id (keyboard, program)
  SelectionFocusOnly = 0x010,   // move the current id only, within the selection
  SelectionClick = 0x020,       // select at the id (mouse)
  SelectionExtend = 0x040,      // extend the last range to the id (drag)
  SelectionClear = 0x080,       // drop every range first
  SelectionExtendLast = 0x100,  // extend the last range from the current id
  SelectionAddRange = 0x200,    // start a new range beside the others
  SelectionToggle = 0x400,      // a selected cell is taken out
};

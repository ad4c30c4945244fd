#pragma once

// The direction bits of CDovoGridCtrl::MoveToNextCell.
enum GridNextCellFlags : unsigned long {
  NextCellUp = 0x001,
  NextCellDown = 0x002,
  NextCellLeft = 0x004,
  NextCellRight = 0x008,
  NextCellWrapToPrevRow = 0x010,  // at the row's first cell: the last cell of the row above
  NextCellWrapToNextRow = 0x020,  // at the row's last cell: the first cell of the row below
  NextCellRowUp = 0x100,
  NextCellRowDown = 0x200,
  NextCellHome = 0x400,
  NextCellEnd = 0x800,
  // What is left of the flags when there is no current cell to move sideways from.
  NextCellRowMoves = 0xF03,
};

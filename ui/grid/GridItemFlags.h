#pragma once

// The bits of a grid item's flags.
enum GridItemFlags : unsigned long {
  ItemList = 0x0001,          // the value is picked from a drop-down list
  ItemButton = 0x0002,        // a browse button; ItemList wins over it
  ItemSpin = 0x0004,          // the editor has a spin control
  ItemAlignTop = 0x0010,      // the text sits at the top
  ItemAlignVCenter = 0x0020,  // centred vertically; no alignment bit counts as this
  ItemAlignBottom = 0x0040,   // the text sits at the bottom
  ItemMultiLine = 0x0200,
  ItemWordWrap = 0x0400,  // with ItemMultiLine
};

/*
 * Each entry's offset is the text's size before that entry is added, so text, offsets, lengths and
 * count must grow together in appendN.
 */
#include "mail/pki/_mkStringTable.h"

void _mkStringTable::appendN(const char* text, int length) {
  if (text == nullptr || *text == '\0' || length <= 0) return;
  offsets_.append(text_.getSize());
  text_.appendN(text, length);
  lengths_.append(length);
  ++count_;
}

bool _mkStringTable::getString(int index, StringBuffer& out) const {
  if (index < 0 || index >= count_) return false;
  out.appendN(text_.getString() + offsets_.elementAt(index), lengths_.elementAt(index));
  return true;
}

#pragma once
#include <oleacc.h>

// The VARIANT an accessibility client names a child by.
inline VARIANT AccessibleChild(long id) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

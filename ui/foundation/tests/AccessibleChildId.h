#pragma once

#include <oleauto.h>

// A child argument of an IAccessible call, of any variant type.
inline VARIANT ChildId(VARTYPE type, long value) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = type;
  child.lVal = value;
  return child;
}

/*
 * Decides dash or gap from the point's place in a repeating cycle, 5 points long for dots and 24
 * otherwise.
 */
#include "ui/foundation/DovoDashPattern.h"

bool DovoIsDashGap(int style, int n) {
  const int m = n % 24;
  switch (style) {
    case 1:
      return m >= 18;
    case 2:
      return n % 5 >= 2;
    case 3:
      return (m >= 10 && m <= 14) || m >= 18;
    case 4:
      return (m >= 10 && m <= 12) || (m >= 16 && m <= 18) || m >= 21;
    default:
      return false;
  }
}

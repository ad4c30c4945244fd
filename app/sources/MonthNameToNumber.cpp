/*
 * Replaces an English month name, short or full, by its number as text.
 */
#include "app/sources/MonthNameToNumber.h"

namespace {

struct MonthName {
  const wchar_t* abbreviation;
  const wchar_t* fullName;
};

const MonthName kMonths[] = {
    {L"jan", L"january"},   {L"feb", L"february"}, {L"mar", L"march"},    {L"apr", L"april"},
    {L"may", L"may"},       {L"jun", L"june"},     {L"jul", L"july"},     {L"aug", L"august"},
    {L"sep", L"september"}, {L"oct", L"october"},  {L"nov", L"november"}, {L"dec", L"december"},
};

}  // namespace

bool MonthNameToNumber(CString& word) {
  // The table is lower case and the comparison exact. A word that names no month comes back
  // lowered too.
  word.MakeLower();
  for (int i = 0; i < 12; ++i) {
    if (word == kMonths[i].abbreviation || word == kMonths[i].fullName) {
      // "Sep" matches at index 8 and becomes "9", without a leading zero.
      word.Format(L"%d", i + 1);
      return true;
    }
  }
  return false;
}

/*
 * Decides whether a cell's text matches a search, going from the cheapest test to the more
 * specific ones. Upper-casing works on copies, so the caller's texts stay as they are.
 */
#include "ui/grid/GridFindText.h"

#include <cwchar>

namespace {

const wchar_t kWordDelimiters[] = L" \t\n,./?<>;:\"'{[}]~`%^&*()-+=!";

BOOL MatchesWholeWord(const CString& text, const CString& search) {
  if (search.IsEmpty()) return FALSE;
  const int length = text.GetLength();
  for (int start = 0; start < length;) {
    const int hit = text.Find(search, start);
    if (hit < 0) return FALSE;
    const int end = hit + search.GetLength();
    const bool before = hit == 0 || IsGridFindWordDelimiter(text[hit - 1]);
    const bool after = end == length || IsGridFindWordDelimiter(text[end]);
    if (before && after) return TRUE;
    // One character on, not past the hit: in "xcat cat" the hit at 1 fails on the x before it, and
    // the one at 5 matches.
    start = hit + 1;
  }
  return FALSE;
}

}  // namespace

BOOL IsGridFindWordDelimiter(wchar_t character) {
  // wcschr also finds the terminating zero, so a zero character is ruled out first.
  return character != L'\0' && std::wcschr(kWordDelimiters, character) != nullptr;
}

BOOL GridFindTextMatches(const CString& text, const GridFindOptions& options) {
  CString search(options.text != nullptr ? options.text : L"");
  if (options.matchCase && !options.wholeWord && !options.wholeCell) return text.Find(search) >= 0;
  CString subject(text);
  if (!options.matchCase) {
    subject.MakeUpper();
    search.MakeUpper();
  }
  // Whole cell wins over whole word, and a prefix search skips the word test.
  if (options.wholeCell) return subject == search;
  if (options.wholeWord && !options.prefix) return MatchesWholeWord(subject, search);
  return options.prefix ? subject.Find(search) == 0 : subject.Find(search) >= 0;
}

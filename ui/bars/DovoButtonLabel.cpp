/*
 * Splits a button label into its visible text and its mnemonic. One parser makes a single pass and
 * produces every form at once; each public function returns the part it needs. "A&&B &C" is shown
 * as "A&B C", kept as "A&&B C", and has its mnemonic at 4.
 */
#include "ui/bars/DovoButtonLabel.h"

namespace {

// Walks the label once: `shown` gets what the user reads, `kept` the same
// with "&&" left doubled; answers the mnemonic's place in `shown`.
int ParseLabel(const CString& label, CString& shown, CString& kept) {
  int mnemonic = -1;
  const int length = label.GetLength();
  for (int i = 0; i < length; ++i) {
    const wchar_t character = label[i];
    if (character != L'&') {
      shown += character;
      kept += character;
    } else if (i + 1 < length && label[i + 1] == L'&') {
      shown += L'&';
      kept += L"&&";
      ++i;
    } else if (i + 1 < length && mnemonic < 0) {
      // The first single '&' wins; later ones and one at the end are dropped from both strings.
      mnemonic = shown.GetLength();
    }
  }
  return mnemonic;
}

}  // namespace

CString LabelAsShown(const CString& label) {
  CString shown;
  CString kept;
  ParseLabel(label, shown, kept);
  return shown;
}

CString LabelWithoutMnemonic(const CString& label) {
  CString shown;
  CString kept;
  ParseLabel(label, shown, kept);
  return kept;
}

int LabelMnemonicIndex(const CString& label) {
  CString shown;
  CString kept;
  return ParseLabel(label, shown, kept);
}

UINT LabelAccessKey(const CString& label) {
  CString shown;
  CString kept;
  const int mnemonic = ParseLabel(label, shown, kept);
  if (mnemonic < 0) return 0;
  // The index is within `shown`, because a mark counts when another character follows it.
  wchar_t key[2] = {shown[mnemonic], 0};
  ::CharUpperW(key);
  return key[0];
}

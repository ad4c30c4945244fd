#pragma once
#include <afx.h>

// Button labels mark their mnemonic with a single '&' and a literal '&'
// with "&&".

// The label as the user reads it: "&&" shown as one '&', single '&' gone.
CString LabelAsShown(const CString& label);
// The label without its mnemonic mark, "&&" kept: DrawText shows one '&'
// and underlines nothing.
CString LabelWithoutMnemonic(const CString& label);
// The place of the mnemonic character in LabelAsShown; -1 without one.
int LabelMnemonicIndex(const CString& label);
// The key that reaches the button: its mnemonic character upper-cased; 0
// without one.
UINT LabelAccessKey(const CString& label);

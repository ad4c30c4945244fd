#pragma once
#include <afx.h>

// Which fields a button archive holds. Fields were added to the archives in
// later library versions; an archive holds those of the data version its
// state is written and read under, and every field while the menu hash keeps
// a bar, so that a set of buttons is always read under the rule it was
// written with.

// The visible flag of every button.
constexpr int kDovoButtonVisibleFlagVersion = 0x60410;
// The palette fields of menu buttons.
constexpr int kDovoMenuButtonPaletteVersion = 0x60520;
// State of this version was stored without the palette fields.
constexpr int kDovoMenuButtonNoPaletteVersion = 0x70000;
// The context menu of combo and edit boxes (data above 0x6040F).
constexpr int kDovoEmbeddedContextMenuVersion = 0x60410;
// The calculator flag of edit boxes (data above 0x6071F).
constexpr int kDovoEditBoxCalculatorVersion = 0x60720;
// State of this version was stored without the edit box's context menu and
// calculator flag.
constexpr int kDovoEditBoxNoExtrasVersion = 0x70000;
// Combo and edit boxes carry their prompt from this major version on.
constexpr int kDovoEmbeddedPromptMajorVersion = 21;

// TRUE when the archive holds fields added at data version `added`: the
// menu hash is serializing, or the workspace's data version is at least
// that. No workspace: FALSE.
BOOL DovoButtonArchiveHasFields(int added);
// The menu button's palette fields, which the state of one version lacks.
BOOL DovoButtonArchiveHasPalette();
// The edit box's fields added at `added`, which the state of one version lacks.
BOOL DovoButtonArchiveHasEditBoxFields(int added);
// The prompt of combo and edit boxes: the menu hash is serializing, or the
// workspace's major version has it.
BOOL DovoButtonArchiveHasPrompt();

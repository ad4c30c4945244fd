#pragma once
#include <afxwin.h>

// Personalized menus: a menu imported from a menu handle leaves out the
// commands the user rarely chooses, until asked for all of them.

// Whether a menu imported now leaves out its rarely used commands: not when
// it is to show all, is a palette, when menus show all commands or are not
// personalized, or while too few uses were counted.
BOOL DovoMenuHidesRarelyUsedCommands(BOOL showAll, BOOL paletteMode);

// Whether such a menu leaves out the item of this command.
BOOL DovoMenuHidesCommand(UINT command, BOOL showAll, BOOL paletteMode);

// The access key that still reaches a left-out item: the character its
// text marks with a single '&', upper-cased; 0 when it marks none ("&&" is
// a literal ampersand).
UINT DovoHiddenItemAccessKey(LPCTSTR text);

// Puts back what a process starts with: no uses counted, the default
// thresholds, no basic commands, menus personalized, showing all after a
// delay, and not showing all now.
void DovoResetPersonalizedMenus();

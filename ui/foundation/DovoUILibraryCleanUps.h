#pragma once

// Clean-ups of the libraries built on this one, which it cannot name. They
// run first in CleanUpUILibrary, in the order they were added, while every
// object they may use still exists. A function added twice runs once.
void DovoAddUILibraryCleanUp(void (*cleanUp)());
void DovoRunUILibraryCleanUps();

#pragma once

// The steps of CleanUpUILibrary that belong to the libraries built on this
// one, which it cannot name. Each runs at its place among the library's own
// steps; within a step, clean-ups run in the order they were added, and a
// function added twice runs once.
enum class DovoUILibraryCleanUpStep {
  // Before anything is released: objects the library made for itself, while
  // every object they may use still exists.
  kLibraryObjects,
  // After the menu hash: the toolbars' shared image strips and command usage
  // counts (the image strips' own clean-up follows).
  kToolBars,
  // Last: the look the library made itself.
  kLook,
};

void DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep step, void (*cleanUp)());
void DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep step);

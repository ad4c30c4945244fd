#pragma once

// Events of the global data that the libraries built on this one answer,
// though it cannot name them. Listeners run in the order they were added; a
// listener added twice runs once.
enum class DovoUILibraryEvent {
  // The library fonts were made again.
  kFontsChanged,
  // Back from suspension, the looks drop the resources they loaded, keeping
  // the choices made...
  kResumeStyles,
  // ...then the default look is made again.
  kResumeLook,
};

void DovoAddUILibraryListener(DovoUILibraryEvent event, void (*listener)());
void DovoRaiseUILibraryEvent(DovoUILibraryEvent event);

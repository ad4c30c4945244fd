/*
 * Pairs stop flags with pause gates. A stop sets its flags and then opens the gate, while a worker
 * passes the gate and then reads the flags, so a stop made during a pause is seen on waking.
 */
#include "app/shell/WorkerControl.h"

void WorkerControl::PauseSave(bool pause) {
  if (pause) {
    SaveGate.Pause();
  } else {
    SaveGate.Resume();
  }
}

// The flag goes first: a worker let through the gate must find it set.
void WorkerControl::StopSave() {
  // ContinueLoad reads this flag as well, so running list loads end too.
  StopRequested = true;
  SaveGate.Resume();
}

void WorkerControl::PauseSearch(bool pause) {
  if (pause) {
    SearchGate.Pause();
  } else {
    SearchGate.Resume();
  }
}

void WorkerControl::StopSearch() {
  SearchStopped = true;
  SearchGate.Resume();
}

void WorkerControl::StopAll() {
  StopRequested = true;
  SaveAborted = true;
  SearchStopped = true;
  SaveGate.Resume();
  SearchGate.Resume();
}

bool WorkerControl::ContinueLoad() const {
  SaveGate.Pass();
  return !StopRequested;
}

bool WorkerControl::ContinueSave() const {
  SaveGate.Pass();
  // SaveAborted ends saves only; ContinueLoad does not look at it.
  return !StopRequested && !SaveAborted;
}

bool WorkerControl::ContinueSearch() const {
  SearchGate.Pass();
  return !SearchStopped;
}

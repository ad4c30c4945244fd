#pragma once
#include <atomic>

#include "app/shell/WorkerGate.h"

// The stop flags and pause gates the main frame holds for its workers. The
// user interface sets them; workers read them at every step.
class WorkerControl {
 public:
  std::atomic<bool> StopRequested{false};
  std::atomic<bool> SaveAborted{false};
  std::atomic<bool> SearchStopped{false};
  WorkerGate SaveGate;    // list loads, saves and tree walks
  WorkerGate SearchGate;  // the folder search

  void PauseSave(bool pause);
  // Opens the gate too, so a paused worker sees the stop.
  void StopSave();
  void PauseSearch(bool pause);
  void StopSearch();
  // Every worker ends at its next step, paused ones included.
  void StopAll();

  // Worker side: each holds while its gate is paused, then tells whether
  // the worker may take its next step.
  bool ContinueLoad() const;
  bool ContinueSave() const;
  bool ContinueSearch() const;
};

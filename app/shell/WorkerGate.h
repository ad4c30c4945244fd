#pragma once
#include <windows.h>

#include <atomic>

// A pause switch between the user interface and one kind of worker. The
// event is open while work may run; only workers wait on it, so the user
// interface never blocks here, and closing it holds every worker at its
// next pass, whenever the pause was asked. The flag beside the event lets a
// worker pass an open gate without a call into the system, once for every
// message of a load.
class WorkerGate {
 public:
  WorkerGate();
  ~WorkerGate();
  WorkerGate(const WorkerGate&) = delete;
  WorkerGate& operator=(const WorkerGate&) = delete;

  void Pause();
  void Resume();
  bool IsPaused() const;
  // Worker side: returns once the gate is open.
  void Pass() const;

 private:
  HANDLE m_hRunEvent;  // owned; manual reset, so a pass never closes it
  std::atomic<bool> m_paused{false};
};

#pragma once
#include <afx.h>

#include "app/shell/FolderVisits.h"
#include "app/shell/WorkerControl.h"

// What the folder search reports as it walks, on the walking thread.
class EmlFolderSearchSink {
 public:
  virtual ~EmlFolderSearchSink() = default;
  virtual void SetProgress(int position) = 0;
  // Lists the folder at the position unless it is listed already; true when
  // it was added.
  virtual bool AddFolder(const CString& folder, int position) = 0;
};

// The walk of the EML-folder search: every folder at or below the root that
// holds a file whose upper-cased path contains ".EML" (".eml" and ".emlx"
// files, and any file of a folder so named) is reported once, by its
// upper-cased path. It passes the search gate before every step and ends
// early on a stop, keeping what it reported.
class EmlFolderSearch {
 public:
  EmlFolderSearch(const WorkerControl& control, EmlFolderSearchSink& sink) : m_control(control), m_sink(sink) {}

  // False when the walk was stopped.
  bool Walk(const CString& folder);

 private:
  const WorkerControl& m_control;
  EmlFolderSearchSink& m_sink;
  FolderVisits m_visits;
};

#pragma once
#include <afx.h>

#include <set>

#include "app/export/FolderChangeWatch.h"

// The names an output folder holds, compared as Windows compares file names
// (ignoring case), listed once and then kept up to date by watching the
// folder. Where the system would read the whole folder to look up a name
// that is not there (Wine matches names ignoring case by listing the
// folder), the index gives the folder's exact-name form, under which a new
// name costs one lookup of its own; the index then stands for the
// case-insensitive check, and is used so only while the watch runs.
class FolderNameIndex {
 public:
  FolderNameIndex() = default;
  // An index that holds nothing and sends every name through the plain path
  // of the folder, which ends in a backslash.
  explicit FolderNameIndex(const CString& folder) : m_folder(folder) {}

  // Lists the folder, which ends in a backslash; false when it cannot be
  // read, and the index then holds nothing, as above.
  bool Load(const CString& folder);
  // Ends the watch and holds nothing.
  void Release();
  // Takes in the names others made since the last call.
  void TakeInNewNames();
  bool Holds(const CString& name) const { return m_names.count(name) != 0; }
  void Add(const CString& name) { m_names.insert(name); }
  // Where a file of the name is renamed to.
  CString PathOf(const CString& name) const;

 private:
  struct IgnoringCase {
    bool operator()(const CString& left, const CString& right) const;
  };

  CString m_folder;
  // Empty where the plain path is looked up exactly.
  CString m_exactFolder;
  bool m_loaded = false;
  std::set<CString, IgnoringCase> m_names;
  FolderChangeWatch m_watch;
};

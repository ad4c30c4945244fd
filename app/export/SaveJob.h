#pragma once
#include <afx.h>
#include <afxcoll.h>

#include <functional>
#include <vector>

#include "app/export/FilterCriteria.h"
#include "app/export/SaveOptions.h"

class CBroviOutlookHandler;
class ExportControl;

// What a save came to, handed to the frame as lParam of the end messages
// (valid only during the call). Every message met ends in one of the three
// counts.
struct SaveOutcome {
  int delivered = 0;
  int filtered = 0;
  int failed = 0;
  // The sources the save could not read, whose messages it never met.
  std::vector<CString> unreadSources;
  // The user stopped the save, or the application closed, before its end.
  bool stopped = false;
  // False when the destination (login, store) could not be prepared:
  // nothing was saved.
  bool destinationReady = true;
  // The save wrote EML files (else MSG files or store items).
  bool emlFiles = false;
  // The PST store, or the folder the last message files went into.
  CString outputPath;
};

// Everything a save thread reads of the frame. The save start fills it and
// leaves it alone while the thread runs; the thread writes only the outcome
// and wipes the password from the options as it ends. The frame owns it and
// keeps it until the thread has ended.
struct SaveJob {
  // The source paths, in the order they are saved.
  CStringArray loadList;
  SaveOptions* options = nullptr;
  // The filter, applied when the options' UseRules is set; null when every
  // message is saved.
  const FilterCriteria* rules = nullptr;
  CString clientKey;
  bool addedAsFolder = false;
  CString sourceRootPrefix;
  // Fresh for every save: its stop flags never clear.
  ExportControl* control = nullptr;
  CBroviOutlookHandler* outlook = nullptr;
  // Gets the progress and end messages, sent.
  HWND notifyWindow = nullptr;
  // With a trailing backslash.
  CString tempFolder;
  CString office365Host;
  int office365Port = 993;
  // The thread's message boxes; an unowned message box when not set.
  std::function<void(const CString& text)> showMessage;
  SaveOutcome outcome;
};

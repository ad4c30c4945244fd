#pragma once
#include <afx.h>

// Where and how a save delivers: written by the destination page and the
// save start, read by the save threads and the finish dialogs. The threads
// update the destination path as they go, so the finish shows where the
// last message went.
struct SaveOptions {
  static constexpr int kPst = 2;
  static constexpr int kMsg = 3;
  static constexpr int kOffice365 = 4;
  static constexpr int kEml = 5;

  int SaveType = kPst;
  int ExistingPst = 0;          // 1: the PST destination is an existing store
  CString DestinationPath;      // the PST file, MSG's "<folder>\tavrel.pst", or EML's folder
  int KeepHierarchy = 0;        // PST and Office 365: box 1052
  int KeepFolderHierarchy = 0;  // MSG and EML: box 1053
  CString Office365EmailId;
  CString Office365Password;  // held only while a save runs
  CString Office365Folder;
  // The IMAP server of the Office 365 destination: a setting, not built in.
  CString Office365Host;
  int Office365Port = 993;
  BYTE UseRules = 0;  // the filter page's rules mode
};

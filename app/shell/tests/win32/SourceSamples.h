#pragma once
#include <afx.h>

// What the tests of the source pages and their walks open: the shell's
// sample mail folders and mailbox files of their own.
namespace source_samples {

// One message as a mailbox file holds it.
inline constexpr char kMboxMessage[] =
    "From - Mon Jan 06 09:15:22 2020\r\n"
    "Return-Path: <anna@example.org>\r\n"
    "From: Anna Berg <anna@example.org>\r\n"
    "Subject: Quarterly figures\r\n"
    "\r\n"
    "See the shared folder.\r\n";

// Test folders are named relative to the test program; the walks report
// whole paths.
CString FullPath(const CString& path);

// A sample folder or file, named below the shell's samples.
CString Sources(const wchar_t* relative);

}  // namespace source_samples

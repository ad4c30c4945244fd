#pragma once
#include <afx.h>

#include <vector>

#include "app/sources/MessageStartRules.h"
#include "app/sources/ScanGate.h"

struct MailboxPattern;

// Kinds of folder-tree items (the MailboxTreeItem kinds).
const int kRootFolderItem = 10241;
const int kFolderItem = 10242;
const int kMailboxFileItem = 10243;

// Whether a file of a mail client's folder holds its mail: a name check,
// then a look at the first 64 KiB. The main frame, the two source pages and
// the folder tree each read with their own variant of the rules.
class MailboxDetection {
 public:
  static const DWORD kFirstBlockSize = 65536;

  MailboxDetection(const CString& clientKey, MailboxReader reader, ScanGate gate = ScanGate());

  // "Return-Path:" near the start, or the file begins with "Date:"
  bool IsMailboxFile(const CString& path) const;
  // "Delivered-To:" near the start
  bool IsMailboxFileDeliveredTo(const CString& path) const;
  // "thread" in either case of its first letter, or the file begins with "From "
  bool IsMailboxFileThread(const CString& path) const;
  // "X-Mozilla" near the start, or the file begins with "AF:" and a line feed
  bool IsMailboxFileMozilla(const CString& path) const;
  // a client's own extension, or a "From " start line near the start
  bool IsMailboxFileFromLine(const CString& path) const;

  // The client's rule for a file met by a walk. The item kind is that of the
  // tree item being walked; only the main frame's walk looks at it.
  bool IsCollected(const CString& path, int itemKind = kMailboxFileItem) const;

  // The extension token (".mbx", ...) that marks a mailbox of this client by
  // its name alone, as this reader knows them.
  bool IsClientOwnExtension(const CString& token) const;

 private:
  bool IsNameRefused(const CString& token) const;
  bool HasMailboxExtension(const CString& token) const;
  bool ReadFirstBlock(const CString& path, std::vector<BYTE>& block) const;
  bool ReadsAsMailbox(const CString& path, const MailboxPattern& test) const;
  bool Scan(const std::vector<BYTE>& block, const MailboxPattern& test) const;
  bool PathPageFallback(const std::vector<BYTE>& block) const;
  bool IsFolderTreeMailbox(const CString& path) const;

  CString m_clientKey;
  MailboxReader m_reader;
  ScanGate m_gate;
  MessageStartRules m_startRules;
};

#pragma once
#include <afx.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/sources/CFile64.h"
#include "app/sources/MessageBufferPool.h"
#include "app/sources/MessageCopyFile.h"
#include "app/sources/MessageLocatorList.h"
#include "app/sources/MessageRow.h"
#include "app/sources/ParallelMessageReader.h"

// What a list load asks and tells as it goes. The load runs on a worker;
// the shell's side carries every call that reaches a window over to the
// user-interface thread.
class MailListLoadOutput {
 public:
  virtual ~MailListLoadOutput() = default;
  // Holds while the load is paused; false once it is to stop.
  virtual bool Continue() = 0;
  // Whether a stop was asked for, without waiting.
  virtual bool IsStopped() const = 0;
  virtual void AddRow(const MessageRow& row) = 0;
  // The same for a row the load hands over: an output that keeps its rows
  // takes its texts without copying them.
  virtual void AddRow(MessageRow&& row) { AddRow(static_cast<const MessageRow&>(row)); }
  // An output that shows rows only in batches takes the function that makes
  // the message copy hold the last row's message, and calls it before it
  // shows a batch; the load then writes the copy once a batch instead of once
  // a row. False, the default, for an output that needs the copy to hold each
  // row's message as the row is added. Taken back with an empty function.
  virtual bool TakeCopyHolder(std::function<void()>) { return false; }
  // A file the load made, deleted when the program closes.
  virtual void AddTemporaryFile(const CString& path) = 0;
  // The load was stopped, or a mailbox could not be opened.
  virtual void ShowEmptyPage() = 0;
};

struct MailListLoadInputs {
  std::vector<CString> files;  // mailbox and message files, in load order
  CString clientKey;
  CString tempFolder;  // with its trailing backslash
  // The save start collects the ticked items: messages are cut and their
  // locators kept, but no row is shown.
  bool collectingForSave = false;
  // Makes the file each mailbox is read through; a plain file when empty.
  // A test gives one whose reads fail.
  std::function<std::unique_ptr<CFile64>()> makeMailboxFile;
};

enum class LoadResult { Finished, Stopped, CopyFailed };

// Fills the message list from the files of a load list, one row per
// message. A mailbox file is cut into messages by the client's start lines;
// each message is copied whole (every byte, whatever it holds) into the
// temporary message file, read through CDO from the bytes copied and listed
// with its locator. A file of one message is copied and listed by its own
// path. A mailbox that cannot be opened, or is empty, is passed over and the
// load goes on; so does one whose reading fails, once what was read of it
// is listed.
class MailListLoader {
 public:
  MailListLoader(MailListLoadInputs inputs, MessageLocatorList& locators, MailListLoadOutput& output);

  LoadResult Run();

  // The mailboxes whose reading failed before their end: what was read of
  // them is listed.
  const std::vector<CString>& PartlyReadMailboxes() const { return m_partlyRead; }

  // The message file that every message is copied to in turn.
  CString MessageCopyPath() const { return m_inputs.tempFolder + L"TavrelTextFile.eml"; }

 private:
  LoadResult LoadFiles();
  LoadResult LoadMailbox(const CString& path);
  LoadResult LoadMessageFile(const CString& path);
  bool CopyMessageFile(const CString& path);
  bool IsMessageFile(const CString& path) const;
  // The copy goes once the program closes; it is listed once.
  void ListCopy();

  MailListLoadInputs m_inputs;
  MessageLocatorList& m_locators;
  MailListLoadOutput& m_output;
  bool m_copyListed = false;
  MessageCopyFile m_copy;
  MessageBufferPool m_buffers;  // for the messages of mailboxes
  // Made for the load's first mailbox.
  std::unique_ptr<ParallelMessageReader> m_reader;
  std::vector<BYTE> m_message;  // a message file's message
  std::vector<CString> m_partlyRead;
};

// The header fields, bodies and date CDO reads from a message file, and
// whether it names attachments.
ParsedMessageHeader ReadMessageHeader(const CString& path, const CString& tempFolder, bool& hasAttachments);

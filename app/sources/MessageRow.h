#pragma once
#include <afx.h>

#include "app/sources/ParsedMessageHeader.h"
#include "ui/grid/GridCellValue.h"

class CDovoGridCtrl;
class CDovoGridRow;
class MessageLocator;

// The cells of a message-list row, by column.
enum MessageRowColumn {
  kImportanceColumn = 0,
  kIconColumn = 1,
  kAttachmentColumn = 2,
  kFromColumn = 3,
  kSubjectColumn = 4,
  kMessageFileColumn = 5,
  kLocatorColumn = 6,
  kDateColumn = 7,
  kToColumn = 8,
  kFolderColumn = 9,
  kMessageRowColumns = 10,
};

// Images of the list's image strip.
const int kMessageImage = 0;
const int kAttachmentImage = 5;

// One row of the message list: what its cells show.
class MessageRow {
 public:
  // The message file parsed for the row goes in cell 5, the locator text in
  // cell 6 (empty when the row finds its message by a file) and the Folder
  // text in cell 9.
  MessageRow(const ParsedMessageHeader& header, bool hasAttachments, const CString& messageFilePath,
             const CString& locatorText, const CString& folder);

  // A message cut from a mailbox file, parsed from its EML copy: the
  // locator, and the mailbox file's folder.
  static MessageRow ForMailboxMessage(const ParsedMessageHeader& header, bool hasAttachments,
                                      const CString& emlCopyPath, const MessageLocator& locator);
  // A file that holds one message, parsed from its EML copy: no locator;
  // the file's own path for the one-file-per-message clients and for
  // ".emlx" and ".dat" files, its folder otherwise.
  static MessageRow ForMessageFile(const ParsedMessageHeader& header, bool hasAttachments, const CString& emlCopyPath,
                                   const CString& messageFilePath, const CString& clientKey);

  // Sets the cells of a row made by the list's CreateRow, without redrawing;
  // a cell the row does not have is skipped.
  void Fill(CDovoGridRow& row) const;
  // Makes the row in the list, fills it and appends it, without a layout:
  // a load lays the list out as it goes (ListLayoutThrottle). The row keeps
  // its cells packed until the list makes their items.
  void AddTo(CDovoGridCtrl& list) const;

 private:
  // The cells by column; the texts are this row's or the two made here.
  struct Cells {
    explicit Cells(const MessageRow& row);
    // The values look into the texts.
    Cells(const Cells&) = delete;
    Cells& operator=(const Cells&) = delete;
    CString from;
    CString date;
    GridCellValue values[kMessageRowColumns];
  };

  CString m_from;
  CString m_subject;
  CString m_to;
  DATE m_date;
  bool m_hasAttachments;
  CString m_messageFilePath;
  CString m_locatorText;
  CString m_folder;
};

// The text by which the list finds a row's message: the Folder cell for the
// one-file-per-message clients and for "AppleMail" rows of ".emlx" and ".dat"
// files, the locator cell for every other row, and the message file cell when
// the chosen cell is empty.
CString GetRowMessageText(const CDovoGridRow& row, const CString& clientKey);

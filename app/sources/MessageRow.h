#pragma once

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

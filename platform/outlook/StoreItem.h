#pragma once

#include "platform/outlook/StoreAttachment.h"
#include "platform/outlook/StoreRecipient.h"

#include <windows.h>

#include <string>
#include <vector>

// One message of a store, with the properties an importer from EML sets.
// Dates are automation dates in local time, 0 when unknown; the HTML body
// keeps its bytes (UTF-8).
struct StoreItem {
  std::wstring messageClass;
  std::wstring subject;
  std::wstring senderName;
  std::wstring senderAddress;
  DATE sentOn = 0;
  DATE receivedTime = 0;
  std::wstring textBody;
  std::string htmlBody;
  std::wstring transportHeaders;
  std::wstring messageId;
  // The program that wrote the message, as its X-Mailer field names it.
  std::wstring mailer;
  std::vector<StoreRecipient> recipients;
  std::vector<StoreAttachment> attachments;
  bool committed = false;
  // Where a store file keeps the item once it is written there; 0 before.
  uint32_t storedId = 0;

  // The display names (else addresses) of the recipients of one type, joined by "; ".
  std::wstring displayRecipients(StoreRecipient::Type type) const {
    std::wstring joined;
    for (const StoreRecipient& recipient : recipients) {
      if (recipient.type != type) continue;
      joined += (joined.empty() ? L"" : L"; ") + (recipient.name.empty() ? recipient.address : recipient.name);
    }
    return joined;
  }
};

/*
 * Keeps a readable record of SSH traffic by turning message types into names and adding one line
 * for each event. The senders, receivers and notes all end in addLine, which does nothing while
 * the record is switched off. A run of data messages is recognised by how the text ends, so no
 * separate counter or flag is kept.
 */
#include "mail/net/SshTranscript.h"

#include <cstring>

namespace {

struct TypeName {
  uint32_t type;
  const char* name;
};

// Number 31 also carries the group of a group exchange, so that message shows here as KEXDH_REPLY.
const TypeName typeNames[] = {
    {1, "DISCONNECT"},
    {2, "IGNORE"},
    {3, "UNIMPLEMENTED"},
    {4, "DEBUG"},
    {5, "SERVICE_REQUEST"},
    {6, "SERVICE_ACCEPT"},
    {20, "KEXINIT"},
    {21, "NEWKEYS"},
    {30, "KEXDH_INIT"},
    {31, "KEXDH_REPLY"},
    {32, "KEX_DH_GEX_INIT"},
    {33, "KEX_DH_GEX_REPLY"},
    {50, "USERAUTH_REQUEST"},
    {51, "USERAUTH_FAILURE"},
    {52, "USERAUTH_SUCCESS"},
    {53, "USERAUTH_BANNER"},
    {60, "USERAUTH_PK_OK"},
    {61, "USERAUTH_INFO_RESPONSE"},
    {80, "GLOBAL_REQUEST"},
    {81, "REQUEST_SUCCESS"},
    {82, "REQUEST_FAILURE"},
    {90, "CHANNEL_OPEN"},
    {91, "CHANNEL_OPEN_CONFIRMATION"},
    {92, "CHANNEL_OPEN_FAILURE"},
    {93, "CHANNEL_WINDOW_ADJUST"},
    {94, "CHANNEL_DATA"},
    {95, "CHANNEL_EXTENDED_DATA"},
    {96, "CHANNEL_EOF"},
    {97, "CHANNEL_CLOSE"},
    {98, "CHANNEL_REQUEST"},
    {99, "CHANNEL_SUCCESS"},
    {100, "CHANNEL_FAILURE"},
};

const char* const lineEnd = "\r\n";
const char* const dataLine = "CHANNEL_DATA\r\n";
const char* const collapsedDataLine = "CHANNEL_DATA...\r\n";

}  // namespace

// For a type outside the table, such as 34, the result is "Unknown(34)" and points into
// unknownName, so that buffer must outlive the use of the name.
const char* SshTranscript::messageTypeName(uint32_t type, StringBuffer& unknownName) {
  for (const TypeName& entry : typeNames)
    if (entry.type == type) return entry.name;
  unknownName.clear();
  unknownName.append("Unknown(");
  unknownName.appendUint(type);
  unknownName.append(")");
  return unknownName.getString();
}

void SshTranscript::sent(const char* name) { addLine("TRAN> ", name); }

void SshTranscript::received(uint32_t type) {
  StringBuffer unknown;
  addLine("TRAN< ", messageTypeName(type, unknown));
}

void SshTranscript::note(const char* label, const char* text) {
  StringBuffer prefix;
  prefix.append("TRAN* ");
  prefix.append(label);
  addLine(prefix.getString(), text);
}

void SshTranscript::note(const char* label, uint32_t number) {
  StringBuffer text;
  text.appendUint(number);
  note(label, text.getString());
}

// A transfer sends and receives data by the thousand packets: a run of them shows as one line.
void SshTranscript::addLine(const char* prefix, const char* text) {
  if (!on_) return;
  // The prefix is not compared, so data received right after data sent folds into the line of the
  // sent message.
  if (StringBuffer(text).beginsWithIgnoreCase("CHANNEL_DATA")) {
    if (text_.endsWith(collapsedDataLine)) return;
    if (text_.endsWith(dataLine)) {
      // Taking off the CR LF lets the dots join the name on the same line.
      text_.shorten(int(std::strlen(lineEnd)));
      text_.append("...");
      text_.append(lineEnd);
      return;
    }
  }
  text_.append(prefix);
  text_.append(text);
  text_.append(lineEnd);
}

/*
 * Encodes one ASN.1 tree made by the Asn1 builders and checks the DER with an independent reader,
 * the openssl asn1parse command. The test encodes the tree, then readWithOpenssl writes the bytes
 * to a file, runs the command and turns its output into ParsedLine records through parseLine. The
 * records are compared, in order, with a fixed table. The openssl program must be on the path and
 * TEST_OUTPUT_DIR must be writable.
 */
#include "mail/pki/Asn1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Asn1TestSupport.h"

namespace {

// One line of openssl asn1parse: depth, header length, content length, cons/prim, tag name and the value
// it shows, without the offset and the column padding.
struct ParsedLine {
  int depth;
  int headerLength;
  int length;
  std::string kind;
  std::string tag;
  std::string value;

  bool operator==(const ParsedLine& other) const {
    return depth == other.depth && headerLength == other.headerLength && length == other.length && kind == other.kind &&
           tag == other.tag && value == other.value;
  }
};

// gtest finds this operator and prints both lines readably when an EXPECT_EQ on them fails.
std::ostream& operator<<(std::ostream& out, const ParsedLine& line) {
  return out << "d=" << line.depth << " hl=" << line.headerLength << " l=" << line.length << " " << line.kind << ": "
             << line.tag << " :" << line.value;
}

std::string trimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

//     0:d=0  hl=2 l=  13 cons: SEQUENCE
//     2:d=1  hl=2 l=   1 prim: INTEGER           :05
bool parseLine(const std::string& text, ParsedLine& line) {
  int offset = 0;
  char kind[8] = {};
  int used = 0;
  // The spaces in the format match the column padding. The %n stores how far the scan got and is
  // not counted in the result, so a full match gives 5. For the INTEGER line above, the scan stops
  // right after "prim" and the rest is ": INTEGER           :05".
  if (std::sscanf(text.c_str(), "%d:d=%d hl=%d l=%d %4s%n", &offset, &line.depth, &line.headerLength, &line.length,
                  kind, &used) != 5)
    return false;
  line.kind = kind;
  std::string rest = text.substr(size_t(used));
  if (rest.rfind(": ", 0) == 0) rest = rest.substr(2);
  size_t colon = rest.find(':');
  // The first colon ends the tag, so a value may hold colons of its own. Constructed lines have no
  // second colon; substr then takes the whole rest and the value stays empty.
  line.tag = trimRight(rest.substr(0, colon));
  // "OCTET STRING      [HEX DUMP]" keeps one space.
  size_t gap = line.tag.find("  ");
  // The tag is already trimmed on the right, so a non-space character always follows the gap and
  // find_first_not_of cannot fail.
  if (gap != std::string::npos)
    line.tag = line.tag.substr(0, gap) + " " + line.tag.substr(line.tag.find_first_not_of(' ', gap));
  line.value = colon == std::string::npos ? "" : trimRight(rest.substr(colon + 1));
  return true;
}

// Runs openssl asn1parse on the DER and returns its reading; false when it could not run or saw an error.
bool readWithOpenssl(const DataBuffer& der, std::vector<ParsedLine>& lines, std::string& output) {
  std::string path = std::string(TEST_OUTPUT_DIR) + "/der-openssl-check.der";
  {
    // The inner block closes the file before openssl starts; otherwise the last bytes could still
    // sit in the stream's buffer.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(der.getData()), der.getSize());
  }
  // Error text is merged into the output, so it reaches the caller's failure message, and a line
  // that does not parse makes the reading fail.
  std::string command = "openssl asn1parse -inform DER -in '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  int status = pclose(pipe);
  std::istringstream stream(output);
  for (std::string text; std::getline(stream, text);) {
    ParsedLine line;
    if (!parseLine(text, line)) return false;
    lines.push_back(line);
  }
  return status == 0;
}

// Returns the child so that a constructed node can be attached first and filled afterwards, as the
// SET and the [0] node are.
Asn1* add(Asn1* parent, Asn1* child) {
  EXPECT_NE(child, nullptr);
  EXPECT_TRUE(parent->appendChild(child));
  return child;
}

TEST(DerOpenssl, OpensslReadsWhatTheBuildersWrite) {
#ifdef _WIN32
  GTEST_SKIP() << "openssl is run by the native build";
#endif
  // 130 bytes is past 127, the most a one-byte length can state, so the header becomes 04 81 82
  // and openssl reports hl=3.
  std::vector<uint8_t> octets(130);
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i);
  // The top bit is set, so the unsigned INTEGER needs a leading 00 to stay positive: content 00 80
  // 01, length 3, shown as 8001.
  const uint8_t unsignedBytes[] = {0x80, 0x01};
  const uint8_t bits[] = {0xFF, 0x00};
  auto* context2 = new DataBuffer();
  context2->appendBytes("\x01\x02\x03", 3);

  std::unique_ptr<Asn1> root(Asn1::newSequence());
  add(root.get(), Asn1::newInteger(5));
  // Encoded as FF 7F. openssl shows a sign and the magnitude in hex, so -129 reads as -81.
  add(root.get(), Asn1::newInteger(-129));
  add(root.get(), Asn1::newUnsignedInteger(unsignedBytes, 2));
  add(root.get(), Asn1::newBoolean(true));
  add(root.get(), Asn1::newNull());
  add(root.get(), Asn1::newOid("2.5.4.3"));
  add(root.get(), Asn1::newOid("1.3.6.1.4.1.99999.1"));
  add(root.get(), Asn1::newOctetString(octets.data(), uint32_t(octets.size())));
  add(root.get(), Asn1::newBitString(bits, 2));
  Asn1* set = add(root.get(), Asn1::newSet());
  add(set, Asn1::newPrintableString("US"));
  add(set, Asn1::newIa5String("a@b.example"));
  add(set, Asn1::newT61String("t61"));
  add(set, Asn1::newUtf8String("\xC3\xA9t\xC3\xA9"));
  add(root.get(), Asn1::newUtcTime("091231235959Z"));
  Asn1* context0 = add(root.get(), Asn1::newContextConstructed(0));
  add(context0, Asn1::newInteger(2));
  // Tag numbers above 30 do not fit in the first byte: the header is BF 21 00, three bytes with no
  // content.
  add(root.get(), Asn1::newContextConstructed(33));
  add(root.get(), Asn1::newContextPrimitive(2, context2));

  DataBuffer der;
  LogNull log;
  ASSERT_TRUE(root->encodeDer(der, false, nullptr, log));
  std::vector<ParsedLine> lines;
  std::string output;
  ASSERT_TRUE(readWithOpenssl(der, lines, output)) << output;

  std::string octetsHex = hexOfBytes(octets.data(), octets.size());
  octetsHex.erase(std::remove(octetsHex.begin(), octetsHex.end(), ' '), octetsHex.end());
  // The root's 230 is the sum of its children with their headers, for example 133 for the OCTET
  // STRING and 31 for the SET. The BIT STRING counts 3 because a byte for the unused bits precedes
  // the two data bytes.
  const std::vector<ParsedLine> expected = {
      {0, 3, 230, "cons", "SEQUENCE", ""},
      {1, 2, 1, "prim", "INTEGER", "05"},
      {1, 2, 2, "prim", "INTEGER", "-81"},
      {1, 2, 3, "prim", "INTEGER", "8001"},
      {1, 2, 1, "prim", "BOOLEAN", "255"},
      {1, 2, 0, "prim", "NULL", ""},
      {1, 2, 3, "prim", "OBJECT", "commonName"},
      {1, 2, 9, "prim", "OBJECT", "1.3.6.1.4.1.99999.1"},
      {1, 3, 130, "prim", "OCTET STRING [HEX DUMP]", octetsHex},
      {1, 2, 3, "prim", "BIT STRING", ""},
      {1, 2, 29, "cons", "SET", ""},
      {2, 2, 2, "prim", "PRINTABLESTRING", "US"},
      {2, 2, 11, "prim", "IA5STRING", "a@b.example"},
      {2, 2, 3, "prim", "T61STRING", "t61"},
      {2, 2, 5, "prim", "UTF8STRING", "\xC3\xA9t\xC3\xA9"},
      {1, 2, 13, "prim", "UTCTIME", "091231235959Z"},
      {1, 2, 3, "cons", "cont [ 0 ]", ""},
      {2, 2, 1, "prim", "INTEGER", "02"},
      {1, 3, 0, "cons", "cont [ 33 ]", ""},
      {1, 2, 3, "prim", "cont [ 2 ]", ""},
  };
  // Must stop the test on a mismatch, since the loop below indexes lines by the size of expected.
  ASSERT_EQ(lines.size(), expected.size()) << output;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  EXPECT_EQ(der.getSize(), 3u + 230u);
}

}  // namespace

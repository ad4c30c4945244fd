/*
 * Compares what the X.509 reader extracts with what the openssl command reports for the same
 * certificates. The suite's set-up runs one shell script that makes three self-signed certificates
 * and a PKCS #7 bundle. Each test then loads the DER files into its own reader object. Since
 * openssl prints names, serials and dates in other notations, the helpers first bring its text
 * into the library's form. Any output from the script counts as a failed set-up and stops the
 * tests.
 */
#include "mail/pki/ZuradidX509.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "mail/core/ClsXml.h"
#include "mail/core/LogNull.h"
#include "mail/core/tests/CommandOutput.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnXml.h"

#include "../AsnTestSupport.h"

namespace {

const std::string dir = std::string(TEST_OUTPUT_DIR) + "/x509-openssl";

std::string inDir(const std::string& name) { return "'" + dir + "/" + name + "'"; }

// The caller owns the buffer. A missing file gives an empty buffer and not null, so it shows up
// only when the contents are loaded or compared.
DataBuffer* readFile(const std::string& name) {
  std::ifstream file(dir + "/" + name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  DataBuffer* buffer = new DataBuffer();
  buffer->appendBytes(bytes.data(), uint32_t(bytes.size()));
  return buffer;
}

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// What openssl says about a certificate, after the "name=" it puts in front.
std::string opensslField(const std::string& cert, const std::string& options) {
  // Cuts at the first "=" only, so those inside a name survive: "serial=0A1B" gives "0A1B". Output
  // without any "=" is mostly an error message, which the prefix keeps readable in the failed
  // comparison.
  std::string text = trimmed(runCommand("openssl x509 -in " + inDir(cert + ".pem") + " -noout " + options));
  size_t equals = text.find('=');
  return equals == std::string::npos ? "(no field) " + text : text.substr(equals + 1);
}

std::string hexByte(const std::string& text, size_t at) {
  return std::string(1, char(std::stoi(text.substr(at, 2), nullptr, 16)));
}

// A value is quoted if it starts with a space or "#", ends with a space or contains a separator,
// and inner quotes and backslashes get a backslash. "Example, Inc." is quoted for its comma, while
// "Old One" stays as it is.
std::string quotedIfSpecial(const std::string& value) {
  bool special = !value.empty() && (value[0] == ' ' || value[0] == '#' || value.back() == ' ' ||
                                    value.find_first_of("\"+,;<>\\") != std::string::npos);
  if (!special) return value;
  std::string quoted = "\"";
  for (char c : value) quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  return quoted + "\"";
}

// An RFC 2253 name as openssl writes it (everything reversed, backslash escapes) in the order of the
// encoding and the quoting our text uses.
std::string fromRfc2253(const std::string& text) {
  // The outer list holds the comma-separated parts, the inner one the attributes joined by "+"
  // within a part. "CN=Bob+OU=Sales,C=DE" is split into {CN=Bob, OU=Sales} and {C=DE}, and
  // reversing both levels gives "C=DE, OU=Sales + CN=Bob".
  std::vector<std::vector<std::string>> rdns(1, std::vector<std::string>(1));
  std::string value;
  bool inValue = false;
  auto endValue = [&]() {
    rdns.back().back() += quotedIfSpecial(value);
    value.clear();
    inValue = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Tested before the plain escape, because openssl writes non-ASCII bytes as hex pairs: \C3\84
    // turns back into the two bytes of one UTF-8 letter. The bound makes sure both digits are
    // there.
    if (c == '\\' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
        std::isxdigit(uint8_t(text[i + 2]))) {
      value += hexByte(text, i + 1);
      i += 2;
    } else if (c == '\\') {
      // Takes the escaped character as it is and steps over it, so an escaped comma or plus does
      // not end the value.
      value += text[++i];
    } else if (c == '=' && !inValue) {
      // Only the first "=" ends the attribute type. Later ones fall through to the last branch and
      // stay part of the value.
      rdns.back().back() += value + "=";
      value.clear();
      inValue = true;
    } else if (c == '+' || c == ',') {
      endValue();
      // A comma opens a new part, which starts without attributes; the next line adds the first
      // one. After a plus only that next line runs, so the attribute joins the current part.
      if (c == ',') rdns.emplace_back();
      rdns.back().emplace_back();
    } else {
      value += c;
    }
  }
  // No separator follows the last value, so it has to be closed here.
  endValue();
  std::string joined;
  for (auto rdn = rdns.rbegin(); rdn != rdns.rend(); ++rdn) {
    joined += joined.empty() ? "" : ", ";
    for (auto ava = rdn->rbegin(); ava != rdn->rend(); ++ava) joined += (ava == rdn->rbegin() ? "" : " + ") + *ava;
  }
  return joined;
}

// An encoded serial may carry a leading zero byte to stay positive, as 0x80 does, and the two
// sides may print it differently. The last digit is kept, so a serial of zero remains "0".
std::string withoutLeadingZeros(std::string hex) {
  while (hex.size() > 1 && hex[0] == '0') hex.erase(0, 1);
  return hex;
}

// "Dec 13 00:03:17 2026 GMT" as the UTCTime text 261213000317Z.
std::string utcTimeOf(const std::string& text) {
  static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  char month[4] = {};
  int day = 0, hour = 0, minute = 0, second = 0, year = 0;
  std::sscanf(text.c_str(), "%3s %d %d:%d:%d %d", month, &day, &hour, &minute, &second, &year);
  char out[16];
  // The month's position divided by three gives its number: "Dec" is found at 33, and 33 / 3 + 1 =
  // 12. UTCTime has a two-digit year, so 2026 becomes 26. Twelve digits, the Z and the terminator
  // need 14 of the 16 bytes.
  std::snprintf(out, sizeof out, "%02d%02d%02d%02d%02d%02dZ", year % 100, int(months.find(month) / 3 + 1), day, hour,
                minute, second);
  return out;
}

class X509OpensslTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. v3 has extensions, a part with two attributes and awkward
  // characters; v1 has no extensions; bmp stores its common name as BMPString. For each one
  // openssl also writes the DER and the bare public key.
  static void SetUpTestSuite() {
    std::string script =
        "set -e; rm -rf '" + dir + "'; mkdir -p '" + dir + "'; cd '" + dir +
        "';"
        "openssl genrsa -out key.pem 1024 2>/dev/null;"
        "openssl req -x509 -new -key key.pem -utf8 -multivalue-rdn -days 3 -set_serial 0x00C0FFEE"
        " -subj '/C=DE/O=Example, Inc./OU=Sales+CN=Bob/CN=Zweiter \xC3\x84/CN=Second/CN= a\\+b \"q\" '"
        " -addext 'basicConstraints=critical,CA:TRUE' -addext 'subjectKeyIdentifier=hash' -out v3.pem;"
        "openssl req -new -key key.pem -subj '/C=US/ST=Ohio/O=Example/CN=Old One' -out v1.csr;"
        "openssl x509 -req -in v1.csr -key key.pem -days 2 -set_serial 0x0A1B -out v1.pem 2>/dev/null;"
        "printf '[req]\\ndistinguished_name=dn\\nstring_mask=MASK:0x800\\nutf8=yes\\nprompt=no\\n"
        "[dn]\\nC=US\\nCN=Bmp \xC3\x84rger\\n' > bmp.cnf;"
        "openssl req -x509 -new -key key.pem -config bmp.cnf -days 2 -set_serial 0x80 -out bmp.pem;"
        "for c in v3 v1 bmp; do openssl x509 -in $c.pem -outform DER -out $c.der;"
        " openssl x509 -in $c.pem -noout -pubkey | openssl rsa -pubin -RSAPublicKey_out -outform DER -out $c.key"
        " 2>/dev/null; done;"
        "openssl crl2pkcs7 -nocrl -certfile v1.pem -certfile bmp.pem -outform DER -out bundle.p7b;"
        "openssl pkcs7 -inform DER -in bundle.p7b -print_certs | openssl x509 -noout -serial > bundle-first.txt";
    // Keeps whatever the script printed. Steps with chatter on the error stream discard it, so a
    // good run leaves an empty string, and `set -e` stops at the first failing command.
    ready = runCommand("bash -c \"" + escapeForDoubleQuotes(script) + "\" 2>&1");
  }

  // The script is handed over inside double quotes, where these four characters keep their
  // meaning. Unescaped, $c would be expanded by the outer shell, before the loop in bash sets it.
  static std::string escapeForDoubleQuotes(const std::string& text) {
    std::string out;
    for (char c : text)
      out += (c == '"' || c == '\\' || c == '$' || c == '`') ? std::string("\\") + c : std::string(1, c);
    return out;
  }

  // Can be called again within a test, and the new certificate replaces the old one. The set-up
  // output is compared first, so a broken script is reported with its own message. A failed
  // assertion leaves only this helper, not the test.
  void load(const std::string& name) {
    ASSERT_EQ(ready, "");
    std::unique_ptr<DataBuffer> der(readFile(name + ".der"));
    ASSERT_TRUE(cert.loadDer(*der, log, false)) << name;
  }

  static std::string ready;
  ZuradidX509 cert;
  RecordingLog log;
};

std::string X509OpensslTest::ready;

TEST_F(X509OpensslTest, FieldsEqualWhatOpensslReports) {
  for (const char* name : {"v3", "v1", "bmp"}) {
    SCOPED_TRACE(name);
    load(name);
    XString serial;
    ASSERT_TRUE(cert.getSerialNumber(serial, log));
    EXPECT_EQ(withoutLeadingZeros(serial.getUtf8()), withoutLeadingZeros(opensslField(name, "-serial")));

    for (bool subject : {true, false}) {
      XString dn;
      ASSERT_TRUE(cert.getDN(subject, true, dn, log));
      std::string option = subject ? "-subject" : "-issuer";
      EXPECT_EQ(dn.getUtf8(), fromRfc2253(opensslField(name, option + " -nameopt RFC2253")));
    }

    std::unique_ptr<DataBuffer> key(readFile(std::string(name) + ".key"));
    DataBuffer publicKey;
    ASSERT_TRUE(cert.getPublicKeyDer(publicKey, log));
    EXPECT_TRUE(publicKey.equals(*key));
    // 0x30 is a SEQUENCE tag: the key starts directly with its own structure, without the
    // unused-bits byte of the BIT STRING around it.
    EXPECT_EQ(publicKey.getData()[0], 0x30);

    DataBuffer der;
    cert.getCertDer(der);
    StringBuffer xml;
    ASSERT_TRUE(decodeDerToXml(der, true, xml, nullptr, log, false));
    ClsXml document;
    ASSERT_TRUE(document.LoadXml(xml.getString(), false));
    XString notBefore;
    XString notAfter;
    // Indexes count from zero among elements of the same tag. Inside the certificate body sequence
    // 0 is the signature algorithm, 1 the issuer and 2 the validity. Version and serial have other
    // tags, so the path also fits v1, which has no version field.
    EXPECT_TRUE(document.ZuradidPath("sequence|sequence[2]|utctime|*", notBefore, log));
    EXPECT_TRUE(document.ZuradidPath("sequence|sequence[2]|utctime[1]|*", notAfter, log));
    EXPECT_EQ(notBefore.getUtf8(), utcTimeOf(opensslField(name, "-startdate")));
    EXPECT_EQ(notAfter.getUtf8(), utcTimeOf(opensslField(name, "-enddate")));
  }
}

TEST_F(X509OpensslTest, NameAttributesComeFromAnyStringKind) {
  load("v3");
  XString text;
  EXPECT_TRUE(cert.getSubjectCN(text, log));
  // The subject has four common names, and the first in encoding order is the one returned.
  EXPECT_STREQ(text.getUtf8(), "Bob");
  EXPECT_TRUE(cert.getIssuerO(text, log));
  EXPECT_STREQ(text.getUtf8(), "Example, Inc.");
  EXPECT_TRUE(cert.getIssuerC(text, log));
  EXPECT_STREQ(text.getUtf8(), "DE");
  EXPECT_FALSE(cert.getIssuerL(text, log));
  // A failed lookup must also clear the text, which still held "DE" from the call before.
  EXPECT_EQ(text.getNumChars(), 0);
  EXPECT_FALSE(cert.getIssuerE(text, log));

  load("v1");
  EXPECT_TRUE(cert.getIssuerS(text, log));
  EXPECT_STREQ(text.getUtf8(), "Ohio");
  EXPECT_TRUE(cert.getIssuerCN(text, log));
  EXPECT_STREQ(text.getUtf8(), "Old One");

  load("bmp");
  EXPECT_TRUE(cert.getIssuerCN(text, log));
  // The name is stored with two bytes per character but comes out as UTF-8.
  EXPECT_STREQ(text.getUtf8(), "Bmp \xC3\x84rger");
  EXPECT_TRUE(cert.getSubjectCN(text, log));
  EXPECT_STREQ(text.getUtf8(), "Bmp \xC3\x84rger");

  std::unique_ptr<Asn1> name(cert.getDnAsn(true, log));
  ASSERT_TRUE(name);
  ASSERT_EQ(name->getNumChildren(), 2);
  // Walks to the second part of the name, its first attribute and that attribute's value. Tag 12
  // is UTF8String, so the tree carries the BMPString value already converted.
  EXPECT_EQ(name->getChild(1)->getChild(0)->getChild(1)->getTagNumber(), 12u);
}

TEST_F(X509OpensslTest, ExtensionsAndSerialMatching) {
  load("v3");
  DataBuffer value;
  ASSERT_TRUE(cert.getExtensionDer("2.5.29.19", value, log));
  // A SEQUENCE holding BOOLEAN true, without the OCTET STRING that wraps every extension value in
  // the certificate.
  EXPECT_TRUE(value.equalsBytes("\x30\x03\x01\x01\xFF", 5));
  ASSERT_TRUE(cert.getExtensionDer("2.5.29.14", value, log));
  std::string ski = trimmed(
      runCommand("openssl x509 -in " + inDir("v3.pem") + " -noout -ext subjectKeyIdentifier | tail -1 | tr -d ' :'"));
  // The identifier is itself an OCTET STRING: two bytes of tag and length, then a 20-byte SHA-1
  // hash. That is why the comparison below starts at offset 2.
  ASSERT_EQ(value.getSize(), 22u);
  EXPECT_EQ(hexOfBytes(value.getData() + 2, 20), [&] {
    std::string spaced;
    // `hexOfBytes` puts a space between bytes, so openssl's digits, stripped of their colons, are
    // regrouped in pairs.
    for (size_t i = 0; i < ski.size(); i += 2) spaced += (i != 0 ? " " : "") + ski.substr(i, 2);
    return spaced;
  }());
  EXPECT_FALSE(cert.getExtensionDer("2.5.29.17", value, log));
  // The buffer held the 22 bytes of the previous extension, so a failed lookup has to empty it.
  EXPECT_EQ(value.getSize(), 0u);
  StringBuffer xml;
  EXPECT_TRUE(cert.getExtensionXml("2.5.29.19", xml, log, false));
  EXPECT_STREQ(xml.getString(), "<sequence><bool>1</bool></sequence>");

  load("v1");
  XString hex;
  EXPECT_TRUE(cert.getSerialHex(hex, log));
  EXPECT_STREQ(hex.getUtf8(), "0A1B");
  EXPECT_FALSE(cert.getExtensionDer("2.5.29.19", value, log));
  // The serial is matched as a number, so "a1b" fits the stored 0A1B, while the name must agree
  // exactly, including case.
  EXPECT_TRUE(cert.matchesIssuerAndSerial("Old One", "a1b", log));
  EXPECT_FALSE(cert.matchesIssuerAndSerial("Old one", "a1b", log));
  EXPECT_FALSE(cert.matchesIssuerAndSerial("Old One", "a1c", log));
}

TEST_F(X509OpensslTest, BundleGivesItsFirstCertificate) {
  ASSERT_EQ(ready, "");
  std::unique_ptr<DataBuffer> bundle(readFile("bundle.p7b"));
  // `loadDer` takes a bare certificate only and leaves the object empty for a bundle. `loadAnyDer`
  // below is the call that looks inside one.
  EXPECT_FALSE(cert.loadDer(*bundle, log, false));
  DataBuffer der;
  cert.getCertDer(der);
  EXPECT_EQ(der.getSize(), 0u);

  ASSERT_TRUE(cert.loadAnyDer(bundle->getData(), bundle->getSize(), log, false));
  EXPECT_NE(std::find(log.infos.begin(), log.infos.end(), "Loading PKCS7 (p7b) certificate..."), log.infos.end());
  XString serial;
  ASSERT_TRUE(cert.getSerialNumber(serial, log));
  // The expected serial comes from openssl's reading of the bundle and not from the order of the
  // -certfile options, since the certificates form a SET whose encoding may reorder them.
  std::ifstream first(dir + "/bundle-first.txt");
  std::string line;
  std::getline(first, line);
  EXPECT_EQ(withoutLeadingZeros(serial.getUtf8()), withoutLeadingZeros(line.substr(line.find('=') + 1)));
  cert.getCertDer(der);
  // The fields come from the first certificate, but the stored DER is still the whole bundle as it
  // was loaded.
  EXPECT_TRUE(der.equals(*bundle));
}

}  // namespace

/*
 * Encodes random input on one side and decodes it on the other, in both directions. Each test
 * first collects all its requests, with our encoder's output in the first half and plain input for
 * Python to encode in the second, then runs Python once. Answers are matched to requests by
 * position alone, so the order in which requests are added must fit the index arithmetic of the
 * checks.
 */
#include "mail/core/ContentCoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Quoted-printable and encoded words against Python's quopri and email.header
// (tools/coding-reference) on random input: what one side writes, the other
// reads back to the same bytes.
namespace {

// The dash stands for empty data, so a request never lacks its argument; fromHex turns it back.
std::string toHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // The unsigned type matters: a negative char would shift to a negative index for bytes from 0x80
  // up.
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex.empty() ? "-" : hex;
}

std::string fromHex(const std::string& hex) {
  std::string bytes;
  if (hex == "-") return bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// Sends every request to the Python side in one run and returns its answers.
std::vector<std::string> askPython(const std::vector<std::string>& requests) {
  std::string requestPath = std::string(TEST_OUTPUT_DIR) + "/coding-requests.txt";
  std::string answerPath = std::string(TEST_OUTPUT_DIR) + "/coding-answers.txt";
  {
    // The inner scope closes the file, so everything is written before Python opens it. Hex keeps
    // line breaks in the data from splitting a request.
    std::ofstream file(requestPath);
    for (const std::string& request : requests) file << request << "\n";
  }
  std::string command = "/usr/bin/python3 " + std::string(TEST_SOURCE_DIR) + "/../../tools/coding-reference " +
                        requestPath + " " + answerPath;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<std::string> answers;
  std::ifstream file(answerPath);
  std::string line;
  while (std::getline(file, line)) answers.push_back(fromHex(line));
  EXPECT_EQ(answers.size(), requests.size());
  // After a wrong count the tests still index up to the number of requests; missing answers become
  // empty strings and fail there.
  answers.resize(requests.size());
  return answers;
}

// With line breaks about a tenth of the draws give CRLF, half printable ASCII and the rest any
// byte, so a lone CR or LF can occur too. CRLF counts as one draw, so the result can be longer
// than count.
std::string randomBytes(std::mt19937& random, size_t count, bool lineBreaks) {
  std::string bytes;
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> kind(0, 9);
  for (size_t i = 0; i < count; ++i) {
    int k = kind(random);
    if (lineBreaks && k == 0) {
      bytes += "\r\n";
      continue;
    }
    int b = k < 6 ? std::uniform_int_distribution<int>(0x20, 0x7E)(random) : byte(random);
    // Without line breaks wanted, a CR or LF that was drawn by chance is replaced as well.
    if (!lineBreaks && (b == '\r' || b == '\n')) b = '.';
    bytes += static_cast<char>(b);
  }
  return bytes;
}

// Builds valid UTF-8 from whole characters. The fixed x and y keep spaces away from both ends, and
// two spaces never meet. The loop may pass count by up to three bytes, as the last character can
// have four.
std::string randomText(std::mt19937& random, size_t count) {
  static const char* const characters[] = {
      "a",
      "b",
      "Z",
      "q",
      "7",
      " ",
      ",",
      "?",
      "=",
      "_",
      ".",
      "\"",
      "(",
      "\xC3\xA9",
      "\xC3\xBC",
      "\xC3\x9F",
      "\xE2\x82\xAC",
      "\xE6\x97\xA5",
      "\xE6\x9C\xAC",
      "\xD0\x96",
      "\xF0\x9F\x98\x80",
  };
  std::uniform_int_distribution<size_t> pick(0, std::size(characters) - 1);
  std::string text = "x";
  while (text.size() < count) {
    std::string next = characters[pick(random)];
    if (next == " " && text.back() == ' ') continue;
    text += next;
  }
  return text + "y";
}

TEST(CodingPythonDifferential, QuotedPrintable) {
  std::mt19937 random(20261212);
  std::vector<std::string> inputs, requests;
  for (int round = 0; round < 200; ++round) {
    std::string input = randomBytes(random, static_cast<size_t>(round * 3 % 400), true);
    inputs.push_back(input);
    ContentCoding coder;
    StringBuffer encoded;
    coder.encodeQp(input.data(), static_cast<int>(input.size()), encoded);
    requests.push_back("qp-decode " + toHex(encoded.getString()));
  }
  std::vector<std::string> plainInputs;
  for (int round = 0; round < 200; ++round) {
    std::string input = randomBytes(random, static_cast<size_t>(1 + round * 5 % 500), false);
    plainInputs.push_back(input);
    requests.push_back("qp-encode " + toHex(input));
  }
  std::vector<std::string> answers = askPython(requests);
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(answers[i], inputs[i]) << toHex(inputs[i]);
  for (size_t i = 0; i < plainInputs.size(); ++i) {
    // The first 200 answers belong to the decode requests, so the encoded texts start behind them.
    const std::string& encoded = answers[inputs.size() + i];
    int count = 0;
    uint8_t* decoded = ContentCoding::decodeQp(encoded.data(), static_cast<int>(encoded.size()), &count);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(decoded), static_cast<size_t>(count)), plainInputs[i]) << encoded;
    // The decoded buffer belongs to the caller and is released with free, not delete.
    std::free(decoded);
  }
}

TEST(CodingPythonDifferential, EncodedWords) {
  std::mt19937 random(4711);
  std::vector<std::string> texts, requests;
  for (int round = 0; round < 150; ++round) {
    std::string text = randomText(random, static_cast<size_t>(round % 120 + 1));
    texts.push_back(text);
    ContentCoding coder;
    // Commas alternate every round and the encoders every third, so six rounds cover each encoder
    // with both settings.
    coder.escapeCommas = round % 2 == 0;
    StringBuffer words;
    int count = static_cast<int>(text.size());
    switch (round % 3) {
      case 0:
        coder.encodeBWords(text.data(), count, 65001, "utf-8", words);
        break;
      case 1:
        coder.encodeQWords(text.data(), count, 65001, "UTF-8", words);
        break;
      default:
        coder.encodeRfc2047(text.data(), count, "utf-8", words);
        break;
    }
    requests.push_back("header-decode " + toHex(words.getString()));
  }
  for (size_t i = 0; i < texts.size(); ++i) requests.push_back("header-encode utf-8 " + toHex(texts[i]));
  std::vector<std::string> answers = askPython(requests);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(answers[i], texts[i]) << requests[i];
    // Decoding replaces the content of value, so the answer is first copied into it.
    StringBuffer value(answers[texts.size() + i].c_str());
    ContentCoding::decodeEncodedWordsToUtf8(value);
    EXPECT_EQ(std::string(value.getString()), texts[i]) << answers[texts.size() + i];
  }
}

}  // namespace

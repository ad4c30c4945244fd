#pragma once

// Python's email package reading a set of messages through tools/read-mime-tree, started once for the
// whole set: each message's answer lines, in the order the messages were given.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pythonreading {

enum class TreeReading { kParts, kContent };

inline std::vector<std::vector<std::string>> readMimeTrees(const std::vector<std::filesystem::path>& messages,
                                                           TreeReading reading,
                                                           const std::filesystem::path& answerFile) {
  std::string command = "/usr/bin/python3 '" + std::string(TEST_SOURCE_DIR) + "/../../tools/read-mime-tree'";
  if (reading == TreeReading::kContent) command += " --content";
  for (const std::filesystem::path& message : messages) command += " '" + message.string() + "'";
  command += " > '" + answerFile.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // One message is answered without the line that opens each answer of a set.
  std::vector<std::vector<std::string>> answers(messages.size() == 1 ? 1 : 0);
  std::ifstream stream(answerFile);
  for (std::string line; std::getline(stream, line);) {
    if (messages.size() > 1 && line == "message")
      answers.emplace_back();
    else if (!answers.empty())
      answers.back().push_back(line);
  }
  EXPECT_EQ(answers.size(), messages.size()) << command;
  answers.resize(messages.size());
  return answers;
}

}  // namespace pythonreading

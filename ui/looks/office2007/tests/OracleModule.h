#pragma once
#include <afxwin.h>

#include <ostream>
#include <string>
#include <vector>

// A module of oracle styles beside a test program, loaded as data. The
// generator gives each of the nine parts of each frame of its skin images a
// colour of its own, and lists the images in an index, so that a pixel a
// look drew from a skin tells its image, frame and part.
class OracleModule {
 public:
  struct Part {
    std::string image;  // without the prefix; empty for a colour no skin gave
    int frame;
    int part;  // 0 to 8 row by row: 0 top left, 4 the middle, 8 bottom right
    bool operator==(const Part& other) const {
      return image == other.image && frame == other.frame && part == other.part;
    }
  };

  explicit OracleModule(const wchar_t* path);
  ~OracleModule();
  OracleModule(const OracleModule&) = delete;
  OracleModule& operator=(const OracleModule&) = delete;

  // Null when the module or its index did not load.
  HMODULE Handle() const { return m_images.empty() ? nullptr : m_module; }
  Part Decode(COLORREF colour) const;

 private:
  HMODULE m_module = nullptr;
  std::vector<std::string> m_images;  // by the number the red channel gives, from 1
};

std::ostream& operator<<(std::ostream& out, const OracleModule::Part& part);

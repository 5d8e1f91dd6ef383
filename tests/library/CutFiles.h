// Library files that end early: the whole file cut (empty, within the header, within
// the stream) and a whole container around its archive cut short, so that the
// archive's own reader meets the end.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "frame/Container.h"

inline std::vector<std::vector<uint8_t>> CutFiles(const std::vector<uint8_t>& whole, uint32_t magic, FileKind kind) {
  std::vector<std::vector<uint8_t>> files = {
      {}, {whole.begin(), whole.begin() + 6}, {whole.begin(), whole.end() - 9}};
  std::vector<uint8_t> body;
  EXPECT_EQ(Container::Unpack(whole.data(), whole.size(), magic, kind, body), Container::Result::Ok);
  for (size_t cut : {size_t{4}, body.size() / 3, body.size() - 1}) {
    std::vector<uint8_t> packed;
    EXPECT_TRUE(Container::Pack(body.data(), cut, magic, kind, packed));
    files.push_back(packed);
  }
  return files;
}

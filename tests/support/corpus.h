#pragma once
// The shared picture corpus (the build's PICTORINE_CORPUS_DIR) is optional: without it every
// test that needs one of its files skips and says why, and the rest of the suite runs.

#include <filesystem>
#include <string>

namespace pict::testing {

// The full path of `relative` in the corpus, or empty when the build has no corpus or the
// corpus lacks the file.
inline std::string CorpusFile(const std::string& relative) {
  const std::string root = PICTORINE_CORPUS;
  if (root.empty()) return {};
  std::string path = root + "/" + relative;
  return std::filesystem::exists(path) ? path : std::string();
}

inline std::string NoCorpusFileReason(const std::string& relative) {
  return "the picture corpus has no " + relative + " (PICTORINE_CORPUS_DIR is \"" +
         PICTORINE_CORPUS + "\")";
}

}  // namespace pict::testing

// Declares `path` as the full path of the corpus file `relative`, or skips the running test.
#define CORPUS_FILE_OR_SKIP(path, relative)                       \
  const std::string path = ::pict::testing::CorpusFile(relative); \
  if (path.empty()) GTEST_SKIP() << ::pict::testing::NoCorpusFileReason(relative)

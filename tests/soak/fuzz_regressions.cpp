// The kept inputs of the core fuzzer (fuzz/regressions/input: every input it
// ever broke the game with, and the most covering inputs of its corpus) and
// its starting corpus (fuzz/corpus/input), replayed through the same code as
// the fuzzer: each must play through with every record sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/input_replay.h"

namespace {

namespace fs = std::filesystem;

// The fuzz folder beside the tests, wherever the test runs from.
fs::path fuzzFolder() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz";
}

// Notes kept beside the inputs are not inputs.
bool isInput(const fs::directory_entry &e) {
  const std::string ext = e.path().extension().string();
  return e.is_regular_file() && ext != ".md" && ext != ".txt";
}

void replayFolder(const fs::path &folder, bool mustHaveInputs) {
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::vector<fs::path> inputs;
  for (const fs::directory_entry &e : fs::directory_iterator(folder))
    if (isInput(e)) inputs.push_back(e.path());
  if (mustHaveInputs) {
    ASSERT_FALSE(inputs.empty()) << folder;
  }
  for (const fs::path &p : inputs) {
    std::ifstream f(p, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f),
                                     std::istreambuf_iterator<char>()};
    testing::internal::CaptureStdout();
    const bool ok = fuzzReplayInput(bytes.data(), bytes.size());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ok) << p.filename() << ": " << fuzzDriver.failure;
  }
}

TEST(FuzzRegressions, EveryKeptInputPlaysThrough) {
  replayFolder(fuzzFolder() / "regressions" / "input", true);
}

TEST(FuzzRegressions, TheStartingCorpusPlaysThrough) {
  replayFolder(fuzzFolder() / "corpus" / "input", true);
}

// The replay reads short and odd inputs without reading past them.
TEST(FuzzRegressions, ShortInputsAreReadSafely) {
  const uint8_t bytes[12] = {9, 255, 255, 255, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x81};
  testing::internal::CaptureStdout();
  for (size_t n = 0; n <= sizeof(bytes); ++n) {
    // Copied so that the sanitizer sees exactly n bytes.
    std::vector<uint8_t> v(bytes, bytes + n);
    EXPECT_TRUE(fuzzReplayInput(v.data(), v.size())) << n << " bytes: " << fuzzDriver.failure;
  }
  testing::internal::GetCapturedStdout();
}

}  // namespace

// The layers of the tree, checked from the sources themselves: the engine
// knows nothing of the game, content nothing of the game, the game nothing of
// a platform, and no front end reads the game's records. Tests, tools,
// benchmarks and fuzzers reach what they share through include folders, not
// through "../" paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  const char *folder;                   // under the source root
  std::vector<std::string> mayInclude;  // prefixes of quoted includes
};

// What each folder may include with "...". Angle-bracket includes (the C++
// library, SDL, emscripten, GoogleTest) are the build's business. Front ends
// see the core through its two seam headers and the engine's public helpers.
const Layer kLayers[] = {
    {"src/glintkit", {"glintkit/"}},
    {"src/content", {"content/"}},
    {"src/game", {"game/", "content/", "glintkit/"}},
    {"src/frontend_common",
     {"frontend_common/", "content/", "game/frontend.h", "game/frontend_loop.h",
      "glintkit/glintkit.h"}},
    {"src/headless", {"headless/", "game/", "content/", "glintkit/"}},
    {"src/main_sdl",
     {"main_sdl/", "frontend_common/", "content/", "game/frontend.h", "game/frontend_loop.h",
      "glintkit/glintkit.h"}},
    {"src/main_web",
     {"main_web/", "frontend_common/", "content/", "game/frontend.h", "game/frontend_loop.h",
      "glintkit/glintkit.h"}},
};

// ctest runs the test from the source root; a check that found no files
// would pass without checking anything.
bool atSourceRoot() { return fs::exists("src/game/frontend_loop.h") && fs::exists("tests"); }

bool isSource(const fs::path &p) {
  const std::string ext = p.extension().string();
  return ext == ".cpp" || ext == ".h";
}

// Every quoted include of a file, with its line number.
std::vector<std::pair<int, std::string>> quotedIncludes(const fs::path &file) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::pair<int, std::string>> found;
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, include)) found.push_back({n, m[1]});
  }
  return found;
}

std::vector<fs::path> sourcesUnder(const char *folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto &e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && isSource(e.path())) files.push_back(e.path());
  return files;
}

bool startsWithAny(const std::string &s, const std::vector<std::string> &prefixes) {
  for (const std::string &p : prefixes)
    if (s.rfind(p, 0) == 0) return true;
  return false;
}

}  // namespace

TEST(Layering, EachFolderIncludesOnlyTheLayersBelowIt) {
  ASSERT_TRUE(atSourceRoot());
  for (const Layer &layer : kLayers) {
    for (const fs::path &file : sourcesUnder(layer.folder)) {
      for (const auto &[line, name] : quotedIncludes(file)) {
        // A file's own neighbours, included by bare name, are its layer's.
        if (name.find('/') == std::string::npos) continue;
        EXPECT_TRUE(startsWithAny(name, layer.mayInclude))
            << file.string() << ":" << line << " includes \"" << name << "\"";
      }
    }
  }
}

TEST(Layering, NothingIncludesThroughParentPaths) {
  ASSERT_TRUE(atSourceRoot());
  for (const char *folder : {"src", "tests", "tools", "bench", "fuzz"}) {
    for (const fs::path &file : sourcesUnder(folder)) {
      for (const auto &[line, name] : quotedIncludes(file))
        EXPECT_EQ(name.find(".."), std::string::npos)
            << file.string() << ":" << line << " includes \"" << name << "\"";
    }
  }
}

// The game's records are the core's own; a front end asks through
// game/frontend_loop.h.
TEST(Layering, NoFrontEndReadsTheGameRecords) {
  ASSERT_TRUE(atSourceRoot());
  static const std::regex record(R"(\b(KRN_game|KRN_player|KRN_currentLevel)\s*(\.|->))");
  for (const char *folder : {"src/main_sdl", "src/main_web", "src/frontend_common"}) {
    for (const fs::path &file : sourcesUnder(folder)) {
      std::ifstream in(file);
      std::string text;
      for (int n = 1; std::getline(in, text); ++n)
        EXPECT_FALSE(std::regex_search(text, record)) << file.string() << ":" << n << ": " << text;
    }
  }
}

// The two seam headers are all a front end sees of the core: they declare
// what they offer themselves and bring in no game header (whose records
// would come with it), only shared constants.
TEST(Layering, TheSeamHeadersBringInNoGameHeader) {
  ASSERT_TRUE(atSourceRoot());
  for (const char *seam : {"src/game/frontend.h", "src/game/frontend_loop.h"}) {
    ASSERT_TRUE(fs::exists(seam)) << seam;
    for (const auto &[line, name] : quotedIncludes(seam))
      EXPECT_TRUE(startsWithAny(name, {"content/"}))
          << seam << ":" << line << " includes \"" << name << "\"";
  }
}

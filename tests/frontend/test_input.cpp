// The SDL front end's command line and its mapping of real input to the
// abstract keys, tested without a display.
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "content/constants.h"
#include "content/texts.h"
#include "frontend_common/keys.h"
#include "game/draw.h"
#include "main_sdl/input.h"

namespace {

struct ArgCase {
  std::vector<const char *> args;
  uint8_t help, window, fullscreen;
  int unknownLines;
};

TEST(Arguments, CombinationsAndOrders) {
  const ArgCase cases[] = {
      {{}, 0, 0, 0, 0},           {{"-f"}, 0, 0, 1, 0},       {{"-w"}, 0, 1, 0, 0},
      {{"-f", "-w"}, 0, 1, 1, 0}, {{"-w", "-f"}, 0, 1, 1, 0}, {{"-h", "-x", "--h"}, 1, 0, 0, 2},
      {{"-hw"}, 0, 0, 0, 1},  // a dash and two letters
      {{"--f"}, 0, 0, 0, 1},  // two dashes and a letter
      {{"w"}, 0, 0, 0, 1},    // no dash
      {{"-"}, 0, 0, 0, 1},        {{""}, 0, 0, 0, 1},
  };
  for (const ArgCase &c : cases) {
    std::vector<const char *> argv = {"krondal"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    testing::internal::CaptureStdout();
    const FrontEndOptions o = parseArguments(int(argv.size()), argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    std::string expected;
    for (int i = 0; i < c.unknownLines; ++i) expected += "SDL: unknown argument\n";
    const std::string label = c.args.empty() ? std::string("(none)") : std::string(c.args[0]);
    EXPECT_EQ(out, expected) << label;
    EXPECT_EQ(o.help, c.help) << label;
    EXPECT_EQ(o.window, c.window) << label;
    EXPECT_EQ(o.fullscreen, c.fullscreen) << label;
  }
  EXPECT_TRUE(wantsFullscreen({0, 0, 1}));
  EXPECT_FALSE(wantsFullscreen({0, 1, 1}));
  EXPECT_FALSE(wantsFullscreen({0, 0, 0}));
}

TEST(Arguments, HelpStartsWithTheTitleAndListsControls) {
  testing::internal::CaptureStdout();
  printHelp();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("KRONDAL, a zembly first person shooter game (SDL2 frontend)\n\n", 0), 0u);
  EXPECT_NE(
      out.find(
          "possible arguments:\n\n-h       print this help and end\n-w       force run in window\n"
          "-f       force run fullscreen\n\ncontrols:\n"),
      std::string::npos);
  EXPECT_NE(out.find("G, return         action"), std::string::npos);
  EXPECT_NE(out.find("keypad enter      action"), std::string::npos);
  EXPECT_NE(out.find("H, G, return      leave the map"), std::string::npos);
  EXPECT_EQ(out.find("TODO"), std::string::npos);
}

// Every keyboard source of every abstract key, alone, reads as that key only.
TEST(Keys, EveryScancodeMapsToItsKey) {
  const struct {
    SDL_Scancode scancode;
    uint8_t key;
  } table[] = {
      {SDL_SCANCODE_UP, KRN_KEY_UP},
      {SDL_SCANCODE_W, KRN_KEY_UP},
      {SDL_SCANCODE_KP_8, KRN_KEY_UP},
      {SDL_SCANCODE_RIGHT, KRN_KEY_RIGHT},
      {SDL_SCANCODE_E, KRN_KEY_RIGHT},
      {SDL_SCANCODE_KP_6, KRN_KEY_RIGHT},
      {SDL_SCANCODE_DOWN, KRN_KEY_DOWN},
      {SDL_SCANCODE_S, KRN_KEY_DOWN},
      {SDL_SCANCODE_KP_5, KRN_KEY_DOWN},
      {SDL_SCANCODE_KP_2, KRN_KEY_DOWN},
      {SDL_SCANCODE_LEFT, KRN_KEY_LEFT},
      {SDL_SCANCODE_Q, KRN_KEY_LEFT},
      {SDL_SCANCODE_KP_4, KRN_KEY_LEFT},
      {SDL_SCANCODE_G, KRN_KEY_ACTION},
      {SDL_SCANCODE_H, KRN_KEY_FIRE},
      {SDL_SCANCODE_J, KRN_KEY_SWITCH},
      {SDL_SCANCODE_SPACE, KRN_KEY_JUMP},
      {SDL_SCANCODE_A, KRN_KEY_STRAFE_LEFT},
      {SDL_SCANCODE_KP_7, KRN_KEY_STRAFE_LEFT},
      {SDL_SCANCODE_D, KRN_KEY_STRAFE_RIGHT},
      {SDL_SCANCODE_KP_9, KRN_KEY_STRAFE_RIGHT},
      {SDL_SCANCODE_TAB, KRN_KEY_MAP},
      {SDL_SCANCODE_X, KRN_KEY_MENU},
      {SDL_SCANCODE_RETURN, KRN_KEY_ACTION},
      {SDL_SCANCODE_KP_ENTER, KRN_KEY_ACTION},
  };
  // Every key of the input table has a case here.
  for (const InputAction &a : inputActions)
    for (const PhysicalKey &p : a.keys)
      if (p.usage != 0) {
        EXPECT_TRUE(std::any_of(std::begin(table), std::end(table),
                                [&](const auto &t) { return t.scancode == p.usage; }))
            << "no case for " << p.name;
      }
  for (auto t : table) {
    uint8_t keyboard[SDL_NUM_SCANCODES] = {};
    keyboard[t.scancode] = 1;
    int8_t wheel = 0;
    for (uint8_t k = 0; k <= KRN_KEY_COUNT; ++k)
      EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, k) != 0, k == t.key)
          << "scancode " << t.scancode << " key " << int(k);
  }
  // Two sources of one key held together are one held key.
  uint8_t keyboard[SDL_NUM_SCANCODES] = {};
  keyboard[SDL_SCANCODE_W] = keyboard[SDL_SCANCODE_UP] = 1;
  int8_t wheel = 0;
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_UP), 1);
}

// The browser front end names keys as KeyboardEvent.code does; every name
// must reach the same key the SDL front end reads, and no other name any key.
TEST(Keys, BrowserNamesAreTheSameKeys) {
  const struct {
    const char *code;
    SDL_Scancode scancode;
  } table[] = {
      {"ArrowUp", SDL_SCANCODE_UP},
      {"KeyW", SDL_SCANCODE_W},
      {"Numpad8", SDL_SCANCODE_KP_8},
      {"ArrowRight", SDL_SCANCODE_RIGHT},
      {"KeyE", SDL_SCANCODE_E},
      {"Numpad6", SDL_SCANCODE_KP_6},
      {"ArrowDown", SDL_SCANCODE_DOWN},
      {"KeyS", SDL_SCANCODE_S},
      {"Numpad5", SDL_SCANCODE_KP_5},
      {"Numpad2", SDL_SCANCODE_KP_2},
      {"ArrowLeft", SDL_SCANCODE_LEFT},
      {"KeyQ", SDL_SCANCODE_Q},
      {"Numpad4", SDL_SCANCODE_KP_4},
      {"KeyG", SDL_SCANCODE_G},
      {"KeyH", SDL_SCANCODE_H},
      {"KeyJ", SDL_SCANCODE_J},
      {"Space", SDL_SCANCODE_SPACE},
      {"KeyA", SDL_SCANCODE_A},
      {"Numpad7", SDL_SCANCODE_KP_7},
      {"KeyD", SDL_SCANCODE_D},
      {"Numpad9", SDL_SCANCODE_KP_9},
      {"Tab", SDL_SCANCODE_TAB},
      {"KeyX", SDL_SCANCODE_X},
      {"Enter", SDL_SCANCODE_RETURN},
      {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
  };
  for (const InputAction &a : inputActions)
    for (const PhysicalKey &p : a.keys)
      if (p.usage != 0) {
        EXPECT_TRUE(std::any_of(std::begin(table), std::end(table),
                                [&](const auto &t) { return std::strcmp(t.code, p.code) == 0; }))
            << "no case for " << p.code;
      }
  for (auto t : table) EXPECT_EQ(keyUsageFromCode(t.code), t.scancode) << t.code;
  for (const char *other : {"Escape", "KeyZ", "keyw", "Key", "", "ArrowUpX"})
    EXPECT_EQ(keyUsageFromCode(other), 0) << other;
}

TEST(Keys, MouseButtonsAnswerWithTheirBit) {
  uint8_t keyboard[SDL_NUM_SCANCODES] = {};
  int8_t wheel = 0;
  EXPECT_EQ(mapAbstractKey(keyboard, 0x01, &wheel, KRN_KEY_FIRE), 1);
  EXPECT_EQ(mapAbstractKey(keyboard, 0x04, &wheel, KRN_KEY_FREE_LOOK), 4);
  EXPECT_EQ(mapAbstractKey(keyboard, 0x04, &wheel, KRN_KEY_FIRE), 0);
  EXPECT_EQ(mapAbstractKey(keyboard, 0x02, &wheel, KRN_KEY_FREE_LOOK),
            0);  // middle button: nothing
  EXPECT_EQ(mapAbstractKey(keyboard, 0xFF, &wheel, 15), 0);
}

TEST(Keys, WheelNotchesAreConsumedOnePerQuery) {
  uint8_t keyboard[SDL_NUM_SCANCODES] = {};
  int8_t wheel = 0;
  wheel = addWheelEvent(wheel, 1);
  wheel = addWheelEvent(wheel, 120);  // the size of the amount does not matter
  wheel = addWheelEvent(wheel, 0);    // nor does an event without vertical movement
  EXPECT_EQ(wheel, 2);
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_PREVIOUS_WEAPON), 0);
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_NEXT_WEAPON), 1);
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_NEXT_WEAPON), 1);
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_NEXT_WEAPON), 0);

  wheel = addWheelEvent(addWheelEvent(0, 1), -1);  // up then down cancel out
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_NEXT_WEAPON), 0);
  EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_PREVIOUS_WEAPON), 0);

  EXPECT_EQ(addWheelEvent(127, 1), -128);  // the 8-bit count wraps
  EXPECT_EQ(addWheelEvent(-128, -1), 127);
}

}  // namespace

// The prompt after death names real keys: each named key is a source of the
// abstract key the game reads for that choice (try again: action; menu).
TEST(Keys, TheLosePromptNamesKeysThatDoWhatItSays) {
  const struct {
    uint8_t line;
    const char *word;
    SDL_Scancode scancode;
    uint8_t key;
  } named[] = {
      {0, "g ", SDL_SCANCODE_G, KRN_KEY_ACTION},
      {0, " return ", SDL_SCANCODE_RETURN, KRN_KEY_ACTION},
      {1, "x ", SDL_SCANCODE_X, KRN_KEY_MENU},
  };
  for (const auto &n : named) {
    EXPECT_NE(std::string(KRN_losePromptTexts[n.line]).find(n.word), std::string::npos) << n.word;
    uint8_t keyboard[SDL_NUM_SCANCODES] = {};
    keyboard[n.scancode] = 1;
    int8_t wheel = 0;
    EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, n.key), 1) << n.word;
  }
}

// So does the hint under "level done": its keys are sources of the action key,
// which leads on from the win state.
TEST(Keys, TheWinHintNamesKeysOfTheActionKey) {
  for (const auto &n : {std::pair{"g ", SDL_SCANCODE_G}, {" return ", SDL_SCANCODE_RETURN}}) {
    EXPECT_NE(std::string(KRN_winHintText).find(n.first), std::string::npos) << n.first;
    uint8_t keyboard[SDL_NUM_SCANCODES] = {};
    keyboard[n.second] = 1;
    int8_t wheel = 0;
    EXPECT_EQ(mapAbstractKey(keyboard, 0, &wheel, KRN_KEY_ACTION), 1) << n.first;
  }
}

// Every action of the input table is told of by some line of the help, and
// every line tells of actions the table has (or of the mouse and Escape).
TEST(Keys, TheHelpTellsOfEveryAction) {
  uint16_t told = 0;
  for (uint8_t i = 0; i < INPUT_HELP_LINES; ++i) {
    EXPECT_LT(std::strlen(inputHelp[i].controls), INPUT_HELP_COLUMN) << inputHelp[i].controls;
    EXPECT_EQ(inputHelp[i].keys >> KRN_KEY_COUNT, 0) << inputHelp[i].controls;
    told = uint16_t(told | inputHelp[i].keys);
  }
  for (uint8_t k = 0; k < KRN_KEY_COUNT; ++k)
    EXPECT_TRUE(told & (1u << k)) << "no help line tells of abstract key " << int(k);
}

namespace {

// The words of a table cell: runs of letters and digits.
std::vector<std::string> words(const std::string &cell) {
  std::vector<std::string> out;
  std::string w;
  for (char c : cell + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      w += c;
    } else if (!w.empty()) {
      out.push_back(w);
      w.clear();
    }
  }
  return out;
}

bool hasWord(const std::vector<std::string> &ws, const std::string &w) {
  for (const std::string &x : ws)
    if (x == w) return true;
  return false;
}

// Some cell holds every word of name.
bool someCellNames(const std::vector<std::vector<std::string>> &cells, const std::string &name) {
  for (const auto &cell : cells) {
    bool all = true;
    for (const std::string &w : words(name)) all = all && hasWord(cell, w);
    if (all) return true;
  }
  return false;
}

}  // namespace

// The README's controls table and the input table agree: every key, button
// and wheel direction of the table stands in the README's column for it, and
// every key the README names is one of the table's (or Escape, which quits).
TEST(Keys, TheReadmeControlsTableAgreesWithTheInputTable) {
  std::ifstream in("README.md");
  ASSERT_TRUE(in) << "run from the source root";
  std::string line;
  while (std::getline(in, line) && line != "### Controls") {
  }
  ASSERT_EQ(line, "### Controls");
  std::vector<std::vector<std::string>> keyboard, mouse;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("|", 0) != 0) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    std::vector<std::string> cells;
    std::stringstream row(line.substr(1));
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
    if (cells.size() < 3 || cells[0].find("---") != std::string::npos || cells[0] == " Action ")
      continue;
    keyboard.push_back(words(cells[1]));
    mouse.push_back(words(cells[2]));
  }
  ASSERT_GT(keyboard.size(), 5u);
  for (const InputAction &a : inputActions) {
    for (const PhysicalKey &p : a.keys)
      if (p.usage != 0) {
        EXPECT_TRUE(someCellNames(keyboard, p.name)) << "README lacks " << p.name;
      }
    const char *mouseName = a.mouseButton == MOUSE_BUTTON_LEFT    ? "left button"
                            : a.mouseButton == MOUSE_BUTTON_RIGHT ? "right button"
                            : a.wheel > 0                         ? "wheel up"
                            : a.wheel < 0                         ? "wheel down"
                                                                  : nullptr;
    if (mouseName != nullptr) {
      EXPECT_TRUE(someCellNames(mouse, mouseName)) << "README lacks " << mouseName;
    }
  }
  // The keys the README names: capitalised words and digits.
  for (const auto &cell : keyboard)
    for (const std::string &w : cell) {
      if (!std::isupper(static_cast<unsigned char>(w[0])) &&
          !std::isdigit(static_cast<unsigned char>(w[0])))
        continue;
      bool bound = w == "Escape";
      for (const InputAction &a : inputActions)
        for (const PhysicalKey &p : a.keys)
          bound = bound || (p.usage != 0 && hasWord(words(p.name), w));
      EXPECT_TRUE(bound) << "the README names " << w << ", which no action has";
    }
}

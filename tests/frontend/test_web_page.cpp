// The browser page (src/main_web/index.html) against the input table and the
// controller layout: its line of keys names the keys the game reads, under
// the right words, and its touch buttons carry the controller bits that hold
// the keys their labels say. The page keeps its own wording; these tests keep
// it true when a binding or the layout changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/constants.h"
#include "frontend_common/gamepad_layout.h"
#include "frontend_common/keys.h"

namespace {

constexpr uint16_t bit(uint8_t key) { return uint16_t(1u << key); }

std::string readPage() {
  std::ifstream in("src/main_web/index.html");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What each word of the page's line tells of: the abstract keys, or the
// page's own key (KeyboardEvent.code, and the name the line gives it).
struct PageWord {
  const char *label;
  uint16_t keys;
  const char *pageKeyCode;
  const char *pageKeyName;
};
// clang-format off
constexpr PageWord pageWords[] = {
    {"walk",       bit(KRN_KEY_UP) | bit(KRN_KEY_DOWN),                     nullptr, nullptr},
    {"turn",       bit(KRN_KEY_LEFT) | bit(KRN_KEY_RIGHT),                  nullptr, nullptr},
    {"strafe",     bit(KRN_KEY_STRAFE_LEFT) | bit(KRN_KEY_STRAFE_RIGHT),    nullptr, nullptr},
    {"look",       0,                                                       nullptr, nullptr},  // the mouse
    {"fire",       bit(KRN_KEY_FIRE),                                       nullptr, nullptr},
    {"weapon",     bit(KRN_KEY_NEXT_WEAPON) | bit(KRN_KEY_PREVIOUS_WEAPON), nullptr, nullptr},
    {"jump",       bit(KRN_KEY_JUMP),                                       nullptr, nullptr},
    {"map",        bit(KRN_KEY_MAP),                                        nullptr, nullptr},
    {"menu",       bit(KRN_KEY_MENU),                                       nullptr, nullptr},
    {"choose",     bit(KRN_KEY_ACTION),                                     nullptr, nullptr},
    {"pause",      0,                                                       "Escape", "Esc"},
    {"fullscreen", 0,                                                       "KeyF", "F"},
    {"sound",      0,                                                       "KeyM", "M"},
};
// clang-format on
// The line is short: switching by J and arrows and the right button's free
// look are left to the desktop help and the README.
constexpr uint16_t leftOffThePage = bit(KRN_KEY_SWITCH) | bit(KRN_KEY_FREE_LOOK);

// One part of the line between two separators: the keys it shows as <kbd>,
// the other words before its last, and its last word.
struct Part {
  std::vector<std::string> kbd, words;
  std::string label;
  const PageWord *meaning = nullptr;
};

std::vector<Part> pageLine(const std::string &page) {
  const size_t begin = page.find("<div id=\"controls\">");
  const size_t end = page.find("</div>", begin);
  if (begin == std::string::npos || end == std::string::npos) return {};
  std::string line = page.substr(begin + 19, end - begin - 19);
  line = std::regex_replace(line, std::regex("&middot;|,"), "|");
  std::vector<Part> parts;
  std::stringstream in(line);
  const std::regex kbd("<kbd>([^<]*)</kbd>"), word("[A-Za-z]+");
  for (std::string text; std::getline(in, text, '|');) {
    Part p;
    for (std::sregex_iterator m(text.begin(), text.end(), kbd), e; m != e; ++m)
      p.kbd.push_back((*m)[1]);
    const std::string rest = std::regex_replace(text, kbd, " ");
    for (std::sregex_iterator m(rest.begin(), rest.end(), word), e; m != e; ++m)
      p.words.push_back(m->str());
    if (p.words.empty()) continue;
    p.label = p.words.back();
    p.words.pop_back();
    for (const PageWord &w : pageWords)
      if (p.label == w.label) p.meaning = &w;
    parts.push_back(p);
  }
  return parts;
}

bool shows(const PhysicalKey &k, const std::string &name) {
  return name == k.name || name == k.code;
}

bool isArrow(const PhysicalKey &k) { return std::string(k.code).rfind("Arrow", 0) == 0; }

// The line's plain words and the real sources of the actions they stand for.
bool wordFits(const std::string &w, uint16_t keys) {
  for (const InputAction &a : inputActions) {
    if (!(keys & bit(a.key))) continue;
    if (w == "click" && a.mouseButton == MOUSE_BUTTON_LEFT) return true;
    if (w == "wheel" && a.wheel != 0) return true;
    for (const PhysicalKey &k : a.keys)
      if (w == "arrows" && k.usage != 0 && isArrow(k)) return true;
  }
  return false;
}

}  // namespace

// Every word of the page's line is one the test knows, and every key it shows
// is a key of the actions that word tells of, or the page's own key for it
// (which must be no key of the game's, or the page would take it away).
TEST(WebPage, TheKeyLineShowsEachKeyUnderItsAction) {
  const std::vector<Part> parts = pageLine(readPage());
  ASSERT_GT(parts.size(), 5u)
      << "run from the source root; the page's line is <div id=\"controls\">";
  for (const Part &p : parts) {
    ASSERT_NE(p.meaning, nullptr) << "the page's line tells of \"" << p.label << "\", unknown here";
    const PageWord &m = *p.meaning;
    for (const std::string &name : p.kbd) {
      bool fits = m.pageKeyName != nullptr && name == m.pageKeyName;
      for (const InputAction &a : inputActions)
        if (m.keys & bit(a.key))
          for (const PhysicalKey &k : a.keys) fits = fits || (k.usage != 0 && shows(k, name));
      EXPECT_TRUE(fits) << "the page shows " << name << " for \"" << p.label << "\"";
    }
    for (const std::string &w : p.words)
      EXPECT_TRUE(wordFits(w, m.keys) || (w == "mouse" && p.label == "look"))
          << "the page says \"" << w << "\" for \"" << p.label << "\"";
    if (m.pageKeyCode != nullptr) {
      EXPECT_EQ(keyUsageFromCode(m.pageKeyCode), 0)
          << m.pageKeyCode << " is the page's and a game key";
    }
  }
}

// Every action of the input table is on the page's line (or left off it by
// name above), with each of its keys: letters and names as <kbd>, the arrows
// as "arrows", the left button as "click", the wheel as "wheel". The keypad
// is the README's.
TEST(WebPage, TheKeyLineTellsOfEveryActionAndKey) {
  const std::vector<Part> parts = pageLine(readPage());
  ASSERT_GT(parts.size(), 5u);
  auto onTheLine = [&](auto &&found) {
    for (const Part &p : parts) {
      for (const std::string &name : p.kbd)
        if (found(name)) return true;
      for (const std::string &w : p.words)
        if (found(w)) return true;
    }
    return false;
  };
  for (const InputAction &a : inputActions) {
    if (leftOffThePage & bit(a.key)) continue;
    bool told = false;
    for (const Part &p : parts)
      told = told || (p.meaning != nullptr && (p.meaning->keys & bit(a.key)));
    EXPECT_TRUE(told) << "the page's line does not tell of abstract key " << int(a.key);
    for (const PhysicalKey &k : a.keys) {
      if (k.usage == 0 || std::string(k.code).rfind("Numpad", 0) == 0) continue;
      EXPECT_TRUE(onTheLine([&](const std::string &s) {
        return isArrow(k) ? s == "arrows" : shows(k, s);
      })) << "the page's line lacks "
          << k.code;
    }
    if (a.mouseButton == MOUSE_BUTTON_LEFT) {
      EXPECT_TRUE(onTheLine([](const std::string &s) { return s == "click"; }));
    }
    if (a.wheel != 0) {
      EXPECT_TRUE(onTheLine([](const std::string &s) { return s == "wheel"; }));
    }
  }
}

// The touch buttons as the page sends them: each label's key while playing,
// and nothing else; jump's bit also confirms elsewhere (the page's tap on the
// menu and story screens sends it).
TEST(WebPage, TouchButtonBitsHoldTheirLabelsKeys) {
  struct Button {
    const char *label;
    uint8_t inPlay;
  };
  const Button buttons[] = {
      {"fire", KRN_KEY_FIRE}, {"jump", KRN_KEY_JUMP}, {"weapon", KRN_KEY_NEXT_WEAPON},
      {"map", KRN_KEY_MAP},   {"menu", KRN_KEY_MENU},
  };
  const std::string page = readPage();
  const std::regex button("<button id=\"t[A-Za-z]+\" data-bit=\"([0-9]+)\">([a-z]+)</button>");
  std::vector<std::string> seen;
  for (std::sregex_iterator m(page.begin(), page.end(), button), e; m != e; ++m) {
    const int bitNumber = std::stoi((*m)[1]);
    const std::string label = (*m)[2];
    seen.push_back(label);
    const Button *b = nullptr;
    for (const Button &x : buttons)
      if (label == x.label) b = &x;
    ASSERT_NE(b, nullptr) << "touch button \"" << label << "\", unknown here";
    ASSERT_LE(bitNumber, int(PAD_TOUCH_TRIGGER)) << label;
    for (bool inPlay : {true, false}) {
      uint32_t axisHeld = 0;
      PadKeys keys{};
      const PadReading r = padTouchReading(1u << bitNumber, 0, 0);
      padKeysUpdate(&keys, padHeldControls(r, &axisHeld), 0, 0, inPlay);
      if (inPlay) {
        EXPECT_EQ(keys.keysInPlay, bit(b->inPlay)) << label << " sends bit " << bitNumber;
      } else if (b->inPlay == KRN_KEY_JUMP) {
        EXPECT_EQ(keys.keysElsewhere, bit(KRN_KEY_ACTION))
            << "jump's bit " << bitNumber << " confirms";
      }
    }
  }
  for (const Button &b : buttons)
    EXPECT_NE(std::find(seen.begin(), seen.end(), b.label), seen.end())
        << "no touch button " << b.label;
}

// The virtual stick clamps to the axis scale; the bit after the buttons is
// the trigger and no button.
TEST(WebPage, TouchReading) {
  struct Case {
    uint32_t buttons;
    int32_t x, y;
    PadReading want;
  };
  const Case cases[] = {
      {0, 40000, -40000, {0, 32767, -32768, 0, 0, 0}},
      {1u << PAD_TOUCH_TRIGGER, -5, 7, {0, -5, 7, 0, 0, 32767}},
      {(1u << PAD_BUTTON_A) | (1u << PAD_BUTTON_START),
       0,
       0,
       {uint16_t((1u << PAD_BUTTON_A) | (1u << PAD_BUTTON_START)), 0, 0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    const PadReading r = padTouchReading(c.buttons, c.x, c.y);
    EXPECT_EQ(r.buttons, c.want.buttons);
    EXPECT_EQ(r.leftX, c.want.leftX);
    EXPECT_EQ(r.leftY, c.want.leftY);
    EXPECT_EQ(r.rightTrigger, c.want.rightTrigger);
  }
}

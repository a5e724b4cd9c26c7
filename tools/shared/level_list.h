// The level list the tools take on their command line: "all" or numbers
// separated by commas, like "5,0".
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "content/constants.h"

// Reads text into levels[]; returns how many, at most KRN_NUMBER_OF_LEVELS, or
// -1 when an entry is not a level number.
inline int TL_parseLevels(const char *text, uint8_t levels[KRN_NUMBER_OF_LEVELS]) {
  if (strcmp(text, "all") == 0) {
    for (uint8_t i = 0; i < KRN_NUMBER_OF_LEVELS; ++i) levels[i] = i;
    return KRN_NUMBER_OF_LEVELS;
  }
  int count = 0;
  const char *p = text;
  while (*p && count < KRN_NUMBER_OF_LEVELS) {
    char *end = nullptr;
    const long v = strtol(p, &end, 10);
    if (end == p || v < 0 || v >= KRN_NUMBER_OF_LEVELS) return -1;
    levels[count++] = uint8_t(v);
    p = *end == ',' ? end + 1 : end;
    if (*end != ',' && *end != 0) return -1;
  }
  return count;
}

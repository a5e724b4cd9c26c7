// Hand-built levels for tests: every square starts as tile 0 and no element
// is placed; a test paints the few squares and elements its case needs.
#pragma once
#include <cstring>
#include <string>

#include "content/level_format.h"

// An empty level: tile 0 is ground, the seven wall textures are the images
// from firstTexture on, the player starts on (startX, startY).
inline void buildLevel(KRN_Level *level, KRN_TileDefinition ground, uint8_t firstTexture,
                       uint8_t startX, uint8_t startY, uint8_t startDirection = 0) {
  memset(level, 0, sizeof(*level));
  level->tileDictionary[0] = ground;
  for (uint8_t i = 0; i < 7; ++i) level->textureIndices[i] = uint8_t(firstTexture + i);
  level->doorTextureIndex = 13;
  level->playerStart[0] = startX;
  level->playerStart[1] = startY;
  level->playerStart[2] = startDirection;
}

inline void buildSquare(KRN_Level *level, uint8_t x, uint8_t y, uint8_t tileIndex,
                        uint8_t property = KRN_TILE_PROPERTY_NORMAL) {
  level->mapArray[y * KRN_MAP_SIZE + x] = uint8_t(tileIndex | property);
}

inline void buildElement(KRN_Level *level, uint8_t slot, uint8_t type, uint8_t x, uint8_t y) {
  level->elements[slot] = KRN_LevelElement{type, {x, y}};
}

// Number of lines of the output that are exactly `line`.
inline int countLines(const std::string &output, const std::string &line) {
  int count = 0;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (output.compare(start, end - start, line) == 0) ++count;
    start = end + 1;
  }
  return count;
}

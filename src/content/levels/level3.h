// Level 3, the hall: entered through a stone screen with one opening, a
// long hall under a high ceiling, parted into bays by rows of columns along
// and across it so that every view meets a lit column within a few squares,
// a stage at the east end with steps on three sides, raised walks along both
// long walls, a jump above the floor and reached by stairs too, small rooms
// off the west wall and a courtyard to the north.
#pragma once
#include "content/levels/level_source.h"

constexpr KRN_LevelHeader KRN_level3Header = {
    {0, 1, 2, 6, 3, 12, 10},  // wall textures
    13,  // door texture
    10,  // floor colour
    32,  // ceiling colour
    {8, 19, 0},  // start column, row, direction
    0,  // sky
};

// Tile dictionary: floor and ceiling in quarter squares (ceiling 31: open sky;
// on elevators and squeezers the ceiling is the travel), textures 0 ... 6.
constexpr KRN_TileSource KRN_level3Tiles[] = {
    // floor, texture, ceiling, texture
    {30, 1, 31, 0},  //  0 outer wall
    {10, 5, 12, 0},  //  1 hall floor, high ceiling
    {10, 0,  0, 0},  //  2 closed square: column
    {12, 5, 10, 0},  //  3 stage step
    {14, 5,  8, 0},  //  4 stage
    {13, 0,  9, 0},  //  5 balcony: a raised walk, a jump above the hall floor
    {12, 0, 10, 0},  //  6 stair to the balcony, step 1
    {14, 0,  8, 0},  //  7 stair to the balcony, step 2
    {16, 0,  6, 0},  //  8 stair to the balcony, step 3
    {10, 2,  5, 2},  //  9 side room, low ceiling
    {30, 6, 31, 0},  // 10 tall windows
    {10, 4, 31, 0},  // 11 courtyard under the sky
};

constexpr KRN_LegendEntry KRN_level3Legend[] = {
    {'#',  0, KRN_TILE_PROPERTY_NORMAL},  // outer wall
    {'.',  1, KRN_TILE_PROPERTY_NORMAL},  // hall floor, high ceiling
    {'P',  2, KRN_TILE_PROPERTY_NORMAL},  // closed square: column
    {'s',  3, KRN_TILE_PROPERTY_NORMAL},  // stage step
    {'S',  4, KRN_TILE_PROPERTY_NORMAL},  // stage
    {'b',  5, KRN_TILE_PROPERTY_NORMAL},  // balcony: a raised walk, a jump above the hall floor
    {'1',  6, KRN_TILE_PROPERTY_NORMAL},  // stair to the balcony, step 1
    {'2',  7, KRN_TILE_PROPERTY_NORMAL},  // stair to the balcony, step 2
    {'3',  8, KRN_TILE_PROPERTY_NORMAL},  // stair to the balcony, step 3
    {'r',  9, KRN_TILE_PROPERTY_NORMAL},  // side room, low ceiling
    {'W', 10, KRN_TILE_PROPERTY_NORMAL},  // tall windows
    {'c', 11, KRN_TILE_PROPERTY_NORMAL},  // courtyard under the sky
};

// Columns 0 ... 63 left to right, rows 0 ... 63 top to bottom.
constexpr KRN_GridSource KRN_level3Map = {
    "################################################################",  //  0
    "################################################################",  //  1
    "########################ccccWWWWWWWWWcccc#######################",  //  2
    "########################ccccccccccccccccc#######################",  //  3
    "########################ccccccccccccccccc#######################",  //  4
    "########################ccccccccccccccccc#######################",  //  5
    "########################ccccccccccccccccc#######################",  //  6
    "########################ccccccccccccccccc#######################",  //  7
    "########################cccccc11111cccccc#######################",  //  8
    "########################cccccc22222cccccc#######################",  //  9
    "########################cccccc33333cccccc#######################",  // 10
    "##############################bbbbb#############################",  // 11
    "####bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb####",  // 12
    "####bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb####",  // 13
    "####bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb####",  // 14
    "####.......P........333.....................................####",  // 15
    "####.......P........222.....................................####",  // 16
    "####......PP....P...111.....P.....P.....P.....P.....P.......####",  // 17
    "####........................................................####",  // 18
    "####.............P..........................................####",  // 19
    "####......................P......P..........................####",  // 20
    "#rrr.......P................................................####",  // 21
    "#rrr.......P............................sssssssssssssssss...####",  // 22
    "#rrr.......P..............P......P......sssssssssssssssss...####",  // 23
    "#rrr.......P............................ssSSSSSSSSSSSSSSs...####",  // 24
    "#rrr....................................ssSSSSSSSSSSSSSSs...####",  // 25
    "#rrr......................P......P......ssSSSSSSSSSSSSSSs...####",  // 26
    "####....................................ssSSSSSSSSSSSSSSs...####",  // 27
    "####....................................ssSSSSSSSSSSSSSSs...####",  // 28
    "####......................P......P......ssSSSSSSSSSSSSSSs...####",  // 29
    "#rrr....................................ssSSSSSSSSSSSSSSs...####",  // 30
    "#rrr....................................ssSSSSSSSSSSSSSSs...####",  // 31
    "#rrr......................P......P......ssSSSSSSSSSSSSSSs...####",  // 32
    "#rrr....................................ssSSSSSSSSSSSSSSs...####",  // 33
    "#rrr....................................ssSSSSSSSSSSSSSSs...####",  // 34
    "#rrr......................P......P......ssSSSSSSSSSSSSSSs...####",  // 35
    "####....................................ssSSSSSSSSSSSSSSs...####",  // 36
    "####....................................ssSSSSSSSSSSSSSSs...####",  // 37
    "#rrr......................P......P......ssSSSSSSSSSSSSSSs...####",  // 38
    "#rrr....................................ssSSSSSSSSSSSSSSs...####",  // 39
    "#rrr....................................sssssssssssssssss...####",  // 40
    "#rrr......................P......P......sssssssssssssssss...####",  // 41
    "#rrr........................................................####",  // 42
    "#rrr........................................................####",  // 43
    "####......................P......P..........................####",  // 44
    "####........................................................####",  // 45
    "####......P.....P...111.....P.....P.....P.....P.....P.......####",  // 46
    "####................222.....................................####",  // 47
    "####................333.....................................####",  // 48
    "####bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb####",  // 49
    "####bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb####",  // 50
    "####bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb####",  // 51
    "################################################################",  // 52
    "################################################################",  // 53
    "################################################################",  // 54
    "################################################################",  // 55
    "################################################################",  // 56
    "################################################################",  // 57
    "################################################################",  // 58
    "################################################################",  // 59
    "################################################################",  // 60
    "################################################################",  // 61
    "################################################################",  // 62
    "################################################################",  // 63
};

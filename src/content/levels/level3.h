// Level 3, the hall: entered through a stone screen with one opening, a
// long hall under a high ceiling with rows of
// columns, a stage at the east end, balconies along both long walls reached
// by stairs, small rooms off the west wall and a courtyard to the north.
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
    {18, 0,  4, 0},  //  5 balcony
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
    {'b',  5, KRN_TILE_PROPERTY_NORMAL},  // balcony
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
    "####.......P................................................####",  // 18
    "####........................................................####",  // 19
    "####.......P................................................####",  // 20
    "#rrr.......P................................................####",  // 21
    "#rrr.......P............................ssssssssssssssss....####",  // 22
    "#rrr.......P............................ssssssssssssssss....####",  // 23
    "#rrr.......P............................ssSSSSSSSSSSSSSS....####",  // 24
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 25
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 26
    "####....................................ssSSSSSSSSSSSSSS....####",  // 27
    "####....................................ssSSSSSSSSSSSSSS....####",  // 28
    "####....................................ssSSSSSSSSSSSSSS....####",  // 29
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 30
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 31
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 32
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 33
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 34
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 35
    "####....................................ssSSSSSSSSSSSSSS....####",  // 36
    "####....................................ssSSSSSSSSSSSSSS....####",  // 37
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 38
    "#rrr....................................ssSSSSSSSSSSSSSS....####",  // 39
    "#rrr....................................ssssssssssssssss....####",  // 40
    "#rrr....................................ssssssssssssssss....####",  // 41
    "#rrr........................................................####",  // 42
    "#rrr........................................................####",  // 43
    "####........................................................####",  // 44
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

// Level 1, the arena: a round floor of sand under a dark industrial sky,
// rings of tiers stepping up to a walk that runs round the square,
// with a control tower in each corner and a basin in the middle.
#pragma once
#include "content/levels/level_source.h"

constexpr KRN_LevelHeader KRN_level1Header = {
    {0, 2, 4, 5, 11, 14, 15},  // wall textures
    13,  // door texture
    102,  // floor colour
    32,  // ceiling colour
    {10, 10, 64},  // start column, row, direction
    1,  // sky
};

// Tile dictionary: floor and ceiling in quarter squares (ceiling 31: open sky;
// on elevators and squeezers the ceiling is the travel), textures 0 ... 6.
constexpr KRN_TileSource KRN_level1Tiles[] = {
    // floor, texture, ceiling, texture
    {31, 3, 31, 3},  //  0 outer brick wall
    { 8, 0, 31, 0},  //  1 arena sand
    {10, 4, 31, 4},  //  2 lowest tier
    {12, 4, 31, 4},  //  3 second tier
    {14, 4, 31, 4},  //  4 third tier
    {16, 4, 31, 4},  //  5 top tier
    {16, 2, 31, 1},  //  6 walk behind the tiers, under the sky
    {31, 1, 31, 1},  //  7 pipe wall of the walk, as high as the outer wall
    { 8, 0, 31, 0},  //  8 gate passage
    {22, 6, 31, 6},  //  9 control towers
    {10, 5, 31, 5},  // 10 basin rim
    { 8, 5, 31, 5},  // 11 basin in the middle of the arena
};

constexpr KRN_LegendEntry KRN_level1Legend[] = {
    {'#',  0, KRN_TILE_PROPERTY_NORMAL},  // outer brick wall
    {'.',  1, KRN_TILE_PROPERTY_NORMAL},  // arena sand
    {'1',  2, KRN_TILE_PROPERTY_NORMAL},  // lowest tier
    {'2',  3, KRN_TILE_PROPERTY_NORMAL},  // second tier
    {'3',  4, KRN_TILE_PROPERTY_NORMAL},  // third tier
    {'4',  5, KRN_TILE_PROPERTY_NORMAL},  // top tier
    {'c',  6, KRN_TILE_PROPERTY_NORMAL},  // walk behind the tiers, under the sky
    {'|',  7, KRN_TILE_PROPERTY_NORMAL},  // pipe wall of the walk, as high as the outer wall
    {'o',  8, KRN_TILE_PROPERTY_NORMAL},  // gate passage
    {'k',  9, KRN_TILE_PROPERTY_NORMAL},  // control towers
    {'p', 10, KRN_TILE_PROPERTY_NORMAL},  // basin rim
    {'q', 11, KRN_TILE_PROPERTY_NORMAL},  // basin in the middle of the arena
};

// Columns 0 ... 63 left to right, rows 0 ... 63 top to bottom.
constexpr KRN_GridSource KRN_level1Map = {
    "################################################################",  //  0
    "#cccccccccccccc##################################cccccccccccccc#",  //  1
    "#cccccccccccccc##################################cccccccccccccc#",  //  2
    "#cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc#",  //  3
    "#cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc#",  //  4
    "#cccccccccccccc####cccccccccccccccccccccccccc####cccccccccccccc#",  //  5
    "#ccccckkkcccccc##cccccccccccccccccccccccccccccc##cccccckkkccccc#",  //  6
    "#ccccckkkcccccc#ccccccccc|||||cccc|||||ccccccccc#cccccckkkccccc#",  //  7
    "#ccccckkkcccccccccccc44||||444cccc444|||44ccccccccccccckkkccccc#",  //  8
    "#ccccccccccccccccccc|44|444444444444444444||ccccccccccccccccccc#",  //  9
    "#ccccccccccccccccc|||4444443333333333444444|||ccccccccccccccccc#",  // 10
    "#cccccccccccccccc|||444433333333333333334444|||cccccccccccccccc#",  // 11
    "#ccccccccccccccc||4444333333222222223333334444||ccccccccccccccc#",  // 12
    "#ccccccccccccc|||444333322222222222222223333444|||ccccccccccccc#",  // 13
    "#cccccccccccc|||44433322222211111111222222333444|||cccccccccccc#",  // 14
    "###cc###ccccc||4433332222111111111111112222333344||ccccc###cc###",  // 15
    "###cc##ccccc||44333222211111........11111222233344||ccccc##cc###",  // 16
    "###cc#ccccc||443332221111..............111122233344||ccccc#cc###",  // 17
    "###cc#cccc||44433222111..................11122233444||cccc#cc###",  // 18
    "###ccccccc||4433222111....................1112223344||ccccccc###",  // 19
    "###cccccc||4433322111......................1112233344||cccccc###",  // 20
    "###ccccc444443322111........................11122334444cccccc###",  // 21
    "###ccccc44443322211..........................1122233444|ccccc###",  // 22
    "###ccccc||44332211............................11223344||ccccc###",  // 23
    "###ccccc|443322211............................112223344|ccccc###",  // 24
    "###cccc||44332211..............................11223344||cccc###",  // 25
    "###cccc||44332211..............................11223344||cccc###",  // 26
    "###cccc|443332211.............pppp.............112233344|cccc###",  // 27
    "###cccc|44332211............ppqqqqpp............11223344|cccc###",  // 28
    "###cccc|44332211............pqqqqqqp............11223344|cccc###",  // 29
    "###cccccc4332211...........pqqqqqqqqp...........1122334cccccc###",  // 30
    "###cccccc4332211...........pqqqqqqqqp...........1122334cccccc###",  // 31
    "###cccccc4332211...........pqqqqqqqqp...........1122334cccccc###",  // 32
    "###cccccc4332211...........pqqqqqqqqp...........1122334cccccc###",  // 33
    "###cccc|44332211............pqqqqqqp............11223344|cccc###",  // 34
    "###cccc|44332211............ppqqqqpp............11223344|cccc###",  // 35
    "###cccc|443332211.............pppp.............112233344|cccc###",  // 36
    "###cccc||44332211..............................11223344||cccc###",  // 37
    "###cccc||44332211..............................11223344||cccc###",  // 38
    "###ccccc|443322211............................112223344|ccccc###",  // 39
    "###ccccc4444332211............................112233444|ccccc###",  // 40
    "###ccccc44443322211..........................1122233444|ccccc###",  // 41
    "###cccccc|4443322111........................1112233444|cccccc###",  // 42
    "###cccccc||4433322111......................1112233344||cccccc###",  // 43
    "###ccccccc||4433222111....................1112223344||ccccccc###",  // 44
    "###cc#cccc||44433222111..................11122233444||cccc#cc###",  // 45
    "###cc#ccccc||443332221111..............111122233344||ccccc#cc###",  // 46
    "###cc##ccccc||44333222211111........11111222233344||ccccc##cc###",  // 47
    "###cc###ccccc||4433332222111111111111112222333344||ccccc###cc###",  // 48
    "#cccccccccccc|||44433322222211111111222222333444|||cccccccccccc#",  // 49
    "#ccccccccccccc|||444333322222222222222223333444|||ccccccccccccc#",  // 50
    "#ccccccccccccccc||4444333333222222223333334444||ccccccccccccccc#",  // 51
    "#cccccccccccccccc|||444433333333333333334444|||cccccccccccccccc#",  // 52
    "#ccccccccccccccccc|||4444443333333333444444|||ccccccccccccccccc#",  // 53
    "#ccccccccccccccccccc|44|444444444444444444||ccccccccccccccccccc#",  // 54
    "#ccccckkkccccccccccccc|||||444cccc444|||||ccccccccccccckkkccccc#",  // 55
    "#ccccckkkcccccc#ccccccccc|||||cccc|||||ccccccccc#cccccckkkccccc#",  // 56
    "#ccccckkkcccccc##cccccccccccccccccccccccccccccc##cccccckkkccccc#",  // 57
    "#cccccccccccccc####cccccccccccccccccccccccccc####cccccccccccccc#",  // 58
    "#cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc#",  // 59
    "#cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc#",  // 60
    "#cccccccccccccc##################################cccccccccccccc#",  // 61
    "#cccccccccccccc##################################cccccccccccccc#",  // 62
    "################################################################",  // 63
};

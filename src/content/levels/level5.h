// Level 5, the ruined district: the level the game starts in.
// The start room opens onto a street plaza under the sky; the east street
// leads north to a plaza where a lift carries the player onto the roof with
// the red card. The red door opens the hub; the factory behind it has a
// lift to its gallery and a row of crushers on the way to the green card.
// A teleport brings the player back to the hub, whose green door opens the
// exit wing: more crushers, and a lift up to the exit.
#pragma once
#include "content/levels/level_source.h"

constexpr KRN_LevelHeader KRN_level5Header = {
    {9, 3, 6, 11, 12, 2, 5},  // wall textures
    13,  // door texture
    18,  // floor colour
    26,  // ceiling colour
    {44, 61, 240},  // start column, row, direction
    0,  // sky
};

// Tile dictionary: floor and ceiling in quarter squares (ceiling 31: open sky;
// on elevators and squeezers the ceiling is the travel), textures 0 ... 6.
constexpr KRN_TileSource KRN_level5Tiles[] = {
    // floor, texture, ceiling, texture
    {14, 0, 10, 0},  //  0 hub and vestibule: red stone
    {14, 1, 31, 1},  //  1 street under the sky
    {22, 6, 31, 6},  //  2 brick wall along the streets, sky above
    {14, 4, 10, 4},  //  3 start room: grey tiles
    {14, 0,  0, 0},  //  4 closed square: solid wall of red stone
    {18, 4,  0, 4},  //  5 door one square high, level 14 rooms
    {21, 1,  0, 1},  //  6 closed concrete block
    {22, 1, 31, 1},  //  7 roof of the red card building, sky above
    {14, 1,  8, 1},  //  8 plaza lift: street to roof, travel 8
    {31, 6, 31, 6},  //  9 tall brick wall at the map edge
    {14, 3, 10, 3},  // 10 factory floor: marble
    {14, 5,  0, 5},  // 11 closed square: factory wall with pipes
    {14, 5,  6, 5},  // 12 low factory corridor
    {14, 5, 20, 5},  // 13 factory crusher, travel 20
    {20, 3,  6, 3},  // 14 factory gallery, raised
    {14, 3,  6, 3},  // 15 factory lift: floor to gallery, travel 6
    {20, 2,  6, 2},  // 16 green card room: moss
    {15, 4,  9, 4},  // 17 start room step
    {16, 1, 31, 1},  // 18 raised pavement under the sky
    {18, 1, 31, 1},  // 19 loading dock under the sky
    {12, 1, 31, 1},  // 20 sunken street under the sky
    {10, 2, 31, 2},  // 21 flooded pit, moss
    {14, 6, 10, 6},  // 22 exit wing: red bricks
    {22, 6,  6, 6},  // 23 exit platform
    {14, 6,  8, 6},  // 24 exit lift: hall to platform, travel 8
    {16, 6,  8, 6},  // 25 exit hall step
    {18, 6,  6, 6},  // 26 exit hall upper floor
    {18, 6,  0, 6},  // 27 closed square: brick wall of the exit wing
    {18, 6,  0, 6},  // 28 door one square high, exit wing
    {18, 5,  0, 5},  // 29 door one square high, factory
    {14, 6, 16, 6},  // 30 exit hall crusher, travel 16
    {16, 3,  8, 3},  // 31 factory stair, first step
    {18, 3,  7, 3},  // 32 factory stair, second step
    {20, 2,  8, 2},  // 33 green card room, high ceiling
    {16, 0,  8, 0},  // 34 hub platform
    {12, 0, 12, 0},  // 35 hub pit floor
    {20, 5,  0, 5},  // 36 closed square: machine block
    {16, 5, 31, 5},  // 37 pipe wall under the sky, low
    {26, 5, 31, 5},  // 38 pipe wall under the sky, high
    {24, 6, 31, 6},  // 39 brick parapet around the roof
    {14, 1, 31, 0},  // 40 street before the red door
    {22, 1,  6, 1},  // 41 roof shelter with a ceiling
    {14, 4,  6, 4},  // 42 store room
    {18, 1,  0, 1},  // 43 store room door in the street front
    {12, 3, 12, 3},  // 44 factory pit under the gallery
    {14, 3, 16, 3},  // 45 factory hall, high ceiling
    {20, 3,  0, 3},  // 46 closed square: marble wall
    {14, 2, 10, 2},  // 47 green room approach
    {14, 2,  6, 2},  // 48 lift from the approach up into the green card room, travel 6
};

constexpr KRN_LegendEntry KRN_level5Legend[] = {
    {'h',  0, KRN_TILE_PROPERTY_NORMAL},  // hub and vestibule: red stone
    {',',  1, KRN_TILE_PROPERTY_NORMAL},  // street under the sky
    {'%',  2, KRN_TILE_PROPERTY_NORMAL},  // brick wall along the streets, sky above
    {'s',  3, KRN_TILE_PROPERTY_NORMAL},  // start room: grey tiles
    {'#',  4, KRN_TILE_PROPERTY_NORMAL},  // closed square: solid wall of red stone
    {'d',  5, KRN_TILE_PROPERTY_DOOR},  // door one square high, level 14 rooms
    {'@',  6, KRN_TILE_PROPERTY_NORMAL},  // closed concrete block
    {'R',  7, KRN_TILE_PROPERTY_NORMAL},  // roof of the red card building, sky above
    {'E',  8, KRN_TILE_PROPERTY_ELEVATOR},  // plaza lift: street to roof, travel 8
    {'=',  9, KRN_TILE_PROPERTY_NORMAL},  // tall brick wall at the map edge
    {'f', 10, KRN_TILE_PROPERTY_NORMAL},  // factory floor: marble
    {'|', 11, KRN_TILE_PROPERTY_NORMAL},  // closed square: factory wall with pipes
    {'c', 12, KRN_TILE_PROPERTY_NORMAL},  // low factory corridor
    {'Z', 13, KRN_TILE_PROPERTY_SQUEEZER},  // factory crusher, travel 20
    {'g', 14, KRN_TILE_PROPERTY_NORMAL},  // factory gallery, raised
    {'L', 15, KRN_TILE_PROPERTY_ELEVATOR},  // factory lift: floor to gallery, travel 6
    {'G', 16, KRN_TILE_PROPERTY_NORMAL},  // green card room: moss
    {'t', 17, KRN_TILE_PROPERTY_NORMAL},  // start room step
    {'u', 18, KRN_TILE_PROPERTY_NORMAL},  // raised pavement under the sky
    {'v', 19, KRN_TILE_PROPERTY_NORMAL},  // loading dock under the sky
    {'k', 20, KRN_TILE_PROPERTY_NORMAL},  // sunken street under the sky
    {'q', 21, KRN_TILE_PROPERTY_NORMAL},  // flooded pit, moss
    {'x', 22, KRN_TILE_PROPERTY_NORMAL},  // exit wing: red bricks
    {'X', 23, KRN_TILE_PROPERTY_NORMAL},  // exit platform
    {'Y', 24, KRN_TILE_PROPERTY_ELEVATOR},  // exit lift: hall to platform, travel 8
    {'y', 25, KRN_TILE_PROPERTY_NORMAL},  // exit hall step
    {'z', 26, KRN_TILE_PROPERTY_NORMAL},  // exit hall upper floor
    {'&', 27, KRN_TILE_PROPERTY_NORMAL},  // closed square: brick wall of the exit wing
    {'D', 28, KRN_TILE_PROPERTY_DOOR},  // door one square high, exit wing
    {'j', 29, KRN_TILE_PROPERTY_DOOR},  // door one square high, factory
    {'Q', 30, KRN_TILE_PROPERTY_SQUEEZER},  // exit hall crusher, travel 16
    {'m', 31, KRN_TILE_PROPERTY_NORMAL},  // factory stair, first step
    {'n', 32, KRN_TILE_PROPERTY_NORMAL},  // factory stair, second step
    {'o', 33, KRN_TILE_PROPERTY_NORMAL},  // green card room, high ceiling
    {'H', 34, KRN_TILE_PROPERTY_NORMAL},  // hub platform
    {'i', 35, KRN_TILE_PROPERTY_NORMAL},  // hub pit floor
    {'C', 36, KRN_TILE_PROPERTY_NORMAL},  // closed square: machine block
    {'w', 37, KRN_TILE_PROPERTY_NORMAL},  // pipe wall under the sky, low
    {'W', 38, KRN_TILE_PROPERTY_NORMAL},  // pipe wall under the sky, high
    {'r', 39, KRN_TILE_PROPERTY_NORMAL},  // brick parapet around the roof
    {'e', 40, KRN_TILE_PROPERTY_NORMAL},  // street before the red door
    {'p', 41, KRN_TILE_PROPERTY_NORMAL},  // roof shelter with a ceiling
    {'b', 42, KRN_TILE_PROPERTY_NORMAL},  // store room
    {'B', 43, KRN_TILE_PROPERTY_DOOR},  // store room door in the street front
    {'a', 44, KRN_TILE_PROPERTY_NORMAL},  // factory pit under the gallery
    {'M', 45, KRN_TILE_PROPERTY_NORMAL},  // factory hall, high ceiling
    {'K', 46, KRN_TILE_PROPERTY_NORMAL},  // closed square: marble wall
    {'O', 47, KRN_TILE_PROPERTY_NORMAL},  // green room approach
    {'V', 48, KRN_TILE_PROPERTY_ELEVATOR},  // lift from the approach up into the green card room, travel 6
};

// Columns 0 ... 63 left to right, rows 0 ... 63 top to bottom.
constexpr KRN_GridSource KRN_level5Map = {
    "================================================================",  //  0
    "======================================rrrrrrrrrrrrrrrrrrrrrrr%==",  //  1
    "==|||||||||||||||||||||||||===========%%eee,,,,,,,,,,,,,WWWWW%==",  //  2
    "==|GGGGGooooo|ggggggggggggg===========%%eee,,,,,,,,,,,,,WWWWW%==",  //  3
    "==|GGGGGooooo|ggggggggggggg===========%%eeewwwwwwww,,,,,WWWWW%==",  //  4
    "==|GGGGGooooojggggggggggggg############%eeewppRRRRw,,,,,WWWWW%==",  //  5
    "==|GGGGGooooo|ggggggggggggg#hiiihhhhhh#%eeewppRRRRw,,,,,WWWWW%==",  //  6
    "==|GGGGGGGGGG|MMMMMMLLMMMMM#hiiihhhhhh#%eeewRRRRRRREE,,,,,,,,%==",  //  7
    "==|GGGGGGGGGG|MMMMMMLLMMMMM#hiiihhhhhh#%eeewRRRRRRREE,,,,,,,,%==",  //  8
    "==|GGGGGGGGGG|MCCMMMMMMCCMf#hhhhHHHHhh#%eeewRRRRRRw,,,,,,,,,,%==",  //  9
    "==|GGGGGGGGGG|MCCMMMMMMCCMf#hhhhHHHHhh#%eeewRRRRRRw,,,,,,,,,,%==",  // 10
    "==|KKKKKVVVKK|MMMMMMMMMMMMfjhhhhHHHHhh#%eeewwwwwwww,,,,,,,,,,%==",  // 11
    "==|OOOOOOOO|||MMMMMMMMMMMMfjhhhhHHHHhhhdeee,,,,,,,,,,,,,,,,,,%==",  // 12
    "==|OOOOOOOO|||MMMmmmMMaaaaf#hhhhHHHHhh#%eee,,,,,,,,,,,,,,,,,,%==",  // 13
    "==|c|OOOOOO|||MMMmnmMMaaaaf#hhhhhhhhhh#%eee,,,,,,,,,,,,,,,,,,%==",  // 14
    "==|c|OKKKKO|||MMMmmmMMaaaaM#hhhhhhhhhh#%eee,,,,,,,,,,,,,,,,,,%==",  // 15
    "==|c|OKKKKO|||MMMMMMMMMMMMM#hhhhhhhhhh#%eee,,,,,,,,,,,,,,,,,,%==",  // 16
    "==|c|OKKKKO||||j|||||||||||#hhhhhhhhhh#%eee,,,,,,,,,,,,,,,,,,%==",  // 17
    "==|c|OKKKKO||||c|||||||||||######D#####%eee,,,,,,,,,,,,,,,,,,%==",  // 18
    "==|c|OOOOOO||||c||&&&&&&&&&&&&xxxxxxx&&&&&&&&&&&&,,,,,,,,,,,,%==",  // 19
    "==|c|||||||||||c||&&&&&&&&&&&&xxxxxxx&&&&&&&&&&&&%%%%%,,,,,,,%==",  // 20
    "==|c|||||||||||c||&&&&&&&&&&&&xxxxxxxxxxxx&&&&&&&%%%%%,,,,,,,%==",  // 21
    "==|cccZZZZcccccc||&&&&&&&&&&&&xxxxxxDxxxxx&&&&&&&====@,,,,,,,%==",  // 22
    "==||||||||||||||||&&&&&&&&&&&&xxxxxxxxxxxx&&&&&&&====@,,,,,,,%==",  // 23
    "==||||||||||||||||&&&&&&&&&&&&xxxxxxx&&&&&&&&&&&&====@,,,,,,,%==",  // 24
    "==||||||||||||||||&&&&xxxxxxxxxxxxxxxxxxxxxxx&&&&====@,,,,,,,%==",  // 25
    "==||||||||||||||||&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====@,,,,,,,%==",  // 26
    "==================&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====@,,,,,,,%==",  // 27
    "==================&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====@,,,,,,,%==",  // 28
    "==================&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====@,,,,,,,%==",  // 29
    "==================&&&&xxxxxxxxxxxxxxxxxxxxxxx&&&&====@uu,,,,,%==",  // 30
    "==================&&&&xx&&&&&&&&&&&&&&&&&&&D&&&&&====@uu,,,,,%==",  // 31
    "==================&&&&xx&&&&&&&&&&&&&&&&&&&x&&&&&====@uu,,,,,%==",  // 32
    "==================&&&&QQ&&&&&&&&&&&&&&&&&&&Q&&&&&====@uu,,,,,%==",  // 33
    "==================&&&&xx&&&&&&&&&&&&&&&&&&&x&&&&&====@uu,,,,,%==",  // 34
    "==================&&&&QQ&&&&&&&&&&&&&&&&&&&z&&&&&====@uu,,,,,%==",  // 35
    "==================&&&&xxxxxxxxxyzzzzzzzzzzzz&&&&&====@uu,,,,,%==",  // 36
    "==================&&&&xxxxxxxxxyzzzzzzzzzzzz&&XX&====@,,,,,,,%==",  // 37
    "==================&&&&xxxxxxxxxyzzzzzzzzzzzzYYXX&====@,,,,,,,%==",  // 38
    "==================&&&&&&xxxxxxxyzzzzzzzzzzzzYYXX&====@,,,,,,,%==",  // 39
    "==================&&&&&&xxxxxxxyzzzzzzzzzzzzYYXX&====@,,,,,,,%==",  // 40
    "==================&&&&&&&&&&&&&&&&&&&&&&&&&&&&XX&====@,,,,,,,%==",  // 41
    "==================&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&====@,,,,,,,%==",  // 42
    "====================================#########========%,,,,,,,%==",  // 43
    "====================================#bbbbbbb#====%%%%%,,,,,,,%==",  // 44
    "====================================#bbbbbbb#====,,,,,,,,,,,,,==",  // 45
    "====================================#bbbbbbb#====,,,,,,,,,,,,,==",  // 46
    "====================================#bbbbbbb#====,,,,,,,,,,,,,==",  // 47
    "====================%%%%%%%%%%%%%%%%####B####%%%%%,,,,,,,,,,,,==",  // 48
    "====================%%%%kkkkk,,,vvvu,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 49
    "====================%%%%kkkkk,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 50
    "====================%%%%kkkkk,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 51
    "====================%%%%kkkkk,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 52
    "====================%%%%kkkkk,,,,,,,,,uuu,,,,,,,,,,,,,,,,,,,,,==",  // 53
    "====================%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%,,,,,,,,,,,,==",  // 54
    "====================%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%,,,,,,,,,,,,==",  // 55
    "=================================================,,,,,,,,,,,,,==",  // 56
    "=======================================##########,uuu,,,,,,,,,==",  // 57
    "=======================================#ttssssss#,uuu,,,kkkkkk==",  // 58
    "=======================================#ttssssss#,uuu,,,kkkkkk==",  // 59
    "=======================================#ttssssssd,uuu,,,kkqqqq==",  // 60
    "=======================================#ttssssss#,uuu,,,kkqqqq==",  // 61
    "=======================================#ttssssss#,uuu,,,kkqqqq==",  // 62
    "=======================================##########===============",  // 63
};

// Elements (letters of KRN_elementLegend) on the squares of the map above.
constexpr KRN_GridSource KRN_level5Elements = {
    "................................................................",  //  0
    "................................................................",  //  1
    "................................................u...............",  //  2
    ".........................................b......................",  //  3
    "....G...........................................................",  //  4
    "................................................................",  //  5
    "................iiii.................t..........................",  //  6
    "................................................................",  //  7
    "......T.......................................R.................",  //  8
    "................................................................",  //  9
    "................................................................",  // 10
    "................................................................",  // 11
    "....................f..................1........................",  // 12
    "...............................................b................",  // 13
    ".................c.c....bb..................................u...",  // 14
    "..............................T...............n.................",  // 15
    "................................................................",  // 16
    ".....................................t....u...........bb........",  // 17
    ".................................2..........b...................",  // 18
    "................................................................",  // 19
    ".........................................................n......",  // 20
    "................................................................",  // 21
    "......................................................u.........",  // 22
    "................................................................",  // 23
    "...........................................................l....",  // 24
    "................................................................",  // 25
    "................................................................",  // 26
    "................................................................",  // 27
    "............................................................u...",  // 28
    "................................................................",  // 29
    "................................................................",  // 30
    "................................................................",  // 31
    "...........................................................l....",  // 32
    "................................................................",  // 33
    "...........................................................b....",  // 34
    "................................................................",  // 35
    "..........................................................n.....",  // 36
    "................................................................",  // 37
    "........................................................u.......",  // 38
    "...............................................X.......b........",  // 39
    "...........................................................l....",  // 40
    "................................................................",  // 41
    "................................................................",  // 42
    "................................................................",  // 43
    "................................................................",  // 44
    "..........................................u............l........",  // 45
    "......................................u............l......u.....",  // 46
    "................................................................",  // 47
    "................................................................",  // 48
    ".............................i..............................l...",  // 49
    ".............................u..............l...................",  // 50
    ".............................i........u.........................",  // 51
    ".............................u....l.............................",  // 52
    ".............................i.u..............u.............u...",  // 53
    "................................................................",  // 54
    "................................................................",  // 55
    "...................................................l....l.......",  // 56
    "................................................................",  // 57
    "................................................................",  // 58
    ".......................................................u........",  // 59
    "................................................................",  // 60
    ".....................................................u..........",  // 61
    "................................................................",  // 62
    "................................................................",  // 63
};

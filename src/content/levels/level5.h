// Level 5, the ruined district: the level the game starts in.
// The start room opens onto a street plaza under the sky; the east street
// leads north to a plaza where a lift carries the player onto the roof with
// the red card. The red door opens the hub; the factory behind it has a
// lift to its gallery and a row of crushers on the way to the green card.
// A teleport brings the player back to the hub, whose green door opens the
// exit wing: more crushers, and a lift up to the exit.
// The plaza lift stands in a niche of the roof building's pipe wall, which
// walls the roof on every other side; the factory lift is boarded from its
// two sides under the gallery.
// Halfway up the east street three tanks stand in a short pen behind a rubble
// barricade, walled at both ends so that none fires from farther than the
// player makes it out; the lane beside it is walled off, and the pen's only
// way in is a gate set back in a niche of the lane's wall.
// The south-east corner by the start ends in a tall wall at the map's edge,
// behind the chest-high barricade.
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
    {14, 0, 10, 0},  //  0 red stone floor (one square in the hub)
    {14, 1, 31, 1},  //  1 street under the sky
    {22, 6, 31, 6},  //  2 brick wall along the streets, sky above
    {14, 4,  8, 7},  //  3 start room, store room and porches: grey tiles, roofed level with the brick walls
    {14, 0,  0, 0},  //  4 closed square: solid wall of red stone
    {18, 4,  0, 6},  //  5 start room door, brick lintel
    {21, 1,  0, 1},  //  6 closed concrete block
    {22, 1, 31, 1},  //  7 roof of the red card building, sky above
    {14, 4,  8, 1},  //  8 plaza lift: street to roof; exit lift: hall to platform; travel 8
    {31, 6, 31, 6},  //  9 tall brick wall at the map edge
    {14, 3, 10, 3},  // 10 hub, vestibule and factory floor: marble
    {31, 5,  0, 7},  // 11 factory wall with pipes, closed above every ceiling
    {14, 5,  6, 5},  // 12 low factory corridor
    {15, 0, 20, 0},  // 13 factory crusher, travel 20: a red sill and a red block
    {20, 3,  6, 3},  // 14 factory gallery, raised
    {14, 4,  6, 3},  // 15 factory lift: floor to gallery, travel 6
    {20, 2,  6, 2},  // 16 green card room: moss
    {17, 1, 31, 1},  // 17 chest-high barricade wall on the street
    {16, 1, 31, 1},  // 18 raised pavement under the sky
    {18, 1, 31, 1},  // 19 loading dock under the sky
    {12, 1, 31, 1},  // 20 sunken street under the sky
    {10, 2, 31, 2},  // 21 flooded pit, moss
    {14, 6, 10, 6},  // 22 exit wing: red bricks
    {22, 6,  6, 6},  // 23 exit platform
    {18, 6,  0, 6},  // 24 door one square high, exit wing
    {16, 6,  8, 6},  // 25 exit hall step
    {18, 6,  6, 6},  // 26 exit hall upper floor
    {31, 6,  0, 7},  // 27 brick wall of the exit wing, closed above every ceiling
    {18, 0,  0, 0},  // 28 red door, red stone lintel
    {18, 5,  0, 5},  // 29 door one square high, factory
    {15, 0,  8, 0},  // 30 exit hall crushers, travel 8: a red sill and a red block that never rises out of sight
    {16, 3,  8, 3},  // 31 factory stair, first step; hub platform
    {18, 3,  7, 3},  // 32 factory stair, second step
    {20, 2,  8, 2},  // 33 green card room, high ceiling
    {15, 5,  8, 5},  // 34 teleport pad in the hub: a pipe-rimmed step under a pipe-rimmed canopy
    {22, 6,  0, 7},  // 35 brick wall beside a door, closed at the roofline
    {20, 5,  0, 5},  // 36 closed square: machine block
    {16, 5, 31, 5},  // 37 pipe wall under the sky, low
    {26, 5, 31, 5},  // 38 pipe wall under the sky, high
    {24, 6, 31, 6},  // 39 brick parapet around the roof
    {18, 2,  0, 2},  // 40 green door, moss lintel
    {21, 5,  4, 5},  // 41 teleport pad in the green card room, as in the hub
    {24, 5,  0, 5},  // 42 door from the gallery into the green card room
    {18, 1,  0, 7},  // 43 gate of the tank pen, set back in a niche of the lane; no lintel over it
    {12, 3, 12, 3},  // 44 factory pit under the gallery; hub pit
    {14, 3, 16, 3},  // 45 factory hall, high ceiling
    {31, 3,  0, 7},  // 46 marble wall, closed above every ceiling
    {14, 2, 10, 2},  // 47 green room approach
    {14, 4,  6, 2},  // 48 lift from the approach up into the green card room, travel 6
};

constexpr KRN_LegendEntry KRN_level5Legend[] = {
    {'h',  0, KRN_TILE_PROPERTY_NORMAL},  // red stone floor (one square in the hub)
    {',',  1, KRN_TILE_PROPERTY_NORMAL},  // street under the sky
    {'%',  2, KRN_TILE_PROPERTY_NORMAL},  // brick wall along the streets, sky above
    {'s',  3, KRN_TILE_PROPERTY_NORMAL},  // start room, store room and porches: grey tiles, roofed level with the brick walls
    {'#',  4, KRN_TILE_PROPERTY_NORMAL},  // closed square: solid wall of red stone
    {'d',  5, KRN_TILE_PROPERTY_DOOR},  // start room door, brick lintel
    {'@',  6, KRN_TILE_PROPERTY_NORMAL},  // closed concrete block
    {'R',  7, KRN_TILE_PROPERTY_NORMAL},  // roof of the red card building, sky above
    {'E',  8, KRN_TILE_PROPERTY_ELEVATOR},  // plaza lift: street to roof; exit lift: hall to platform; travel 8
    {'=',  9, KRN_TILE_PROPERTY_NORMAL},  // tall brick wall at the map edge
    {'f', 10, KRN_TILE_PROPERTY_NORMAL},  // hub, vestibule and factory floor: marble
    {'|', 11, KRN_TILE_PROPERTY_NORMAL},  // factory wall with pipes, closed above every ceiling
    {'c', 12, KRN_TILE_PROPERTY_NORMAL},  // low factory corridor
    {'Z', 13, KRN_TILE_PROPERTY_SQUEEZER},  // factory crusher, travel 20: a red sill and a red block
    {'g', 14, KRN_TILE_PROPERTY_NORMAL},  // factory gallery, raised
    {'L', 15, KRN_TILE_PROPERTY_ELEVATOR},  // factory lift: floor to gallery, travel 6
    {'G', 16, KRN_TILE_PROPERTY_NORMAL},  // green card room: moss
    {'U', 17, KRN_TILE_PROPERTY_NORMAL},  // chest-high barricade wall on the street
    {'u', 18, KRN_TILE_PROPERTY_NORMAL},  // raised pavement under the sky
    {'v', 19, KRN_TILE_PROPERTY_NORMAL},  // loading dock under the sky
    {'k', 20, KRN_TILE_PROPERTY_NORMAL},  // sunken street under the sky
    {'q', 21, KRN_TILE_PROPERTY_NORMAL},  // flooded pit, moss
    {'x', 22, KRN_TILE_PROPERTY_NORMAL},  // exit wing: red bricks
    {'X', 23, KRN_TILE_PROPERTY_NORMAL},  // exit platform
    {'D', 24, KRN_TILE_PROPERTY_DOOR},  // door one square high, exit wing
    {'y', 25, KRN_TILE_PROPERTY_NORMAL},  // exit hall step
    {'z', 26, KRN_TILE_PROPERTY_NORMAL},  // exit hall upper floor
    {'&', 27, KRN_TILE_PROPERTY_NORMAL},  // brick wall of the exit wing, closed above every ceiling
    {'A', 28, KRN_TILE_PROPERTY_DOOR},  // red door, red stone lintel
    {'j', 29, KRN_TILE_PROPERTY_DOOR},  // door one square high, factory
    {'Q', 30, KRN_TILE_PROPERTY_SQUEEZER},  // exit hall crushers, travel 8: a red sill and a red block that never rises out of sight
    {'m', 31, KRN_TILE_PROPERTY_NORMAL},  // factory stair, first step
    {'n', 32, KRN_TILE_PROPERTY_NORMAL},  // factory stair, second step
    {'o', 33, KRN_TILE_PROPERTY_NORMAL},  // green card room, high ceiling
    {'P', 34, KRN_TILE_PROPERTY_NORMAL},  // teleport pad in the hub: a pipe-rimmed step under a pipe-rimmed canopy
    {'F', 35, KRN_TILE_PROPERTY_NORMAL},  // brick wall beside a door, closed at the roofline
    {'C', 36, KRN_TILE_PROPERTY_NORMAL},  // closed square: machine block
    {'w', 37, KRN_TILE_PROPERTY_NORMAL},  // pipe wall under the sky, low
    {'W', 38, KRN_TILE_PROPERTY_NORMAL},  // pipe wall under the sky, high
    {'r', 39, KRN_TILE_PROPERTY_NORMAL},  // brick parapet around the roof
    {'N', 40, KRN_TILE_PROPERTY_DOOR},  // green door, moss lintel
    {'p', 41, KRN_TILE_PROPERTY_NORMAL},  // teleport pad in the green card room, as in the hub
    {'J', 42, KRN_TILE_PROPERTY_DOOR},  // door from the gallery into the green card room
    {'B', 43, KRN_TILE_PROPERTY_DOOR},  // gate of the tank pen, set back in a niche of the lane
    {'a', 44, KRN_TILE_PROPERTY_NORMAL},  // factory pit under the gallery
    {'M', 45, KRN_TILE_PROPERTY_NORMAL},  // factory hall, high ceiling
    {'K', 46, KRN_TILE_PROPERTY_NORMAL},  // marble wall, closed above every ceiling
    {'O', 47, KRN_TILE_PROPERTY_NORMAL},  // green room approach
    {'V', 48, KRN_TILE_PROPERTY_ELEVATOR},  // lift from the approach up into the green card room, travel 6
};

// Columns 0 ... 63 left to right, rows 0 ... 63 top to bottom.
constexpr KRN_GridSource KRN_level5Map = {
    "================================================================",  //  0
    "======================================rrrrrrrrrrrrrrrrrrrrrrr%==",  //  1
    "==||||||||||||||||||||||||||==========%%,,,,,,,,,,,,,,,,WWWWW%==",  //  2
    "==|GGGGGooooo|ggggggggggggg|==========%%,,,,,,,,,,,,,,,,WWWWW%==",  //  3
    "==|GGGGGooooo||gggggggggggg|==========%%,,,WWWWWWWw,,,,,WWWWW%==",  //  4
    "==|GGGGGooooooJggggggggggggKKKKKKKKKKKK%,,,WRRRRRRWWWW,,WWWWW%==",  //  5
    "==|GGGGGooooo||ggggggggggggKfaaaffffffK%,,,WRRRRRRWWWW,,WWWWW%==",  //  6
    "==|GGGGGGGGGG|MMMMMMLLMMMMMKfaaaffffffK%,,,WRRRRRRREE,,,,,,,,%==",  //  7
    "==|GGGpGGGGGG|MMMMMMLLMMMMMKfaaaffffffK%,,,WRRRRRRREE,,,,,,,,%==",  //  8
    "==|GGGGGGGGGG|MCCMMCCCCCCMfKffffmmmmffK%,,,WRRRRRRWWWW,,,,,,,%==",  //  9
    "==|GGGGGGGGGG|MCCMMMMMMCCM|KffffmmmmffK%,,,WRRRRRRWWWW,,,,,,,%==",  // 10
    "==|KKKKKVVVKK|MMMMMMMMMMMMjfffffmmmmffKF,,,WWWWWWWw,,,,,,,,,,%==",  // 11
    "==|OOOOKOOO|||MMMMMMMMMMMMjfffffmmmmffAs,,,,,,,,,,,,,,,,,,,,,%==",  // 12
    "==|OOOOOOOO|||MMMmmmMMaaaa|KffffmmmmffKF,,,,,,,,,,,,,,,,,,,,,%==",  // 13
    "==|c|OOOOOO|||MMMmnmMMaaaafKffffffffffK%,,,,,,,,,,,,,,,,,,,,,%==",  // 14
    "==|c|OKKKKO|||MMMmmmMMaaaaMKffPffffhffK%,,,,,,,,,,,,,,,,,,,,,%==",  // 15
    "==|c|OKKKKO|||MMMMMMMMMMMMMKffffffffffK%,,,,,,,,,,,,,,,,,,,,,%==",  // 16
    "==|c|OKKKKO||||c|||||||||||KffffffffffK%,,,,,,,,,,,,,,,,,,,,,%==",  // 17
    "==|c|OKKKKO||||j|||||||||||KKKKKKfKKKKK%,,,,,,,,,,,,,,,,,,,,,%==",  // 18
    "==|c|OOOOOO||||c||&&&&&&&&&&&&xx&N&xx&&&&&&&&&&&&,,,,,,,,,,,,%==",  // 19
    "==|c|||||||||||c||&&&&&&&&&&&&xxxxxxx&&&&&&&&&&&&%%%%%,,,,,,,%==",  // 20
    "==|c|||||||||||c||&&&&&&&&&&&&xxxxxxx&&xxx&&&&&&&%%%%%,,,,,,,%==",  // 21
    "==|cccZZZZcccccc||&&&&&&&&&&&&xxxxxxxxDxxx&&&&&&&====%,,,,,,,%==",  // 22
    "==||||||||||||||||&&&&&&&&&&&&xxxxxxx&&xxx&&&&&&&====%,,,,,,,%==",  // 23
    "==|||#@|||||||||||&&&&&&&&&&&&xxxxxxx&&&&&&&&&&&&====%,,,,,,,%==",  // 24
    "==||||||||||||||||&&&&xxxxxxxxxxxxxxxxxxxxxxx&&&&====%,,,,,,,%==",  // 25
    "==||||||||||||||||&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====%,,,,,,,%==",  // 26
    "==================&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====%,,,,,,,%==",  // 27
    "==================&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====%,,,,,,,%==",  // 28
    "==================&&&&xxxxyyyxxxxxxxxxyyyxxxx&&&&====%,,,,,,,%==",  // 29
    "==================&&&&xxxxxxxxxxxxxxxxxxxxxxx&&&&====%uu%%%%%%==",  // 30
    "==================&&&&xx&&&&&&&&&&&&&&&&&&&x&&&&&====%uu%%%%%%==",  // 31
    "==================&&&&xx&&&&&&&&&&&&&&&&&&&D&&&&&====%uu%=%%U%==",  // 32
    "==================&&&&QQ&&&&&&&&&&&&&&&&&&&x&&&&&====%uu,B,,,%==",  // 33
    "==================&&&&xx&&&&&&&&&&&&&&&&&&&Q&&&&&====%uu%,,,,%==",  // 34
    "==================&&&&QQ&&&&&&&&&&&&&&&&&&&y&&&&&====%uu%,,,,%==",  // 35
    "==================&&&&xxxxxxxxxyzzzzzzzzzzzz&&&&&====%uu%,,,,%==",  // 36
    "==================&&&&xxxxxxxxxyzzzzzzzzzzzz&&XX&====%,,,,,,,%==",  // 37
    "==================&&&&xxxxxxxxxyzzzzzzzzzzzzEEXX&====%,,,,,,,%==",  // 38
    "==================&&&&&&xxxxxxxyzzzzzzzzzzzzEEXX&====%,,,%UUU%==",  // 39
    "==================&&&&&&xxxxxxxyzzzzzzzzzzzzEEXX&====%,,,%%%%%==",  // 40
    "==================&&&&&&&&&&&&&&&&&&&&&&&&&&&&XX&====%,,,%%%%%==",  // 41
    "==================&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&====%,,,%%%%%==",  // 42
    "====================================%%%%%%%%%========%,,,,,,,%==",  // 43
    "====================================%sssssss%====%%%%%,,,,,,,%==",  // 44
    "====================================%sssssss%====,,,,,,,,,,,,,==",  // 45
    "====================================%sssssss%====,,,,,,,,,,,,,==",  // 46
    "====================================%%%FsF%%%====,,,,,,,,,,,,,==",  // 47
    "====================%%%%%%%%%%%%%%%%%%%FsF%%%%%%%%,,,,,,,,,,,,==",  // 48
    "====================%%%%kkkkkUU,vvvu,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 49
    "====================%%%%kkkkk,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 50
    "====================%%%%kkkkk,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 51
    "====================%%%%kkkkk,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,==",  // 52
    "====================%%%%kkkkkU,,,,,,,,uuu,,,,,,,,,,,,,,,,,,,,,==",  // 53
    "====================%%%%%%%%%%%%%%%%%%%%%%%%s%%%%%,,,,,,,,,,,,==",  // 54
    "====================%%%%%%%%%%%%%%%%%%%%%%%%s%%%%%,,,,,,,,,,,,==",  // 55
    "===========================================FdF===,,,,,,,,,,,,,==",  // 56
    "=======================================%%%%FsF%%%,uuu,,,,,,,,,U=",  // 57
    "=======================================%ssssss,,,,uuu,,,kkkkkkU=",  // 58
    "=======================================%ssssss,,,,uuu,,,kkkkkkU=",  // 59
    "=======================================%ssssss,,,,uuu,,,kkqqqqU=",  // 60
    "=======================================%ssssss,,,,uuu,,,kkqqqqU=",  // 61
    "=======================================%ssssss,,,,uuu,,,kkqqqqU=",  // 62
    "=======================================%%%%%%%==================",  // 63
};

// Elements (letters of KRN_elementLegend) on the squares of the map above.
constexpr KRN_GridSource KRN_level5Elements = {
    "................................................................",  //  0
    "................................................................",  //  1
    "................................................u...............",  //  2
    ".........................................b......................",  //  3
    "....G...........................................................",  //  4
    "................................................................",  //  5
    ".....................................t..........................",  //  6
    "................................................................",  //  7
    "......T..........................................R..............",  //  8
    "........................................................l.......",  //  9
    "................................................................",  // 10
    "................................................................",  // 11
    "...............f......................1.........................",  // 12
    ".........................................l.....b................",  // 13
    ".................c.c....bb......................................",  // 14
    "..............................T.................................",  // 15
    "................................................................",  // 16
    ".....................................t....u...........bb........",  // 17
    "................................................................",  // 18
    ".................................2..............................",  // 19
    "................................................................",  // 20
    "................................................................",  // 21
    "........................................b.......................",  // 22
    "................................................................",  // 23
    "...........................................................l....",  // 24
    "................................................................",  // 25
    "................................................................",  // 26
    "................................................................",  // 27
    "................................................................",  // 28
    "................................................................",  // 29
    "................................................................",  // 30
    "................................................................",  // 31
    "............................................................i...",  // 32
    "................................................................",  // 33
    ".........................................................u.n....",  // 34
    ".........................................................u......",  // 35
    ".........................................................un.u...",  // 36
    ".........................................................u......",  // 37
    ".........................................................u.n....",  // 38
    "...............................................X.......bu.iii...",  // 39
    "................................................................",  // 40
    "................................................................",  // 41
    "................................................................",  // 42
    "................................................................",  // 43
    "............................................................b...",  // 44
    ".......................................................l....u...",  // 45
    ".................................................u.l............",  // 46
    "................................................................",  // 47
    "................................................................",  // 48
    ".............................ii.............................l...",  // 49
    "..........................u.................l...................",  // 50
    "................................................................",  // 51
    ".........................u........l.............................",  // 52
    ".............................i.u............................u...",  // 53
    "................................................................",  // 54
    "................................................................",  // 55
    "................................................................",  // 56
    "................................................................",  // 57
    "......................................................l.........",  // 58
    ".......................................................u........",  // 59
    "................................................................",  // 60
    ".....................................................u..........",  // 61
    ".................................................l..............",  // 62
    "................................................................",  // 63
};

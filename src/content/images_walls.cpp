// The wall textures. Each spans one square and tiles in both directions;
// only the window frame (10) has see-through panes, of colour 175.
//
// Every picture is text art, one character per pixel, with its inks (the
// character and its palette index) above it; the build packs it into the
// 528-byte image format.
#include "content/image.h"
#include "content/images/image_pack.h"

namespace {

// grey and tan stone slabs
constexpr KRN_PackedImage wallStoneSlabs = KRN_packImage(
    {{'g', 4}, {'G', 5}, {'h', 6}, {'d', 3}, {'t', 20}, {'T', 21}, {'u', 22}, {'s', 19}, {'m', 2}},
    R"(
hhhhhhhhhhhmuuuuuuuuuuuuuuuuuuum
hGGGgGGGgGdmuTTTTTTTTTTTttuTTTsm
hGgGGgGhGGdmuTTTTTTTTtTTTTTTtTsm
hGGGGgGGGGdmuTtTttttTTTTTTTTTusm
hgggGGGGGGdmuTTTtuTTTtTttTuTTTsm
hGgGGggGgGdmuTTTTTTTTTTTTTTTTTsm
hGGGGgGhhgdmuTTtTTtTTTTTtttTTtsm
hGggGGGGgGdmuuTtTTTTttTTTTTTTtsm
hddddddddddmussssssssssssssssssm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
uuuuuuuuuuuuuuuuumhhhhhhhhhhhhhm
uTTtTtTTTTTTTttTsmhGGgGGGGGGGGdm
uTttTTTTttttuTtTsmhGGgGhGGGgGGdm
utTTTTTtTTutTTTTsmhGgGGGgGgGGGdm
ututTttTtttTTTTTsmhGgGGGGGGGGGdm
uTTTTTuTTtTTTTTTsmhGGGgGgGGgGgdm
utTTtutTTTTTTTtTsmhGgGGGGGGGGGdm
uTTTtTTTuTtTTTtTsmhhGGgGGGGGGGdm
uTTTuTTuTtTTTuTusmhGGGGGGGgGgGdm
uTttuTTTTTTtTttusmhGGGggGGGGGGdm
ussssssssssssssssmhddddddddddddm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
uuuuumhhhhhhhhhhhhhmuuuuuuuuuuuu
TTTTsmhGGGGgGGGGghdmuTTTTTTTTttt
TTTTsmhGGGGGGGGghGdmutTTTTtTtTTT
TTTTsmhGGGGghGgGgGdmuTTtTTttTTTT
TTTTsmhgGGGgGGGggGdmuTTTTTTuTTTT
tTTtsmhggGGgGGhGgGdmuTtTTTTTttTT
TTTusmhGGGGgGgGGGhdmutTTTtTtttTT
tTtTsmhGGGgGGgGhgGdmutTTtTTTTtTT
sssssmhddddddddddddmusssssssssss
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
)");

// wall with a dark window
constexpr KRN_PackedImage wallDarkWindow = KRN_packImage(
    {{'p', 20}, {'P', 21}, {'q', 19}, {'f', 3}, {'F', 5}, {'w', 57}, {'W', 58}, {'r', 60}, {'s', 4}, {'k', 1}},
    R"(
PPPPPPpPPPpPpPPpPPPPppPppPpPPPPP
PPPPqPPPPPPpPPPPqPpPPPPPpPPPpPPP
pPppPpPPpPpPpPPPPPPPPPPPpPPPPPPp
pPPPPPPPPPppPPPpPPpPPPPppPPPPPPP
pPpPPPPPPPpPPppqPpPPPPPPpppPPPpP
PPPPpPPssssssssssssssssssPPPPqPP
PPpPpPPsFFFFFFFFFFFFFFFFfPPPPPPP
pPPPPPPsFwwwwwwFfwwwwwwFfPppPpPP
ppPPPPPsFwwwwWwFfwwwwwwFfpPPpPPP
PPPPPPPsFwwwWwwFfwwWwwwFfPPpPpPp
PPppPqPsFwwWwwwFfwwwwwwFfPPPPPPP
PpPPPPPsFwWwwwwFfwwwwwwFfpPppPPP
PPpPpPPsFwwrwwwFfwwwwwwFfqPPPPPp
PPPpPPqsFwwwwwwFfwwwwwwFfPPppPPP
PppPPPPsFFFFFFFFFFFFFFFFfPPPPPPP
PPPPPPPsFwwwwwwFfwwwwwwFfPPPPPPP
PpPPPPpsFwwwwwwFfwwwwwwFfPpPPpPP
PPPPPPPsFwwwwwwFfwwwWWwFfPPPPPPP
PpqPPpPsFwwwwwwFfwwWWwwFfPPPPqPp
PPPPppPsFwwwwwwFfwWWwwwFfPPPPPPP
PPPPPPPsFwwwwwwFfWWwwwwFfpPPPpPP
PPPPPPPsFwwwwwwFfwwwwwwFfPpPPPPP
PpPPppPsFwwwwwwFfwwwwwwFfPPPPPPP
PPPPPPPsFFFFFFFFFFFFFFFFfPPPpppP
PPPqpPpsfffffffffffffffffPPPPPpP
PPPPppssssssssssssssssssssPPPPPP
qpPPPPkkkkkkkkkkkkkkkkkkkkPPpPPP
PPPPPPPqqqqqqqqqqqqqqqqqqPpPppPp
PPPPPPPPPpPPPPPPpPPPpPPPPPpPPPPP
pPPPPPpPPppPPPPPPPpPpPPqPPPPPPpP
PPPPPpPpppPPPPPPPPPppPpPPpPPPPPp
PpPPPPPPqPPPqPPPPPPPPPPpPPPPPPPp
)");

// pink wall with blue pipes
constexpr KRN_PackedImage wallPinkPipes = KRN_packImage(
    {{'p', 84}, {'P', 85}, {'q', 83}, {'b', 138}, {'c', 139}, {'C', 140}, {'B', 141}, {'h', 142}, {'k', 82}, {'m', 4}, {'M', 5}},
    R"(
PPPppbcCBhBCkPpPpPpPbcCBhkPpPPpP
pPPpPbcCBhBCkpPPPPPqbcCBhkPPpPPP
pPPPpbcCBhBCkPpqPPPPbcCBhkpPPPpp
pqPPPbcCBhBCkPPPPpPPbcCBhkPqPPpP
PpPPPbcCBhBCkPPPPPpPbcCBhkPpPPPP
PPpPPbcCBhBCkPPPPPpPbcCBhkPpPPpP
pPPPMMMMMMMMMPPPPPPMMMMMMMPppPPp
qPPPmmmmmmmmmPPPqPPmmmmmmmpPPPPP
PpPPpbcCBhBCkppPPPpPbcCBhkPPPPPP
PPqPPbcCBhBCkpppppppbcCBhkPppPPp
PPPPpbcCBhBCkPPPppPPbcCBhkPpPPPp
PPpPPbcCBhBCkPPPPPPPbcCBhkPPPPPP
PPPpPbcCBhBCccccccccbcCBhkPPpPPP
PPPPPbcCBhBCBBBBBBBBbcCBhkPPppPP
PPPpPbcCBhBChhhhhhhhbcCBhkPPPPPP
qqqqqbcCBhBCccccccccbcCBhkqqqqqq
PPqqqbcCBhBCkkkkkkkkbcCBhkPpPPPP
ppPppbcCBhBCkpPqqPppbcCBhkPPPPPP
PPpPPbcCBhBCkPPPpPPqbcCBhkppPPPp
pPPPPbcCBhBCkPPppPqPbcCBhkPPppPp
PpPpPbcCBhBCkpPqppPPbcCBhkPqPPPP
PPpPPbcCBhBCkPPPPPPPbcCBhkPPPqPp
PPPPMMMMMMMMMPPPpPPMMMMMMMppPPPp
PPppmmmmmmmmmPPppPpmmmmmmmpPqpPp
PPPpPbcCBhBCkPPPPPPPbcCBhkpPpPPq
pPPPpbcCBhBCkPpPPPPPbcCBhkPPPPPp
pPpPpbcCBhBCkPpPPPPPbcCBhkPPPPPp
PPPPpbcCBhBCkpPPppPPbcCBhkPppPPP
PPPpPbcCBhBCkPPPpPPPbcCBhkpPpPPP
PPpPpbcCBhBCkPPPPPPPbcCBhkPPPPPp
pPPpPbcCBhBCkPPPPPPPbcCBhkPPPPPP
qqqqqbcCBhBCkqqqqqqqbcCBhkqqqqqq
)");

// grey concrete with a band of moss
constexpr KRN_PackedImage wallMossyConcrete = KRN_packImage(
    {{'c', 4}, {'C', 5}, {'d', 3}, {'e', 2}, {'h', 6}, {'m', 114}, {'M', 115}, {'n', 116}, {'o', 117}, {'k', 113}},
    R"(
hhhhhhhhhhhhhhhdhhhhhhhhhhhhhhhd
hCCcCChCCCcCCccdhCCCcCcccCcCCCCd
hcCCCcCCCCcCCCcdhCcCCCCCCccCcccd
hhcCCccCcCcCcCCdhCCChCCccCdCcCCd
hCcccCcCcCCcCcCdhcCcCcCcCCccCCdd
hCcCedCcccCcCCCdhCCCCCCCCCCedCCd
hCccccCcCCCCCChdhhcCCCcCdcccCCcd
hCCCCchCCcCCcCcdhcCCCCCCcCCCCcCd
hccCCcCCcCcCCCcdhCCCcCCCCCCCCccd
hcCCCCCCCCCCCCCdhCCCcCdCCCCCCCcd
hdchcCccdccccdcdhCccdhCCCCCccCCd
hcCCCccCdCcCcCcdhcCcCcCcCCCCcCCd
hccCCdCccCccCcCdhcCCCCdCCCdCCCcd
hCcCdCCCCCCCCCCdhccCCCcCCCCchCCd
hCCCCcCCCCCCcCcdhCCCCcdCccCCChcd
hCCCcCCcCcdCCCCdhcCcCcCccCCCChcd
hcccCCCCcChcCcCdhchcCCcCCccCCCcd
hCcCCccCCcCcCCCdhCCkCCCkCkCkkkCd
hcCcCCcCCccCCcCdkkCoMkcMnMCooMCk
MkCkCccCCCckkkconMmnoMmMMMomnnoM
MmnnckCCckknonnMMnMnmnmMmMonmonm
MnnnnnmnMMnMoooonnmMMMnoMoMnMoMM
MMmmnnMmMMnnmmnnmnmMnmMMnomnmMMM
nmomMnMMMmnmnMnMnMMnmomonMMnnnon
MMnMmMnkMknkknMMnMnmmMMkknnkkMon
MnMMnMkCMckCCkkMnnnmnkkcCkkcCokM
kkkkkMcdMCCCCcckkknkkCCcdcCedmCk
hCccCMCcncCCCcCdhCkCcCCCCcCCCmCd
hCCChndCkCCCCCcdhCchCcCcCCCCCkCd
hcCdCkdcCCCCCdCdhCCCcCcCCCccCCCd
hcCcCCCCCcdccCCdhcCCcCCCCCcccCcd
hdddddddddddddddhddddddddddddddd
)");

// brown and red panels: rivets in the corners and the lower row set half a
// panel over, so that they read as panelling and never as a pair of doors
constexpr KRN_PackedImage wallPanels = KRN_packImage(
    {{'b', 99}, {'B', 100}, {'l', 101}, {'d', 98}, {'k', 97}, {'r', 91}, {'R', 92}, {'s', 93}, {'q', 90}, {'y', 103}},
    R"(
llllllllllllllllllllllllllllllll
lBBbBBbbBBbBbBBklbbbBbBbBBBBBBBk
lbydddddddddylBklbydddddddddylbk
lbdqqqqqqqqqslBklBdqqqqqqqqqslbk
lbdqrrrrRrrrslBklBdqrRRRRrRRslBk
lBdqRRRRRRRRslBklBdqRrrRRRrrslBk
lBdqrRrRrRrrslBklBdqrrRrrrRrslBk
lBdqRRRrrRrrslBklBdqRRRrrRRRslBk
lBdqrrrrRrrrslBklBdqrRRRrRrRslbk
lBdqrrRrrrRrslBklBdqRRrRrRRRslbk
lBdqRrrRrrrrslBklBdqRRrRRrRrslBk
lBdqRrRrrRRrslbklbdqRrrRRRrRslBk
lBdqRrrRRrRRslBklbdqRRrrrrRRslBk
lBysssssssssylBklBysssssssssylbk
lBllllllllllllBklBllllllllllllBk
BBBBbBBklBBBBBBBBbBBbBBklBBbBbBB
ddddylBklBydddddddddylBklByddddd
qqqqslBklbdqqqqqqqqqslbklBdqqqqq
RrRrslbklbdqrRRRRRRRslbklBdqrrrR
RrrRslBklBdqrrRRRrRrslBklBdqrrRR
rrrRslBklbdqRRRrRrRRslbklbdqRrrR
RRrrslBklbdqrrrRrrRRslBklBdqrRRR
RrRrslBklBdqRRRRRRrRslBklbdqRRrR
RrrRslbklbdqRRRrRRRRslBklbdqrrrr
rrRrslbklbdqRRRRRrRRslbklBdqRRRR
rRrrslBklbdqRRRRRRRRslBklbdqrRRR
RRRrslBklBdqRrRRRRRrslBklBdqrRRr
RRRrslBklBdqRRrrrRRRslBklBdqrRRr
ssssylBklBysssssssssylbklBysssss
llllllBklbllllllllllllBklBllllll
BbbBBBBklbbbBBbBBBbBbBBklBBbBBBb
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
)");

// red bricks
constexpr KRN_PackedImage wallRedBricks = KRN_packImage(
    {{'m', 20}, {'M', 19}, {'a', 90}, {'b', 91}, {'c', 92}, {'h', 93}, {'d', 89}, {'o', 100}},
    R"(
hhhhhhhmhhhhhhhmhhhhhhhmhhhhhhhm
ddbbcbbmbbccbdcmbbbdbbbmccddcccm
bddcbddmbbbccbdmcbdbbbdmdccbccdm
mmmmmmmMmmmmmmmMmmmmmmmMmmmmmmmM
hhhmhhhhhhhmhhhhhhhmhhhhhhhmhhhh
coomoodoooombbcbbbdmbbccbbbmodoo
oodmododdodmcbcbbddmbbbbdbdmodoo
mmmMmmmmmmmMmmmmmmmMmmmmmmmMmmmm
hhhhhhhmhhhhhhhmhhhhhhhmhhhhhhhm
bbbdbbbmbbbbdbbmaaaaddamcbcccbbm
bbbbbbdmbbbbbbdmdaaaaadmcccbdbdm
mmmmmmmMmmmmmmmMmmmmmmmMmmmmmmmM
hhhmhhhhhhhmhhhhhhhmhhhhhhhmhhhh
bbbmcacaaaamoooooocmaaaaaacmbcbb
dcdmaddccadmooodoodmaaaadddmbcdd
mmmMmmmmmmmMmmmmmmmMmmmmmmmMmmmm
hhhhhhhmhhhhhhhmhhhhhhhmhhhhhhhm
acaddaambbbbbbbmcccccbcmbbbcbbcm
aadaaadmbbbbbcdmcddcbddmbcbcbddm
mmmmmmmMmmmmmmmMmmmmmmmMmmmmmmmM
hhhmhhhhhhhmhhhhhhhmhhhhhhhmhhhh
bccmaacdaaamccbccccmbdcccccmbbbb
cbdmaadadcdmdcbcccdmdcbcbcdmbdbb
mmmMmmmmmmmMmmmmmmmMmmmmmmmMmmmm
hhhhhhhmhhhhhhhmhhhhhhhmhhhhhhhm
dooooodmaaaaaaamaaaaaaambdbbccbm
oodododmcaaadddmaadaacdmcbbbbddm
mmmmmmmMmmmmmmmMmmmmmmmMmmmmmmmM
hhhmhhhhhhhmhhhhhhhmhhhhhhhmhhhh
aaamodcodoomdcccccdmbbbdbdbmaaac
dddmcooooddmbdccccdmbcdbbbdmacaa
mmmMmmmmmmmMmmmmmmmMmmmmmmmMmmmm
)");

// green moss: rounded cushions of moss, lit from above with bright tips and
// shadowed underneath, grown over a wall of grey stone blocks whose joints
// and faces show between them, short strands hanging from their lower edges
constexpr KRN_PackedImage wallGreenMoss = KRN_packImage(
    {{'a', 113}, {'b', 114}, {'c', 115}, {'d', 116}, {'e', 117}, {'f', 118}, {'k', 2}, {'s', 3}, {'S', 4}, {'y', 119}},
    R"(
dddddeeedcbaaaScddefeeeddcabaSac
eeeeeffeddccssddeeeffeeeedcasscd
effffffeeddcbcdeeffffffedcbssscd
eefyfffeeeddccdeefyffeeedcbssscd
deeeffffeeddcbcddeeeefeddcassscd
deeffeeeeddcbabccddeededcbsssscc
ddeeeeeddccbasdeeeddccccbassssbc
cdddddddcbaakkdffeccbaaabkkkkkbb
cbcbbcccbbSSdcdffedaaSSkadeddddd
caaaaabacdddeedeedcsssskdeeeeeed
cbsssscdeeeefeeddcasssscdeffeffe
cbssssdeeffeffeeddcsssscdeefffed
dcssssdeefffyefeedcssscdeeffffed
dbsssscdeefffffeddcsssbddeeefeee
cassssccdeefeeeddcbsssacdddeeddd
bkkkkkbcddeededccabkkkkabccddccb
aSSSSSabcddccdccaSaSSSSSaaabcbaa
dddcccsaabbbbbbaSddddcsssssaaask
eeededcssbaaaacdddeeeddccssssscd
effeeedbsasscddeeeffeedddcbsscde
efffeedbssssddeefeffeeeeddcssdee
fyfeedcbssscdeeffffffffeddcscdef
eefeedcbsssccdeefffffeeedcbsbcde
deedddcakkkaccddeefefeddcbakabcc
cdccbbakSSSSbccddeedeedccadSSaab
baaaaaskSsssbaccddddddcccdeeddca
asssssdeeddddcabcccbbcbcdefeeedc
sssssdeefefedcsaaabaaaadeefffedc
ssssddeeyffedcbsssassscdefffeedb
ssscdeeffffeddbsssssssbcdeeeeedb
sssbcdeeefeedcbssssdcsabccddddca
kkkcdddddedccbakkddeeddccbccbabk
)");

// metal door
constexpr KRN_PackedImage wallMetalDoor = KRN_packImage(
    {{'a', 59}, {'b', 60}, {'c', 61}, {'h', 62}, {'d', 58}, {'k', 57}, {'y', 190}, {'Y', 189}, {'n', 1}, {'r', 5}, {'R', 6}},
    R"(
hbbbbbbaabbbbbbkhbabbbbbbbbbbbak
hhhhhhhhhhhhhhhkhhhhhhhhhhhhhhhk
hccRccccccccRcckcccRccccccccRcck
hccdccccccccdcckcccdccccccccdcck
hddddddddddddddkdddddddddddddddk
hbbbbabbabbbbbbkhbbbbbbbbbabbbbk
hbbbbbbbbbbbbbbkhbbbbbbbbbbbbbbk
hbbbbbbbbbbbbbakhbbbbbabbbbbbbbk
habbbbbbbbbbbabkhbababbbbbbbbbbk
hbbbbbbbbbbbbbbkhbbbbbbbbbbbbbbk
hbbbabbabbbbbbbkhbbbbbbbbbabbbbk
hhhhhhhhhhhhhhhkhhhhhhhhhhhhhhhk
hccRccccccccRcckcccRccccccccRcck
hccdccccccccdcckcccdccccccccdcck
hddddddddddddRrkdRrddddddddddddk
haabbbbbbbabbRrkhRrbbbbbbbababbk
hbbbaabbbbabbRrkhRrbbbbbbbbbbbbk
hbbbbabbababbRrkhRrbbbbbbbbbbbak
hbbbbbbbbbbbbabkhababbbbbbbbbbbk
hbbbbbbbbbbbbabkhbbbbbbbabbbbbbk
hbbbbbbbbbbbbbakhbbbbabbbbbabbbk
habbbabbbaabbbbkhbbabbbbbbbbbbak
hhhhhhhhhhhhhhhkhhhhhhhhhhhhhhhk
hccRccccccccRcckcccRccccccccRcck
hccdccccccccdcckcccdccccccccdcck
hddddddddddddddkdddddddddddddddk
hYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYk
hnnyyynnnyyynnnkhynnnyyynnnyyynk
hnyyynnnyyynnnykhnnnyyynnnyyynnk
hyyynnnyyynnnyykhnnyyynnnyyynnnk
hyynnnyyynnnyyykhnyyynnnyyynnnyk
hynnnyyynnnyyynkhyyynnnyyynnnyyk
)");

// white tiles with a blue ornament
constexpr KRN_PackedImage wallWhiteTiles = KRN_packImage(
    {{'w', 6}, {'W', 7}, {'g', 4}, {'b', 139}, {'B', 141}, {'c', 219}, {'C', 221}},
    R"(
CWWWWWWWWWWWWWCgCWWWWWWWWWWWWWCg
WWWWWWWbWWWWWWwgWWWWWWWbWWWWWWwg
WWWWWWbWbWWWWWwgWWWWWWbWbWWWWWwg
WWWWWbWcWbWWWWwgWWWWWbWcWbWWWWwg
WWWWbWWWWWbWWWwgWWWWbWWWWWbWWWwg
WWWbWWWCWWWbWWwgWWWbWWWCWWWbWWwg
WWbWWWCBCWWWbWwgWWbWWWCBCWWWbWwg
WbWcWCBBBCWcWbwgWbWcWCBBBCWcWbwg
WWbWWWCBCWWWbWwgWWbWWWCBCWWWbWwg
WWWbWWWCWWWbWWwgWWWbWWWCWWWbWWwg
WWWWbWWWWWbWWWwgWWWWbWWWWWbWWWwg
WWWWWbWcWbWWWWwgWWWWWbWcWbWWWWwg
WWWWWWbWbWWWWWwgWWWWWWbWbWWWWWwg
WWWWWWWbWWWWWWwgWWWWWWWbWWWWWWwg
CwwwwwwwwwwwwwCgCwwwwwwwwwwwwwCg
gggggggggggggggggggggggggggggggg
CWWWWWWWWWWWWWCgCWWWWWWWWWWWWWCg
WWWWWWWbWWWWWWwgWWWWWWWbWWWWWWwg
WWWWWWbWbWWWWWwgWWWWWWbWbWWWWWwg
WWWWWbWcWbWWWWwgWWWWWbWcWbWWWWwg
WWWWbWWWWWbWWWwgWWWWbWWWWWbWWWwg
WWWbWWWCWWWbWWwgWWWbWWWCWWWbWWwg
WWbWWWCBCWWWbWwgWWbWWWCBCWWWbWwg
WbWcWCBBBCWcWbwgWbWcWCBBBCWcWbwg
WWbWWWCBCWWWbWwgWWbWWWCBCWWWbWwg
WWWbWWWCWWWbWWwgWWWbWWWCWWWbWWwg
WWWWbWWWWWbWWWwgWWWWbWWWWWbWWWwg
WWWWWbWcWbWWWWwgWWWWWbWcWbWWWWwg
WWWWWWbWbWWWWWwgWWWWWWbWbWWWWWwg
WWWWWWWbWWWWWWwgWWWWWWWbWWWWWWwg
CwwwwwwwwwwwwwCgCwwwwwwwwwwwwwCg
gggggggggggggggggggggggggggggggg
)");

// stones with glowing red cracks: light stones in mortar, so that the wall
// still reads under four shades of fog
constexpr KRN_PackedImage wallGlowingCracks = KRN_packImage(
    {{'k', 2}, {'a', 3}, {'b', 4}, {'c', 5}, {'d', 6}, {'r', 172}, {'R', 174}, {'o', 182}, {'y', 190}},
    R"(
cddddccdddkdccrRrdccddkddccddddc
cccbacbcbbkccbrRracbcakdbcbccbab
ccccccaccbkcbbcrRrcacbkcbbbccccb
cccccbcbcakcabrrRrbcbbkdbabccccb
cbbbbbbbbakcbrRRrbbbbakcbbbbbbba
cabcbcbcbbkdrRrrcbcbcbkdccbabcbb
cbbbbccacbrrRrbbbbccabkdccbbbbbb
ccbccbcbcrRRrbcbccbcbbkcccbcbcca
rrbbbbbarRrrbaabbbbbabkdbbaabbbb
RRrrkkrrRrRrrkkkkkkkkkkkkkkkkkrr
rrRRrrRRrcrRRrcddrrrddcdddckdrRR
ccrrRRrrbccrrRrrrRRRrbcccbakrRrr
cbccrrdbccbccryoRrrrRrrbccarRrbb
cccabkcccccbbrorrkcbrRRrbrrRracb
cccbbkdcbccbrRrcakdbcrrRrRRrdbab
ccccbkdccbbbrRrcbkdaccbryorkdccb
ccccbkdbcbcbrRrcbkdcbcbrorakdccb
cbbbakcbbbbrRrbbakcbbbbbrRrkcbba
cabcakccbccryoabbkdbcbcccrRrccbb
caabbkdbbbbboRrabkdbbbbbbrRrcbbb
kkkkkkkkkkkkrRrkkkkkkkkkkrRrkkkk
ccdddddccdddkrRrddddccddkdrRrddd
cccbccbcabcbkcrRrccbcabbkdrRrbcb
cbcccbcccbbbkcrRrcbcccbbkrRrccca
ccabbcccbccbkccrRrcccbcbkrRrabbb
cbccbacbccbbkcbrRracbccakrRrccbb
cccacbbccccbkccrRrbbcccbkcrccacb
cccbacbcbccbkccrRrcbcbcbkdbccbab
ccccccaccbbakccrRrcaccbbkcbccccb
cccccbcbcbcakcrRrcbcbcbbkdbccccb
caaaaaaaaaaakcrRraaaaaaakcaaaaaa
kkkkkkkkkkkkkkrRrkkkkkkkkkkkkkkk
)");

// window frame, its panes show the sky
constexpr KRN_PackedImage wallWindowFrame = KRN_packImage(
    {{'.', 175}, {'b', 99}, {'B', 100}, {'l', 101}, {'L', 102}, {'d', 98}, {'k', 97}},
    R"(
llllllllllllllllllllllllllllllld
lbbBBBBbBBbBBBbBBBbBBBBBBbBBBBBd
lbBBBBBBbBbBBbBbBbBBbbBBbbBBbBbd
lBbkkkkkkkkkkkkLkkkkkkkkkkkkLBBd
lBBk...........Lk...........LBBd
lBBk...........Lk...........LBBd
lBBk...........Lk...........LBBd
lBbk...........Lk...........LBbd
lBBk...........Lk...........LbBd
lBbk...........Lk...........LBBd
lBbk...........Lk...........LBbd
lBBk...........Lk...........LBbd
lBBk...........Lk...........LBBd
lBBk...........Lk...........LBBd
lbBk...........Lk...........LbBd
lbBLLLLLLLLLLLLLLLLLLLLLLLLLLbBd
lBBkkkkkkkkkkkkLkkkkkkkkkkkkLbbd
lbBk...........Lk...........LBBd
lBBk...........Lk...........LBBd
lBbk...........Lk...........Lbbd
lBBk...........Lk...........LBBd
lBBk...........Lk...........LBbd
lBBk...........Lk...........LBBd
lBbk...........Lk...........LbBd
lBBk...........Lk...........LBBd
lbBk...........Lk...........LBBd
lBBk...........Lk...........LBBd
lbBk...........Lk...........LBBd
lbBLLLLLLLLLLLLLLLLLLLLLLLLLLBBd
lBBBBBBBBbBBBbBBBBBBBBBBBBBbBBbd
lBbbBbBbBBBBBbbBBBBbBBBBBBBBBBBd
dddddddddddddddddddddddddddddddd
)");

// white marble panels
constexpr KRN_PackedImage wallMarble = KRN_packImage(
    {{'w', 6}, {'W', 7}, {'v', 5}, {'V', 4}, {'p', 69}, {'g', 3}, {'s', 70}},
    R"(
WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
WWwWwwWwWwWWWWvgWWVwWWWWWWWWwwvg
WWWWwWWWwwwWwWvgWWsVWWWWWWWWWWvg
WwwWWWWwwwWwwwvgWWwVWWwwWWWWWWvg
WwWwWWwWWWswWsvgWwwWVWWwWwWwwwvg
WwWWWWwWwswWwWvgWwWwvWWwWWWWwWvg
WVvWwWwwwWWWWwvgWWWwwVVVpWWwWWvg
WWWvWWWWWWWWwWvgWWWwwwWwvVVWWWvg
WwwWvvpwVVvpwWvgWWWWwwWwwWwvWWvg
WWWwwWVvWWWVWWvgWWWwWWWWwWwvpWvg
WWWWWwvpwWWVwWvgWwwWWWwwWWWVWWvg
WwWWWVWWwWWWWvvgWWWWWWWwWWWsvwvg
WwWWWVWWwWwWWWvgWWwWwwsWWWwwWvvg
WwWWvpWWwWWWsWvgWwWWWWwwWWWwWvvg
WsWWVpWwWWWwsWvgWwWwWwwwWswWwWvg
WwWWVpWwWWWWWWvgWwWWWWwWwWWwWWvg
WpwwwVwwWWwwWwvgWpWwwWwwWWWWwwvg
WWwWvWWwswWWWWvgWVWWwwwwWWwwwWvg
WWWWWVWWwWwwwVvgWwVvpwVvVpWwWWvg
WWWwWvWWWwWwWVvgWwwWvVWsWVsWWWvg
WWwwWVwwWWwWvpvgWWWWwwWWWvWwsWvg
WWWWwWVpwwwwWVvgWWWwWwWwwvWWWWvg
WwWWWvWWWWWwWVvgWWWWwWwWWwVpsWvg
WWWWWVWWwwWwwVvgWwWWwWwwwwwVWWvg
WwWWVpWWwWWWWwvgWWWwwWWWwwWVWWvg
WWwWVWWwWWwwWwvgWWWWWWwWWwsVWsvg
WWwWvWWWwWWWWWvgWWwwwWWWWWwWwvvg
WwWVWWWwWWWWWwvgWwWWWWWWWWwWWvvg
WWvWWWwWWwWWWwvgWwWWWWWWwwwWwVvg
WWWWWWWwWWWWWWvgWwWwWWWWWwwWwWvg
vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
gggggggggggggggggggggggggggggggg
)");

// grey tiles
constexpr KRN_PackedImage wallGreyTiles = KRN_packImage(
    {{'a', 4}, {'b', 5}, {'c', 6}, {'g', 3}, {'k', 2}},
    R"(
bbbbbbbgcccccccgbbbbbbbgcccccccg
baaaaaagcbbbbbbgbaaaaaagcbbbbbbg
baaaaaagcbbbgbbgbaaaaaagcbbbbgbg
baaaagagcbbbbbbgbaaaaaagcbbbbbbg
baaaaaagcbbbbbbgbagaaaagcbbbbbbg
baaaaaagcbbbbbbgbaaaaaagcbbbbbbg
baaaaaagcbbbbbbgbaaaaaagcbbbbbbg
gggggggggggggggggggggggggggggggg
cccccccgcccccccgbbbbbbbgcccccccg
cbbbbbbgcbbbbbbgbaaaaaagcbbbbbbg
cbbbbbbgcbbbbbbgbaaaaaagcbbbbbbg
cbbbbbbgcbbbbgbgbaaaaaagcbbbbbbg
cbbbbbbgcbbbbbbgbaaakkagcbbbbbbg
cbbbbbbgcbbbbbbgbaakaaagcbbbbbbg
cbbbbbbgcbbbbbbgbagaaaagcbbbbbbg
gggggggggggggggggggggggggggggggg
cccccccgcccccccgcccccccgcccccccg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbgbbgcbbbbgbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
gggggggggggggggggggggggggggggggg
cccccccgcccccccgcccccccgcccccccg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbgbbbbgcbbbbbbg
cbbbbbbgcbbbbbbgcbbbbbbgcbbbbbbg
gggggggggggggggggggggggggggggggg
)");

// door: a bright yellow frame round two blue leaves with a dark seam
// between them, each leaf with two sunk panels and a white handle by the
// seam. No other wall has the frame, the seam or the handles, so a door reads
// as one from across a street, where the fog has taken four shades
constexpr KRN_PackedImage wallDoor = KRN_packImage(
    {{'F', 191}, {'f', 189}, {'k', 1}, {'P', 221}, {'W', 223}, {'q', 218}, {'p', 220}, {'H', 7}, {'h', 5}},
    R"(
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF
FFffffffffffffffffffffffffffffFF
FFfkkkkkkkkkkkkkkkkkkkkkkkkkkfFF
FFfkWPPPPPPPPPqkkWPPPPPPPPPqkfFF
FFfkWPPPPPPPPPqkkWPPPPPPPPPqkfFF
FFfkWPqqqqqqqPqkkWPqqqqqqqPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqWWWWWWPqkkWPqWWWWWWPqkfFF
FFfkWPPPPPPPHHqkkWHHPPPPPPPqkfFF
FFfkWPPPPPPPHHqkkWHHPPPPPPPqkfFF
FFfkWPPPPPPPHHqkkWHHPPPPPPPqkfFF
FFfkWPPPPPPPhhqkkWhhPPPPPPPqkfFF
FFfkWPqqqqqqqPqkkWPqqqqqqqPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqpppppWPqkkWPqpppppWPqkfFF
FFfkWPqWWWWWWPqkkWPqWWWWWWPqkfFF
FFfkWPPPPPPPPPqkkWPPPPPPPPPqkfFF
FFfkWPPPPPPPPPqkkWPPPPPPPPPqkfFF
FFfkkkkkkkkkkkkkkkkkkkkkkkkkkfFF
)");

// grey plate on stone
constexpr KRN_PackedImage wallPlateOnStone = KRN_packImage(
    {{'s', 19}, {'S', 20}, {'t', 21}, {'m', 17}, {'p', 4}, {'P', 5}, {'h', 6}, {'d', 3}, {'k', 2}, {'r', 7}, {'u', 98}},
    R"(
ttttttttttmttttttttttmtttttttttm
tSSsSsSsSsmtSSsSSStssmtSSSSSSSsm
tsSSSSSSssmtSSSSStSSsmtSSSSsSSsm
tSSSSSSsSsmtSSSSSSsSsmtSSSSSsssm
tSsSSSSSSsmtSSSSSSSSsmtsSSSSSSsm
tSSssSSSSsmtSSSsSsSSsmtSSSSSSSsm
tsssssshhhhhhhhhhhhhhhhhdssssssm
mmmmmmmhPPPPPPPPPPPpPPPPdkmmmmmm
tttttmthPrpPPPpPPPPPPPrPdktmtttt
SSsSsmthPPdpPPPPPPPPPPPddksmtsSS
SSSSsmthpPPPpPPPPPPPPPPPdksmtSts
SSSSsmthPPPPpPPPPPpupPPPdksmtSSS
SSSSsmthPPPpPPPPPPPPPPPPdksmtSSS
SSStsmthPPpPPPPPPpPPPPPPdksmtSSs
sssssmthPPPPPpPPPPPPPPPPdksmtsss
mmmmmmmhPPddddddddddddPPdkmmmmmm
ttttttthPPhhhhhhhhhhhhPPdktttttm
tSSsSSshpPPPPPPPPPPPPPPPdksSSSsm
tSSSssshPPpPpppPPPPpPpPPdkSssSsm
tSSSsSshpPPPuPPPPppPpPPPdkSSSssm
ttSSsSShPPPppuPPPPPPPPPPdkSSSSsm
tssSSsShPPPPPPPppPPPPPPPdksSSSsm
tsssssshPPpPPpPPPPpPPPPPdksssssm
mmmmmmmhPrPPpPPPPPPPpprPdkmmmmmm
tttttmthPPdPPPPpppPPPpPddktmtttt
SSSSsmtddddddddddddddddddksmtSSS
SSsSsmtSkkkkkkkkkkkkkkkkkksmtsSS
SSSssmtssSStSSSsmtSSSSSssSsmtSSS
SSsSsmtSSSstSSssmttSSSSsSSsmtsss
SSSssmtSSSSSSSSsmtSSsSsssssmtSSS
sssssmtsssssssssmtsssssssssmtsss
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
)");

// teal computer panel with a green screen
constexpr KRN_PackedImage wallComputer = KRN_packImage(
    {{'t', 131}, {'T', 132}, {'h', 133}, {'d', 130}, {'k', 129}, {'g', 196}, {'G', 198}, {'s', 193}, {'S', 194}, {'r', 174}, {'y', 190}, {'b', 222}},
    R"(
hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhd
hTTTtTTTTTTTTTtTTtTTTTTTTTtTtTTd
hTTTTTTTTTTTTTTTTTTTTTTTtTTTTTtd
hTTTkkkkkkkkkkkkkkkkkkkkkkkkTTTd
hTTTksssssssssssssssssssssskTTTd
hTTTksGGGGGGGGGGGGGGGsssssskTTTd
hTTTksssssssssssssssssssssskTTTd
htTTksSSSSSSSSSSsssssssssssktTTd
htTTksssssssssssssssssssssskTTTd
hTttksGGGGGGGGGGGGGGGGGGssskTTTd
hTTTksssssssssssssssssssssskTTTd
hTTTksSSSSSSSGssssssssssssskTTTd
hTTTksssssssssssssssssssssskTTTd
hTTTksGGGGGGGGGGGGGsssssssskTTTd
hTTTksssssssssssssssssssssskTTTd
httTksssssssssssssssssssssskttTd
hTTTkkkkkkkkkkkkkkkkkkkkkkkktTTd
hTTthhhhhhhhhhhhhhhhhhhhhhhhTTTd
hTTTTTtTTTTTTTTTTTTTTTTTTTTTTTTd
hTTTTTTTTtTTTTTTTTTtTTTTTTTTTTTd
hTTTrrrTyyytgggTbbbTgggTrrrTTTtd
hTTTrrrTyyyTgggTbbbTgggTrrrTTTTd
hTTTdddTdddTdddtdddTdddTdddTTTTd
hTTTTtTTTTTTTtTTTTtTTTTTTTTTTTTd
htTTTTTTTTTTTTTTTtTTTTTTTTTTTTTd
hTTTkkkkkkkkkkkkkkkkkkkkkkkkTTtd
hTTThhhhhhhhhhhhhhhhhhhhhhhhtTTd
htTTkkkkkkkkkkkkkkkkkkkkkkkkTtTd
hTTthhhhhhhhhhhhhhhhhhhhhhhhTTTd
hTTtkkkkkkkkkkkkkkkkkkkkkkkkTTTd
hTTThhhhhhhhhhhhhhhhhhhhhhhhTTTd
hddddddddddddddddddddddddddddddd
)");

}  // namespace

// The row number is the wall texture number that levels store, so the order here is part of the
// level data: swapping two rows changes the look of each level that names them. A tile's texture
// value 0 ... 6 is not a row number itself; it goes through the level's textureIndices first. If
// textureIndices[2] is 9, for example, a face with texture value 2 shows the glowing cracks.
// doorTextureIndex names a row directly, and texture value 7 draws nothing, so it needs no row. A
// missing entry would still compile and leave the last row all zero, while a seventeenth would be
// an error.
const uint8_t KRN_wallTextures[16][528] = {
    KRN_IMAGE_BYTES(wallStoneSlabs),  // 0 grey and tan stone slabs
    KRN_IMAGE_BYTES(wallDarkWindow),  // 1 wall with a dark window
    KRN_IMAGE_BYTES(wallPinkPipes),  // 2 pink wall with blue pipes
    KRN_IMAGE_BYTES(wallMossyConcrete),  // 3 grey concrete with a band of moss
    KRN_IMAGE_BYTES(wallPanels),  // 4 brown and red panels
    KRN_IMAGE_BYTES(wallRedBricks),  // 5 red bricks
    KRN_IMAGE_BYTES(wallGreenMoss),  // 6 green moss
    KRN_IMAGE_BYTES(wallMetalDoor),  // 7 metal door
    KRN_IMAGE_BYTES(wallWhiteTiles),  // 8 white tiles with a blue ornament
    KRN_IMAGE_BYTES(wallGlowingCracks),  // 9 stones with glowing red cracks
    KRN_IMAGE_BYTES(wallWindowFrame),  // 10 window frame, its panes show the sky
    KRN_IMAGE_BYTES(wallMarble),  // 11 white marble panels
    KRN_IMAGE_BYTES(wallGreyTiles),  // 12 grey tiles
    KRN_IMAGE_BYTES(wallDoor),  // 13 door (every level's door texture)
    KRN_IMAGE_BYTES(wallPlateOnStone),  // 14 grey plate on stone
    KRN_IMAGE_BYTES(wallComputer),  // 15 teal computer panel with a green screen
};

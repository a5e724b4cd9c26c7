// Sky backgrounds: wide skylines that repeat sideways. The 3D view shows only
// their upper 29 rows; the menu shows all 32.
//
// Every picture is text art, one character per pixel, with its inks (the
// character and its palette index) above it; the build packs it into the
// 528-byte image format.
#include "content/image.h"
#include "content/images/image_pack.h"

namespace {

// city skyline at dusk
constexpr KRN_PackedImage skyDusk = KRN_packImage(
    {{'a', 234}, {'b', 235}, {'c', 243}, {'d', 155}, {'e', 164}, {'f', 101}, {'g', 102}, {'h', 23}, {'W', 7}, {'s', 4}, {'m', 57}, {'n', 233}, {'M', 58}, {'y', 103}, {'r', 172}},
    R"(
aaaaaaaaaaaaaaaaaaaWaaaaaaaaaaaa
aaaWaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaWaaaaa
aaaaaaaaaaaWaaaaaaaaaaaaaaaaaaaa
abababababababababababababababab
babbbabsbabbbabbbabbbabbbabbbabb
bbbbbbbbbbbbbbbsbbbbbbbbbbbbbbsb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bcbcbcbcbcbcbcbcbcbcbcbhbcbcbcbc
cbcccbcccbcccbcccbcccbhWhbcccbcc
ccccccccccccccccccccchWWWhcccccc
cdcdcdcdcdcdcdcdcdcdcdhWhdcdcdcd
dcdddcdddcdddcdddcdddcdhdcdddcdd
dddddddddddddddddddddddddddddddd
dededededededrdeMMMMdededededede
edeeedeeedeeemeeMMMMedeMMMMredee
eeeeMMMeeeeeemeeMMMMeeeMMMMmeeee
efefMMMfefMMMmefMMMMefeMMMMmefef
feffMMMffeMMmmmfMMMMMMMMMMMmfeff
MMMMMMMfffMMmmmfMMMMMMMMMMmmmmMM
MMMMMmmmMMMMmymgMMMMMMMMMMmmmmMM
MMMMMmmmMMMMmmmMMMMmmmMMMMmmmmMM
MmmmmmmmMMMMmmmMMMMmmmMMMMmmmmMM
mmmmmmmmMMMMmmmmmmmmmmMMMMmymmmm
mmmmmmmmmmmmmmmmmmmmmmMMMMmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmy
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmymmmymmmmmmymmmm
mmymmmmmmymmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmymmmy
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
)");

// dark industrial skyline
constexpr KRN_PackedImage skyIndustrial = KRN_packImage(
    {{'a', 49}, {'b', 50}, {'c', 42}, {'d', 27}, {'s', 2}, {'S', 3}, {'t', 4}, {'k', 1}, {'m', 9}, {'r', 172}, {'R', 174}, {'y', 102}, {'l', 10}, {'W', 28}},
    R"(
aaaaaaaatttttttaaaaSSSSaaaaaaaaa
aaaaaaaatttttaaaaaSSSSaaaaaaaaaa
aaaaaaatttttaaaaaSSSaaaaaaaccttt
aaccccSSSScaaaaaaSSSaaaacccccttt
cccccSSSSccccaaaakkkaaaaaaactttt
aaccSSSccccaaaaaakrkaaaaaaaSSSSa
ababSSSbabababacckkkccccccSSSSab
babbkkkbbabbbcccckkkcccccSSSbabb
bbbbkrkbbbbbbbbcckkkcccccSSbbbbb
bbbbkkkbbbbbbbbbbkkkbbbbbkkbbbbb
bbbbkkkbbbbbbbbbbkkkbbbbbkrbbbbb
bbbbkkkbbbbbbbbbbkkkbbbbbkkbbbbb
bcbckkkcRcbcbcbcbkkkbcbcbkkcbcbc
cbcckkkcssssssscckkkcbccckkccbcc
cccckkkcscccccscckkkccccckkccccc
cccckkkcscccccscckkkccccckkccccc
cccckkkcscccccccckkkccccckkccccc
cdcdkkkdsdcdcdcdckkkcdcdckkdcdcd
dcddkkkdscdddcdmmkkmmcdddkkddcdd
ddddkkkdsddddmmmmmmmmmmddkkddddd
ddmmkkmmsdmmdmmmmmmmmmmddkkddddd
mmmmmmmmsmmmmmymmymmymmWdmmWdmmW
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mymmymmymmymmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmymmymmym
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
lmlmlmlmlmlmlmlmlmlmlmlmlmlmlmlm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
)");

// red burning city
constexpr KRN_PackedImage skyBurning = KRN_packImage(
    {{'a', 168}, {'b', 169}, {'c', 170}, {'d', 171}, {'e', 172}, {'f', 181}, {'g', 182}, {'s', 1}, {'S', 2}, {'k', 0}, {'y', 103}, {'Y', 23}, {'o', 183}, {'n', 90}},
    R"(
sssaaaaaaaaaaasssssssaaaaaasssss
sssaaaaaaaaaassssssssaaaaaasssss
ssaaaaaaaaaaassssssssaaaaannnnns
saaaaaaaaaaannnnnsssaaaaaannnnnn
aaaaaaaaaaaannnnnnsaaaaaannnnnnn
abababababannnnnnnabababannnnnnb
babbbabbbabnnnnnnabbbabbnnnnnnbb
bbbbbbbbbbnnnnnnbbbbbbbbnnnnnbbb
bbbbbbbbbbnnnnnbbbbbbbbSSSSnbbbb
bbbbbbbbbSSSSnbbbbbbbbbSSSSbbbbb
bcbcbcbcbSSSScbcbcbcbcbSSSbcbcbc
cbcccbcccSSScbcccbcccbSSSbcccbcc
ccccccccSSScccccccccccSycccccccc
ccccccccSyccccccccccccoccccccccc
ccccccccocccccccyccccfgocccccccc
cdcycdcfgocdcdcocdcdkkYycdcdcdyd
dcoddckkYydddcfgocddkkkkdcdddodd
dfgoddkkkkdddkkYykddkkkkddddfgod
kkYyddkekkdddkkkkkddkkkkdddkkYyk
kkkkdekkkkdedkkkkkdekekkdedkkkkk
kekkedkkkkkkkkkkkkeekkkkedekekkk
kkkkeekkkkkkkkkkekeekkkkkkkkkkkk
kekkkkkkkkkekkkkkkeekkkkkkkkekkk
kkkkkkkkkkkkkkekekkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkekkkkekkkkkkkkkk
kkkkkkkkkkkekkkkkkkkkkkkkkkkekkk
kkkkkkkkkkkkkkekekkkkkkkkkkkkkkk
kkkkkkkkkkkekkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkekekkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkek
cccccccccccccccccccccccccccccccc
)");

}  // namespace

const uint8_t KRN_backgroundImages[3][528] = {
    KRN_IMAGE_BYTES(skyDusk),  // 0 city skyline at dusk
    KRN_IMAGE_BYTES(skyIndustrial),  // 1 dark industrial skyline
    KRN_IMAGE_BYTES(skyBurning),  // 2 red burning city
};

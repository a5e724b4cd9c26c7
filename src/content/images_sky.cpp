// Sky backgrounds: wide skylines that repeat sideways. The 3D view shows only
// their upper 29 rows; the menu shows all 32. A texel is some 19 screen
// pixels, and the horizon of a level look lies at row 14, so what should be
// seen over the roofs sits above it, in shapes broad enough for that scale.
//
// Every picture is text art, one character per pixel, with its inks (the
// character and its palette index) above it; the build packs it into the
// 528-byte image format.
#include "content/image.h"
#include "content/images/image_pack.h"

namespace {

// city skyline at dusk: towers against a sky that darkens from the orange
// glow over the roofs to night blue, a moon, lit windows and the red light
// on a mast. Every shape is two texels or more across: a texel is some 19
// screen pixels and the sky's jitter frays its edges by almost as much, so
// anything thinner turns to scribbles.
constexpr KRN_PackedImage skyDusk = KRN_packImage(
    {{'a', 234}, {'b', 236}, {'c', 243}, {'d', 156}, {'e', 164}, {'f', 165}, {'W', 23}, {'r', 172}, {'T', 58}, {'y', 101}, {'Y', 100}, {'M', 57}, {'n', 233}},
    R"(
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaarraaaaaaaaaaaaaaaaaaaaa
aaaaaaaaarraaaaaaWWaaaaaaaaaaaaa
bbbbbbbbbTTbbbbbWWWWbbbbbbbbbbbb
bbbbbbbbTTTTbbbbWWWWbbbbbbbbbbbb
bbbbbbbbTTTTbbbbbWWbbbbbbbbbbbbb
ccccccccTTTTcccccccccccccTTTTccc
ccTTTTccTyyTcccccccccccccTTTTccc
ddTTTTddTyyTdddddddTTTTddTTTTddd
ddTTTTddTTTTdddddddTTTTddTyyTddd
TTTyyTeeTTTTeeeeeeeTyyTeeTyyTeee
TTTyyTeeTTTTeeTTTeeTyyTeeTTTTeee
TTTTTTffTTTTffTTTffTTTTTTTTTTfff
TTTTTTffTTTTffTTTffTTTTTTTTTTfff
TTTTTTTTTTTTTTyyTTTTTTTTTTTTTTTT
TTTTTTTTTTTTTTyyTTTTTTTTTTTTTTTT
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
MMMMMMMMMMMMMYYMMMMMMMMMMMMMMMMM
MYYMMMMMMMMMMYYMMMMMMMMMMMMMMMMM
MYYMMMMMMMMMMMMMMMMMMMMMYYMMMMMM
MMMMMMMMMMMMMMMMMMMMMMMMYYMMMMMM
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
MMMMMMMMYYMMMMMMMMMMMMMMMMMMMMMM
MMMMMMMMYYMMMMMMMMMMMMMMMMMMMMMM
MMMMMMMMMMMMMMMMMMMYYMMMMMMMMMMM
MMMMMMMMMMMMMMMMMMMYYMMMMMMMYYMM
MMMMMMMMMMMMMMMMMMMMMMMMMMMMYYMM
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
)");

// dark industrial skyline at dusk: black against a smoky orange haze, two
// smoking stacks with red lights, a tower crane with its hook, a cooling tower
// and a gas holder over sheds with glowing furnace windows, all two texels
// or more across for the same reason as the dusk sky.
constexpr KRN_PackedImage skyIndustrial = KRN_packImage(
    {{'a', 8}, {'b', 177}, {'c', 178}, {'d', 179}, {'e', 180}, {'s', 2}, {'S', 3}, {'k', 0}, {'r', 172}, {'o', 183}, {'m', 9}, {'l', 10}},
    R"(
sasssssaaaaaaaaaaaSSSSSSSsssssss
arrsssaaakkaaaaaaSSSSSSSSSssssss
brrbbkkkkkkkkkkkbbSSSSSbbrrbbbbb
bkkbbkkkkkkkkkkkbbkkkkkkbrrbbbbb
ckkcckkcckkccckkcckkkkkkckkccccc
ckkcckkcckkcckkkccckkkkcckkccccc
dkkddddddkkddkkkdddkkkkddkkddddd
dkkddddddkkddddddddkkkkddkkddkkd
ekkeeeeeekkeeeeeeeekkkkeekkekkkk
kkkeeekkekkekkeeeekkkkkkkkkekkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
ookkkkkkkkookkkkkkkkkookkkkkookk
ookkkkkkkkookkkkkkkkkookkkkkookk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkookkkkkkkkkkkkkkkkkookkkkk
kkkkkkookkkkkkkkookkkkkkkookkkkk
kkkkkkkkkkkkkkkkookkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
llllllllllllllllllllllllllllllll
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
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

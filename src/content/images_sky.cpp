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

// city skyline at dusk: towers with masts against the last light, their tops
// above the horizon row (14) so that they rise over the roofs of the streets
constexpr KRN_PackedImage skyDusk = KRN_packImage(
    {{'a', 234}, {'b', 235}, {'c', 243}, {'d', 155}, {'e', 164}, {'f', 101}, {'g', 102}, {'h', 23}, {'W', 7}, {'s', 4}, {'m', 57}, {'n', 233}, {'M', 58}, {'y', 103}, {'r', 172}},
    R"(
aaaaaaaaasaaaaaaaaaaaaaaaaasaaaa
aasaaaaaaaaaasaaaaaasaaaaaaaaaaa
ababababababababababababWbababsb
bbbbbbsbbbbbbbbbbhbbbbbbbbbbbbbb
bbbbbbbbbbbbbrbbhWhbbbbbbbbbbbbb
cbcbcbcbcbcbcMcbchcbcbcbcbcbcbcb
cccccccccccccMcccccccccrcccccccc
ccccccccccccMMcccccccccMcccccccc
cdcdcdcdcdcMMMmdcdcdcdMMMdcdcdcd
dddddMMddddMMMmddddddMMMMmddddMd
dedeMMMmdedMMMmedededMMMMmdedMMm
eeeeMMMmeeemmmmMMMmeeyMMMmeeeMMm
MMMmMMMmefemmmmMMMmfemmmmmMMmMMm
MMMmmmmmMMmmmymMMMmMmmmmmmMMmmmm
MMMmmmmmMMmmmmmmmmmMmmmmymMMmmmm
mmmmmymmMMmmmmmmmmmMmmmmmmmmmmym
mmmmmmmmmmmymmmmymmmmmmmmmmmmmmm
mmymmmmmmmmmmmmmmmmmmmymmmmymmmm
mmmmmmmmymmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
ymmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmymmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmymmmmymmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmymmmmmmmm
mmmmymmmmymmmmmmmmmymmmmmmmmmymm
mmmmmmmmmmmmmmmymmmmmmmmmmmmmmmm
mymmmmmmmmmmmmmmmmmmmymmmmymmmmm
mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmymmmmmmmmmmmmmmmmmm
mmmmmmmmmmmmmmmmmmmmmmmmymmmmmmm
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
)");

// dark industrial skyline: stacks with their smoke, a crane and a cooling tower
// black against the haze, all above the horizon row (14)
constexpr KRN_PackedImage skyIndustrial = KRN_packImage(
    {{'a', 49}, {'b', 50}, {'c', 42}, {'d', 27}, {'s', 2}, {'S', 3}, {'t', 4}, {'k', 1}, {'m', 9}, {'r', 172}, {'R', 174}, {'y', 102}, {'l', 10}, {'W', 28}},
    R"(
aaaaaaaaaSttSsasaaaaaaaaaaaaaaaa
aaaaaaaRttaaaaaaaaaaaaaaaaasaaaa
aaaaaakkkaaaaaaaaaaaaaaaSsaaaaaa
bababakkbababababababatSbababasa
bbbbbbrrbbbbSbbbbbbbStbbbbbbSsbb
bbbbbbkkbbSSSSSSSbbbtbbbbbttbbbb
bcbcbckkbcbSbcbcsckkkcbcbcStScbc
cccccckkcccSccccsckkccccckkkkkcc
cccccckkcccSccccScrrcccccckkkccc
dcdcdckkdcdSdcdcdckkdcdcdckkkcdc
dddddkkkkddSddddddkkdddddkkkkkdd
kdddkkkkkddSkdddkdkkkdddkkkkkkkd
kkkdkkkkkkkSkkkdkkkkkkkdkkkkkkkd
kykkkkkkkkykkkykkkkkkyykkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkykkkkkkkkkkk
kkkykkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkykkkk
kkkkkkkkkkkkykkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkykk
kkkkkkkkykkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkykkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk
mlmlmlmlmlmlmlmlmlmlmlmlmlmlmlml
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

// The game's emblem, shown six times enlarged on the menu.
//
// Every picture is text art, one character per pixel, with its inks (the
// character and its palette index) above it; the build packs it into the
// 528-byte image format.
#include "content/image.h"
#include "content/images/image_pack.h"

namespace {

// the Krondal emblem
constexpr KRN_PackedImage logo = KRN_packImage(
    {{'.', 175}, {'o', 1}, {'a', 2}, {'b', 3}, {'c', 4}, {'d', 5}, {'e', 6}, {'W', 7}, {'m', 169}, {'M', 170}, {'n', 171}, {'N', 172}, {'y', 102}, {'Y', 103}, {'z', 23}, {'R', 174}},
    R"(
........o....occco....o.........
......oocooooocdcooooocoo.......
.....occcceeeeeddddcccccco......
......oceeeeeeeRRdddccbco.......
......oeeeeeaaaaaaaacccbo.......
..o..oeeeeannnnnnnnMMacbbo..o...
.ocooeeeooooonnnnoooooaabaooco..
.occeeeaoWzYonnnoWzYYoMmabacco..
occeeeaNozYyonnoWzYyoMnmmaaacco.
.oceeeaNozYyonoWzYyoMMMnmaaaco..
.odeeanNozYyooWzYyoMMMMmmmaaao..
.oeeennnozYyoWzYyoMMMMMmnmaaao..
.odeannnozYyWzYyonMMMMmmmmmaao..
oodeannnozYWzYyonMMMMMmmmnmaaoo.
ccddannnozYzYyonMMMMMmmmmnmaacco
ccdRannnozYYzYyoMMMMMmmmmmmaRaco
ccdRannnozYyozYyoMMMmmmmmmmaRcco
oocdaMnnozYyoozYyoMmmmmmmnmaaoo.
.occaMnMozYyoMozYyommmmmmnmaao..
.occaMMMozYyoMMozYyommmmmmaaao..
.obccMMnozYyoMMmozYyommmnmaaao..
.ocbcamMozYyommmmozYyommmaaaco..
occbbbamozYYommmmmozYomnmaaacco.
.occabamooooommmmmmooonmaaacco..
.ocooaaammmnmmmmmmmmnmmaaaooco..
..o..oaaaammmnnmmnnmmaaaao..o...
......oaaaaammmmmmmaaaaao.......
......ocaaaaaaaaaaaaaaaco.......
.....occccaaaaaRRaaaacccco......
......oocooooocacooooocoo.......
........o....occco....o.........
..............ooo...............
)");

}  // namespace

// Not const: the menu reads it like the other images, nothing writes it.
uint8_t KRN_logoImage[528] = KRN_IMAGE_BYTES(logo);

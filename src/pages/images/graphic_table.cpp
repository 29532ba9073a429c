/*
 * Maps a graphic's name, and for some names the product too, to a row holding a bitmap number and
 * a masking flag. The rows sit in one constant array, which GraphicTable hands out whole and
 * FindTaxGraph searches from the top. Nothing here loads or draws: page_graphics.cpp takes the row
 * it gets, passes the number and flag on to a CPageImage, or gives a viewer the number alone. As
 * the array never changes, neither function needs a call before it, and a pointer to a row stays
 * good for the whole run.
 */
#include "pages/images/graphic_table.h"

#include "foundation/diagnostics.h"

namespace quillforge {
namespace {

// This is also the default of CTaxGraph::masked, so rows with just a name and a number are masked.
// The rows are filled in by position, and the product comes after the flag, so a row for one
// product has to spell the flag out even when it is the default. Leaving it out would put the
// product code in the place of the flag.
constexpr bool kMasked = true;
// An opaque row keeps its white when it is drawn on a screen: CPageImage then calls
// CMaskedBitmap::Draw instead of DrawTransparent. The flag makes no difference in print, where the
// picture is stretched over its area whole in either case.
constexpr bool kOpaque = false;

// clang-format off
constexpr CTaxGraph kGraphics[] = {
    // Governments, agencies and their services
    {"/FD", 153, kOpaque}, {"/F2", 449}, {"/F3", 450}, {"/CAN_F", 1046}, {"/NF", 157}, {"/N2", 438},
    {"/N2_06", 940}, {"/N2_BW", 2180}, {"/N2F", 930}, {"/N2F_06", 941}, {"/N2F_BW", 2181},
    {"/NS", 158}, {"/N3", 434}, {"/N3_05", 909}, {"/N3_BW", 2182}, {"/PE", 159}, {"/P1", 432},
    {"/P2", 1024}, {"/P1_BW", 2188}, {"/P2_BW", 2189}, {"/NB", 160}, {"/N1", 435}, {"/N1_BW", 2183},
    {"/N6", 1080}, {"/N1_05", 910}, {"/QU", 154, kOpaque}, {"/Q1", 451}, {"/Q2", 476}, {"/Q3", 549},
    {"/Q5", 884, kOpaque}, {"/Q6", 2014}, {"/Q6_BW", 2026}, {"/Q7", 2015}, {"/Q7_ANNEX", 2042},
    {"/TP600_ANNEX", 2060}, {"/ON", 161}, {"/O1", 463}, {"/O2", 467}, {"/O3", 469}, {"/O4", 1023},
    {"/O5", 2153}, {"/TR", 696}, {"/MA", 162}, {"/M1", 459}, {"/M2", 896}, {"/M3", 2184},
    {"/M2_06", 937}, {"/SA", 163}, {"/SA_BW", 10004}, {"/SA_01F", 2086}, {"/SA_01E", 2087},
    {"/SA_05", 907}, {"/S1", 460}, {"/AL", 164}, {"/AL2", 1049}, {"/AL3", 1079}, {"/AL4", 2024},
    {"/AL5", 2043}, {"/AL6", 2044}, {"/AL7", 2094}, {"/AL8", 2139}, {"/AL_BLUE", 2175},
    {"/BC", 165}, {"/BC_BW", 10003}, {"/B1", 462}, {"/B1_05", 906}, {"/B1_06", 936}, {"/NW", 166},
    {"/W1", 461}, {"/W2", 850}, {"/W1_BW", 2190}, {"/W2_BW", 2191}, {"/NU", 437}, {"/NU_05", 908},
    {"/NU_BW", 2179}, {"/YU", 167}, {"/YU_05", 905}, {"/YUKON", 2152}, {"/COAT", 2154},
    {"/GK", 342}, {"/EC", 156}, {"/EC_06", 942}, {"/DD", 155}, {"/CRA_MAIL_E", 2110},
    {"/CRA_MAIL_F", 2112}, {"/CRA_MAIL2_E", 10000}, {"/CRA_MAIL2_F", 10001},
    {"/CRA_MAIL_BW_E", 2123}, {"/CRA_MAIL_BW_F", 2124}, {"/CRA_PAPERLESS_E", 2121},
    {"/CRA_PAPERLESS_F", 2122}, {"/ICON_WRITE", 2142}, {"/ICON_DEPOSIT_E", 10002},
    {"/ICON_DEPOSIT_F", 2145}, {"/FE", 221}, {"/EF", 885}, {"/EQ", 886}, {"/EA", 1085},
    {"/EO", 887}, {"/TE", 507}, {"/EFILECRA", 922}, {"/TEDCRA", 923}, {"/NE", 508}, {"/IW", 509},
    {"/IN", 562}, {"/NQ", 561}, {"/QE", 171}, {"/Q4", 563}, {"/NI", 214}, {"/CS", 212},
    {"/NJ", 666}, {"/CT", 667}, {"/HJ", 521},

    // Products
    {"/VX", 497}, {"/VXT2", 2084}, {"/VXT2F", 2085}, {"/VQ", 497, kMasked, 6},
    {"/VQ", 497, kMasked, 7}, {"/VQ", 497, kMasked, 4}, {"/VQ", 495, kMasked, 5},
    {"/VQ", 9994, kMasked, 0}, {"/VQ", 9994, kMasked, 1}, {"/VQ", 511, kMasked, 2},
    {"/VQ", 511, kMasked, 3}, {"/VQ", 557, kMasked, 18}, {"/VQ", 558, kMasked, 19},
    {"/VQ", 614, kMasked, -14}, {"/VQ", 608, kMasked, -10}, {"/VQ", 609, kMasked, -11},
    {"COVER_PAGE", 1067, kMasked, 6}, {"COVER_PAGE", 1067, kMasked, 7},
    {"COVER_PAGE", 1067, kMasked, 4}, {"COVER_PAGE", 1069, kMasked, 5},
    {"COVER_PAGE", 9994, kMasked, 0}, {"COVER_PAGE", 9994, kMasked, 1},
    {"COVER_PAGE", 511, kMasked, 2}, {"COVER_PAGE", 511, kMasked, 3},
    {"COVER_PAGE", 1070, kOpaque, 18}, {"COVER_PAGE", 1074, kOpaque, 19},
    {"COVER_PAGE", 614, kMasked, -14}, {"COVER_PAGE", 608, kMasked, -10},
    {"COVER_PAGE", 609, kMasked, -11}, {"/VK", 496, kMasked, 6}, {"/VK", 496, kMasked, 7},
    {"/VK", 496, kMasked, 4}, {"/VK", 493, kMasked, 5}, {"/VK", 9995, kMasked, 0},
    {"/VK", 9995, kMasked, 1}, {"/VK", 379, kMasked, 2}, {"/VK", 379, kMasked, 3},
    {"/VK", 559, kMasked, 18}, {"/VK", 559, kMasked, 19}, {"/VK", 496, kMasked, -14},
    {"/VK", 496, kMasked, -10}, {"/VK", 493, kMasked, -11},

    // Arrows, marks and icons
    {"/LU", 465}, {"UP_LEFT_ARR_FED", 551}, {"LEFT_ARROW2", 1027}, {"RIGHT_ARROW2", 1025},
    {"DOWN_ARROW2", 1041}, {"UP_ARROW2", 1042}, {"RIGHT_ARROW3", 1026}, {"RIGHT_ARROW4", 3106},
    {"RIGHT_ARROW5", 2173}, {"/TI", 485}, {"/PN", 487}, {"R_ARROW", 152}, {"U_ARROW", 409},
    {"L_ARROW", 540}, {"D_ARROW", 539}, {"D_ARROW_WIDE", 1081}, {"R_ARROW_HIGH", 1082},
    {"BLUE_ARROW", 10005}, {"DIAMOND", 904}, {"CENTS", 173}, {"SQ_BULLET", 286},
    {"CENTS_INV", 576, kOpaque}, {"SQ_BULLET_INV", 575, kOpaque}, {"L_ARROW_INV", 577, kOpaque},
    {"R_ARROW_INV", 578, kOpaque}, {"TICK", 631}, {"POSTIT", 487}, {"MRQ_MAPLE", 938},
    {"MRQ_MAPLE_BLACK", 2155}, {"EXCLAMATION_CIRCLE", 2169}, {"BELL", 2186}, {"LETTER", 2187},
    {"PELLAR", 2192}, {"BLUE_PEN", 2194}, {"BLUE_STAR", 2197}, {"BLUE_X", 2198},
    {"BLUE_RIGHT_ARROW", 2195}, {"FILE", 2193}, {"POSITION", 2199}, {"TRUCK", 2200},

    // The keys of Quebec's forms
    {"QKEY_1W_X001", 1030, kOpaque}, {"QKEY_1X_X002", 1031, kOpaque},
    {"QKEY_1X_X003", 1032, kOpaque}, {"QKEY_1Y_X004", 1033, kOpaque},
    {"QKEY_1W_X0A1_KWN", 1034, kOpaque}, {"QKEY_1X_X0A2_KWN", 1035, kOpaque},
    {"QKEY_1X_X0A3_KWN", 1036, kOpaque}, {"QKEY_1Y_X0A4_KWN", 1037, kOpaque},
    {"QKEY_U931_ZZ_85575149", 3064, kOpaque}, {"QKEY_U932_ZZ_85575150", 3065, kOpaque},
    {"QKEY_U933_ZZ_85575151", 3066, kOpaque}, {"QKEY_U934_ZZ_85575152", 3067, kOpaque},
    {"QKEY_U935_ZZ_85575153", 3068, kOpaque}, {"QKEY_U936_ZZ_85575154", 3069, kOpaque},
    {"QKEY_C021_ZZ_67485049", 3077, kOpaque}, {"QKEY_C022_ZZ_67485050", 3078, kOpaque},
    {"QKEY_C023_ZZ_67485051", 3075, kOpaque}, {"QKEY_C024_ZZ_67485052", 3076, kOpaque},
    {"QKEY_U031_ZZ_85485149", 3079, kOpaque}, {"QKEY_U032_ZZ_85485150", 3080, kOpaque},
    {"QKEY_U033_ZZ_85485151", 3081, kOpaque}, {"QKEY_U034_ZZ_85485152", 3082, kOpaque},
    {"QKEY_U035_ZZ_85485153", 3083, kOpaque}, {"QKEY_103D_ZZ_49485168", 3085, kOpaque},
    {"QKEY_103E_ZZ_49485169", 3086, kOpaque}, {"QKEY_103F_ZZ_49485170", 3087, kOpaque},
    {"QKEY_103G_ZZ_49485171", 3088, kOpaque}, {"QKEY_103H_ZZ_49485172", 3089, kOpaque},
    {"QKEY_103I_ZZ_49485173", 3090, kOpaque}, {"QKEY_103J_ZZ_49485174", 3091, kOpaque},
    {"QKEY_103K_ZZ_49485175", 3092, kOpaque}, {"QKEY_103L_ZZ_49485176", 3093, kOpaque},
    {"QKEY_103M_ZZ_49485177", 3094, kOpaque}, {"QKEY_103N_ZZ_49485178", 3095, kOpaque},
    {"QKEY_103O_ZZ_49485179", 3096, kOpaque}, {"QKEY_107N_ZZ_49485578", 3097, kOpaque},
    {"QKEY_102Y_ZZ_49485089", 3098, kOpaque}, {"QKEY_102Z_ZZ_49485090", 3099, kOpaque},
    {"QKEY_1030_ZZ_49485148", 3100, kOpaque}, {"QKEY_1038_ZZ_49485156", 3101, kOpaque},
    {"QKEY_1039_ZZ_49485157", 3102, kOpaque}, {"QKEY_103A_ZZ_49485165", 3103, kOpaque},
    {"QKEY_103B_ZZ_49485166", 3104, kOpaque}, {"QKEY_10BI_ZZ_49486673", 3105, kOpaque},
    {"QKEY_1021_ZZ_49485049", 2003, kOpaque}, {"QKEY_1022_ZZ_49485050", 2004, kOpaque},
    {"QKEY_10O6_ZZ_49487954", 2005, kOpaque}, {"QKEY_10O7_ZZ_49487955", 2006, kOpaque},
    {"QKEY_10O4_ZZ_49487952", 3109, kOpaque}, {"QKEY_10O5_ZZ_49487953", 3110, kOpaque},
    {"QKEY_10O8_ZZ_49487956", 3111, kOpaque}, {"QKEY_10O9_ZZ_49487957", 3112, kOpaque},
    {"QKEY_10OA_ZZ_49487965", 3113, kOpaque}, {"QKEY_10JE_ZZ_49487469", 2017, kOpaque},

    // What stands for a barcode on a viewer's page
    {"/DATAMATRIX_BIG", 2109, kOpaque}, {"/PDF417_FED", 99999, kOpaque},
    {"/QRCODE", 99997, kOpaque},
};
// clang-format on

}  // namespace

// The span looks into the constant array and copies nothing, so a caller may keep it. Its order is
// the order in which FindTaxGraph searches, which matters to code that wants to predict which of
// two rows wins.
std::span<const CTaxGraph> GraphicTable() { return kGraphics; }

// The name has to match in full, with its case and its leading slash: "VX" does not find "/VX".
// The result points into the constant array, so the caller neither frees it nor needs to copy it.
// An unknown name and a known name without a row for the product both end in null, and a caller
// has to test for that, as Load and DrawInViewer do.
const CTaxGraph* FindTaxGraph(std::string_view name, const GraphicFilter& filter) {
  if (filter.return_data && name == "/AS") name = "/ASP";
  // The first match wins, so a row that serves any product would hide rows of the same name below
  // it. To give one product a picture of its own beside a general one, put the product's row above
  // the general row.
  for (const CTaxGraph& row : kGraphics) {
    // A row without a product serves every filter, so "/VX" gives bitmap 497 whatever the product
    // code is. "/VQ" has rows for listed products only: with code 5 the search passes the rows for
    // 6, 7 and 4 and stops at bitmap 495, while code 8 finds nothing. Code 0, the default of
    // GraphicFilter, is a product like the others here and leads "/VQ" to bitmap 9994. Negative
    // codes such as -14 are real products too, but -1 is taken by kAnyProduct and cannot be given
    // to one.
    const bool serves = row.product == CTaxGraph::kAnyProduct || row.product == filter.product_code;
    if (serves && row.name == name) return &row;
  }
  DebugTrace("CTaxGraph missing [%s] prod[%d]", name, filter.product_code);
  return nullptr;
}

}  // namespace quillforge

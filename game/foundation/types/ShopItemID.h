/*
 * Builds the shop entry enum and the lookup of its names from one list of name and number pairs.
 * The list macro applies whatever macro it is given to each row, so a new row reaches the enum and
 * the switch together and the two cannot drift apart. Both helper macros are undefined right after
 * use, which lets the sibling type headers define the same helper names again.
 */
#pragma once

#include <cstdint>

namespace game {

// One value per shop entry (items, the bundle, decor skins and offers). Value 20 is unused. A skin's shop
// entry and the skin itself (SkinID) are numbered separately.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_SHOP_ITEM_ID_MEMBERS(X)             \
    X(Cash, 10)                                \
    X(BlackTeaLeaves, 30)                      \
    X(Cardamom, 40)                            \
    X(Cinnamon, 50)                            \
    X(Flower, 60)                              \
    X(GasStove, 70)                            \
    X(GreenTeaLeaves, 80)                      \
    X(Zimbrel, 90)                             \
    X(ZimbrelWithHandle, 100)                  \
    X(MilkJar, 110)                            \
    X(MilkPan, 120)                            \
    X(MilkSetShopBundle, 130)                  \
    X(Samovar, 140)                            \
    X(Sugar, 150)                              \
    X(LemoBasrai, 160)                         \
    X(Sweets, 170)                             \
    X(CustomerTableBlueColor, 180)             \
    X(CustomerTableDefault, 190)               \
    X(CustomerTablePeachColor, 200)            \
    X(CustomerTableMarble, 205)                \
    X(GasStoveBlue, 210)                       \
    X(GasStoveGreenGems, 220)                  \
    X(GasStoveGreen, 230)                      \
    X(GasStoveRed, 240)                        \
    X(IngredientGlassContainerFlower, 250)     \
    X(IngredientGlassContainerGoldFlower, 260) \
    X(IngredientGlassContainerNormal, 270)     \
    X(ZimbrelGlassDefault, 280)                \
    X(ZimbrelGlassGold, 290)                   \
    X(ZimbrelGlassEvilEye, 300)                \
    X(ZimbrelSaucerBlue, 310)                  \
    X(ZimbrelSaucerGold, 320)                  \
    X(ZimbrelSaucerPlain, 330)                 \
    X(ZimbrelSaucerRed, 340)                   \
    X(KettlePorcelain, 350)                    \
    X(KettleSilver, 360)                       \
    X(KettleFlower, 370)                       \
    X(SamovarBlueJems, 380)                    \
    X(SamovarDefault, 390)                     \
    X(SamovarRedJems, 400)                     \
    X(SugarContainerDefault, 410)              \
    X(SugarContainerJems, 420)                 \
    X(SugarContainerKurdistanFlag, 430)        \
    X(SugarContainerIraqFlag, 440)             \
    X(SugarContainerStrawberry, 450)           \
    X(SugarContainerStripes, 460)              \
    X(SugarContainerFlower, 470)               \
    X(TeaGlassContainerFlower, 480)            \
    X(TeaGlassContainerNormal, 490)            \
    X(StorageShelfRed, 500)                    \
    X(StorageShelfSilver, 510)                 \
    X(IngredientGlassContainerEvilEye, 520)    \
    X(IngredientGlassContainerGold, 530)       \
    X(TeaGlassContainerEvilEye, 540)           \
    X(TeaGlassContainerGold, 550)              \
    X(TeaGlassContainerGoldenFlower, 560)      \
    X(TeaGlassContainerSunFlower, 570)         \
    X(ZimbrelGlassGoldenFlower, 580)           \
    X(KettleEvilEye, 590)                      \
    X(KettleKurdistan, 600)                    \
    X(SamovarKurdistan, 610)                   \
    X(SugarContainerEvilEye, 620)              \
    X(SugarContainerPorcelainFlower, 630)      \
    X(KettleGold, 640)                         \
    X(SamovarGold, 650)                        \
    X(MilkpanDefault, 660)                     \
    X(MilkpanEvilEye, 670)                     \
    X(MilkpanFlower, 680)                      \
    X(MilkpanGold, 690)                        \
    X(MilkpanPorcelain, 700)                   \
    X(ZimbrelWithHandleDefault, 710)           \
    X(ZimbrelWithHandleEvilEye, 720)           \
    X(ZimbrelWithHandleFlower, 730)            \
    X(ZimbrelWithHandleGold, 740)              \
    X(Coffee, 750)                             \
    X(SaudiCoffee, 760)                        \
    X(Saffron, 770)                            \
    X(Mint, 780)                               \
    X(ChineseKettle, 790)                      \
    X(ChineseCup, 800)                         \
    X(ChineseKettleDefaultSkin, 810)           \
    X(ChineseCupDefaultSkin, 820)

// The fixed 32-bit base means that any int32_t can be cast to this type and keep its number, even
// one with no row. A value-initialised ShopItemID is 0, which has no row either, so it does not
// stand for an entry.
enum class ShopItemID : int32_t {
// The row X(Cash, 10) becomes Cash = 10 followed by a comma. Since each number is written out,
// moving a row changes no value, and CustomerTableMarble could take 205 between 200 and 210
// without shifting its neighbours.
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_SHOP_ITEM_ID_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(ShopItemID value) {
    // There is no default branch, so a number without a row, such as 20, runs out of the switch to
    // the return below.
    switch (value) {
// The number parameter goes unused here, because the label comes from the enum member. The #
// operator turns the row's name into a string literal, so the result has static storage and must
// not be freed.
#define ZV_ENUM_CASE(member, number) \
    case ShopItemID::member:         \
        return #member;
        // Two rows with the same number would still compile as an enum, but here they give
        // duplicate case labels and stop the build. This expansion is therefore what keeps the
        // values unique.
        ZV_SHOP_ITEM_ID_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    // Callers must test for this before using the result as a string.
    return nullptr;
}

}  // namespace game

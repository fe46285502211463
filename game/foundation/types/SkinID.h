/*
 * Generates the skin enum and its name lookup from a single table, so a skin is added by writing
 * one row. The table is expanded twice, first into enumerators and then into switch cases, with a
 * short-lived helper macro for each pass. Saved numbers depend on the values in the rows and not
 * on the order of the rows.
 */
#pragma once

#include <cstdint>

namespace game {

// One value per item skin. Numbered separately from the skin's shop entry (ShopItemID).
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_SKIN_ID_MEMBERS(X)                  \
    X(CustomerTableBlueColor, 10)              \
    X(CustomerTableDefault, 20)                \
    X(CustomerTablePeachColor, 30)             \
    X(CustomerTableMarble, 35)                 \
    X(GasStoveBlue, 40)                        \
    X(GasStoveGreen, 50)                       \
    X(GasStoveGreenGems, 60)                   \
    X(GasStoveRed, 70)                         \
    X(GlassIngredientContainerDefault, 80)     \
    X(GlassIngredientContainerEvilEye, 90)     \
    X(GlassIngredientContainerFlower, 100)     \
    X(GlassIngredientContainerGold, 110)       \
    X(GlassIngredientContainerGoldFlower, 120) \
    X(ZimbrelWithHandleDefault, 130)           \
    X(ZimbrelWithHandleEvilEye, 140)           \
    X(ZimbrelWithHandleFlower, 150)            \
    X(ZimbrelWithHandleGold, 160)              \
    X(ZimbrelGlassDefault, 170)                \
    X(ZimbrelGlassEvilEye, 180)                \
    X(ZimbrelGlassGold, 190)                   \
    X(ZimbrelGlassGoldenFlower, 200)           \
    X(ZimbrelSaucerBluePattern, 210)           \
    X(ZimbrelSaucerGold, 220)                  \
    X(ZimbrelSaucerPlain, 230)                 \
    X(ZimbrelSaucerRed, 240)                   \
    X(KettleEvilEyeSkin, 250)                  \
    X(KettleFlowerSkin, 260)                   \
    X(KettleGoldSkin, 270)                     \
    X(KettleKurdistanSkin, 280)                \
    X(KettlePorcelainSkin, 290)                \
    X(KettleSilverSkin, 300)                   \
    X(MilkpotDefaultSkin, 310)                 \
    X(MilkpotEvilEyeSkin, 320)                 \
    X(MilkpotFlowerSkin, 330)                  \
    X(MilkpotGoldSkin, 340)                    \
    X(MilkpotPorcelainSkin, 350)               \
    X(SamovarBlueJems, 360)                    \
    X(SamovarDefault, 370)                     \
    X(SamovarGold, 380)                        \
    X(SamovarKurdistan, 390)                   \
    X(SamovarRedJems, 400)                     \
    X(StorageShelfRed, 410)                    \
    X(StorageShelfSilver, 420)                 \
    X(SugarContainerDefault, 430)              \
    X(SugarContainerEvilEye, 440)              \
    X(SugarContainerFlower, 450)               \
    X(SugarContainerGems, 460)                 \
    X(SugarContainerIraqFlag, 470)             \
    X(SugarContainerKurdistanFlag, 480)        \
    X(SugarContainerPorcelainFlower, 490)      \
    X(SugarContainerStrawberry, 500)           \
    X(SugarContainerStripes, 510)              \
    X(TeaIngredientContainerDefault, 520)      \
    X(TeaIngredientContainerEvilEye, 530)      \
    X(TeaIngredientContainerFlower, 540)       \
    X(TeaIngredientContainerGold, 550)         \
    X(TeaIngredientContainerGoldenFlower, 560) \
    X(TeaIngredientContainerSunFlower, 570)    \
    X(CoffeePanDefaultSkin, 580)               \
    X(ChineseKettleDefault, 590)               \
    X(ChineseCupDefault, 600)                  \
    X(ChineseTeaContainer, 610)

// A number must not be cast from ShopItemID to this type. SamovarRedJems happens to be 400 in
// both, but StorageShelfRed is 500 as a shop entry and 410 here, where 500 means
// SugarContainerStrawberry.
enum class SkinID : int32_t {
// CustomerTableMarble shows how a row fits between others: 35 lies between 30 and 40, and the
// explicit values leave the rest as they were.
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_SKIN_ID_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(SkinID value) {
    // The switch matches exact values, so 35 gives "CustomerTableMarble" while 36 matches no case.
    switch (value) {
// The string is the row's name as spelled in this table. Some spellings differ from the shop's,
// such as SugarContainerGems against SugarContainerJems, so matching the two enums by name would
// miss pairs.
#define ZV_ENUM_CASE(member, number) \
    case SkinID::member:             \
        return #member;
        // A number used by two rows fails to compile here as a repeated case label, although the
        // enum itself would accept it.
        ZV_SKIN_ID_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    // Reached for 0 and every other value without a row. The function is constexpr, so this result
    // can also be checked at compile time.
    return nullptr;
}

}  // namespace game

#pragma once

#include <cstdint>

namespace game {

// A sound effect. The value is also the index of its entry in the sound database, so the database follows
// this order. NoAudio marks a slot that plays nothing. Values are part of the file formats: never change one,
// never reuse a retired one.
#define ZV_SOUND_TYPE_MEMBERS(X)        \
    X(StartGame, 0)                     \
    X(Button, 1)                        \
    X(PurchaseSuccess, 2)               \
    X(NoAudio, 3)                       \
    X(MilkPotPickUp, 4)                 \
    X(MilkPotPutDown, 5)                \
    X(MilkPotReject, 6)                 \
    X(KettlePickUp, 7)                  \
    X(KettlePutDown, 8)                 \
    X(KettleReject, 9)                  \
    X(GasStoveFire, 10)                 \
    X(MilkIngredientPickUp, 11)         \
    X(MilkIngredientPutDown, 12)        \
    X(MilkIngredientReject, 13)         \
    X(IngredientDropInWater, 14)        \
    X(MaleCustomerHappy, 15)            \
    X(MaleCustomerMeh, 16)              \
    X(MaleCustomerUpset, 17)            \
    X(MaleAcceptingCustomerOrder, 18)   \
    X(ZimbrelPickUp, 19)                \
    X(ZimbrelPutDown, 20)               \
    X(ZimbrelReject, 21)                \
    X(TeaSpoonPickUp, 22)               \
    X(TeaSpoonPutDown, 23)              \
    X(TeaSpoonReject, 24)               \
    X(SugarCubePickUp, 25)              \
    X(SugarCubePutDown, 26)             \
    X(SugarCubeReject, 27)              \
    X(LiquidPour, 28)                   \
    X(PerfectStar, 29)                  \
    X(Wash, 30)                         \
    X(WaterBoiling, 31)                 \
    X(PanelExit, 32)                    \
    X(Reject, 33)                       \
    X(FemaleCustomerHappy, 34)          \
    X(FemaleCustomerMeh, 35)            \
    X(FemaleCustomerUpset, 36)          \
    X(FemaleAcceptingCustomerOrder, 37) \
    X(SpeechBubbleCharacter, 38)        \
    X(FemaleCustomerHello, 39)          \
    X(MaleCustomerHello, 40)            \
    X(MaleCustomerSad, 41)              \
    X(FemaleCustomerSad, 42)            \
    X(CabinateOpen, 43)                 \
    X(CabinateClose, 44)                \
    X(Frame1, 45)                       \
    X(Frame2, 46)                       \
    X(Frame3, 47)                       \
    X(Frame4, 48)                       \
    X(Frame5, 49)                       \
    X(Frame6, 50)                       \
    X(Frame7, 51)                       \
    X(Frame8, 52)                       \
    X(Frame9, 53)                       \
    X(Frame10, 54)

enum class SoundType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_SOUND_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(SoundType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case SoundType::member:          \
        return #member;
        ZV_SOUND_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game

/*
 * Holds chosen enumerators to fixed numbers and printed names, and checks how the environment name
 * enters a preference key. Stored pairs a value's number with its text, so one comparison catches
 * both a moved and a renamed member.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/platform/Text.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/ItemType.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/ShopItemID.h"
#include "game/foundation/types/SkinID.h"
#include "game/foundation/types/SoundType.h"

namespace game {
namespace {

// Values the files hold, and gaps that must stay without a member (a log prints them as numbers).
template <class E>
std::pair<int32_t, std::string> Stored(E value) {
    return {static_cast<int32_t>(value), engine::Fmt::Enum(value)};
}

TEST(Enumerations, ValuesAndNames) {
    // Global is the largest int32_t, so it just fits the stored type. The last three rows cast
    // numbers that have no member: giving Achievement a member at 5 would turn the text "5" into a
    // name and fail here.
    const struct {
        std::pair<int32_t, std::string> actual;
        int32_t value;
        const char* name;
    } cases[] = {
        {Stored(Location::Global), 2147483647, "Global"},
        {Stored(ShopItemID::CustomerTableMarble), 205, "CustomerTableMarble"},
        {Stored(SkinID::CustomerTableMarble), 35, "CustomerTableMarble"},
        {Stored(SoundType::Frame10), 54, "Frame10"},
        {Stored(ItemType::CustomerTable), 10000, "CustomerTable"},
        {Stored(Achievement::None), -1, "None"},
        {Stored(static_cast<Container>(2)), 2, "2"},
        {Stored(static_cast<Achievement>(5)), 5, "5"},
        {Stored(static_cast<ShopItemID>(20)), 20, "20"},
    };
    for (const auto& c : cases) {
        // The name becomes a std::string so that text is compared, not pointers.
        EXPECT_EQ(c.actual, std::make_pair(c.value, std::string(c.name)));
    }
}

TEST(Enumerations, EnvironmentNamesAndPreferenceKeys) {
    EXPECT_EQ(BuildEnvironmentInfo::CurrentName(), "production");
    // The environment name is appended as it is; the underscore belongs to the caller's prefix.
    EXPECT_EQ(BuildEnvironmentInfo::PreferenceKey("MasterVolume_"), "MasterVolume_production");
    EXPECT_EQ(BuildEnvironmentInfo::NameOf(BuildEnvironment::Development), "development");
}

}  // namespace
}  // namespace game

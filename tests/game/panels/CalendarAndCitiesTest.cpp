// The calendar grid and its two modes, the day events with the unlock backfill, and the city cards with
// an idempotent unlock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "PanelsFixture.h"
#include "engine/ui/PointerEventData.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/CalendarDateCard.h"
#include "game/panels/CalendarPanel.h"
#include "game/preparation/items/TableSprites.h"

namespace game {
namespace {

// Builds one season with events on days 3, 5 and 6 and a calendar popup around it. The tests read
// the popup through Grid, which turns its cells into a 15-letter string.
class CalendarAndCitiesTest : public testing::PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        for (ShopItemID id : {ShopItemID::Cardamom, ShopItemID::Cinnamon}) {
            ShopItemScriptableObject& item = items.emplace_back();
            item.id = id;
            item.key = id == ShopItemID::Cardamom ? "cardamom" : "cinnamon";
        }
        season.location = Location::Erbil;
        // The three events differ on purpose: day 3 has an item and an icon, day 5 an icon but no
        // item, and day 6 an item whose type is left out of the icon table below, so its cell
        // stays blank.
        AddEvent(3, GameEventType::Cardamom, &items[0]);
        AddEvent(5, GameEventType::Cash, nullptr);
        AddEvent(6, GameEventType::Cinnamon, &items[1]);
        // The database holds a pointer to the season, so a test that changes season.location
        // changes what the calendar finds without registering anything again.
        database.configurations = {&season};
        database.icons = {{GameEventType::Cardamom, "calendar/cardamom"},
                          {GameEventType::Cash, "calendar/cash"}};
        calendar->calendarDatabase = &database;

        engine::Object* layer = engine::Object::Create("Calendar", canvas);
        popup = layer->AddComponent<CalendarPanel>();
        popup->panelCanvasGroup = layer->AddComponent<engine::CanvasGroup>();
        popup->popupRectTransform = &engine::Object::Create("Popup", layer)->transform();
        popup->dateContentRectTransform = &engine::Object::Create("Dates", layer)->transform();
        engine::Object* button = engine::Object::Create("CalendarButton", canvas);
        popup->buttonRectTransform = &button->transform();
        popup->buttonCanvasGroup = button->AddComponent<engine::CanvasGroup>();
        popup->datePrefab = {"Date", [](engine::Object& root) {
                                 auto* card = root.AddComponent<CalendarDateCard>();
                                 // Each image starts inactive, so an active icon seen by Grid was
                                 // switched on by the panel and not by this setup.
                                 auto image = [&root](const char* name) {
                                     engine::Object* o = engine::Object::Create(name, &root);
                                     o->SetActive(false);
                                     return o->AddComponent<engine::Image>();
                                 };
                                 card->markerImage1 = image("Marker1");
                                 card->markerImage2 = image("Marker2");
                                 card->iconImage = image("Icon");
                             }};
        calendar->calendarPanel = popup;
        // Makes a sprite the first time an id is asked for. Map nodes do not move when others are
        // added, so pointers handed out earlier stay valid, and the stored id is what lets Grid
        // tell a tick from an event icon.
        TableSprites::SetLookup([this](std::string_view id) {
            engine::Sprite& sprite = sprites[std::string(id)];
            sprite.id = id;
            return &sprite;
        });
    }
    void TearDown() override {
        // The lookup captures this fixture and must be removed before the fixture and its sprites
        // are gone.
        TableSprites::SetLookup(nullptr);
        PanelsFixture::TearDown();
    }

    // A null item leaves unlockedItems empty, which is how an event that unlocks nothing is made.
    void AddEvent(int day, GameEventType type, const ShopItemScriptableObject* item) {
        CalendarDayEvent& event = season.events.emplace_back();
        event.day = day;
        event.eventType = type;
        if (item != nullptr) event.unlockedItems = {item};
    }
    bool Owns(ShopItemID id) {
        const auto& owned = Data().unlockedShopItems;
        return std::find(owned.begin(), owned.end(), id) != owned.end();
    }
    // What each of the 15 cells shows: '.' nothing, 'v' a tick, 'e' an event icon, upper case when circled.
    std::string Grid() {
        std::string shown;
        engine::Object& dates = popup->dateContentRectTransform->gameObject();
        // 17 children are two leading cells and the 15 dates, so child 2 is Date_1 and child 16 is
        // Date_15.
        EXPECT_EQ(dates.childCount(), 17);
        EXPECT_EQ(dates.GetChild(0)->name(), "EmptyDate");
        for (int i = 2; i < dates.childCount(); ++i) {
            auto* card = dates.GetChild(i)->GetComponent<CalendarDateCard>();
            EXPECT_EQ(dates.GetChild(i)->name(), "Date_" + std::to_string(i - 1));
            char c = '.';
            if (card->iconImage->gameObject().activeSelf()) {
                c = card->iconImage->sprite() != nullptr && card->iconImage->sprite()->id == "ui/checkmark"
                        ? 'v'
                        : 'e';
            }
            // A dot has no upper case, so a circled cell without an icon is written as 'O'; a
            // circled event turns from 'e' into 'E'.
            if (card == popup->currentDayCard()) c = c == '.' ? 'O' : static_cast<char>(std::toupper(c));
            shown += c;
        }
        return shown;
    }

    // A deque keeps its elements in place as it grows at the end, so the events' pointers to
    // items[0] and items[1] stay valid; a vector could move them.
    std::deque<ShopItemScriptableObject> items;
    CalendarConfigurationScriptableObject season;
    CalendarDatabaseScriptableObject database;
    CalendarPanel* popup = nullptr;
    std::map<std::string, engine::Sprite> sprites;
};

// The saved day is normally the last one finished: day 3 gives three ticks, a circle on day 4 and
// a clock that moves to 4. Day 1 at 7 o'clock is not yet played, so it is circled and started
// itself. After day 15 no day is left to circle, the sequence is shorter (2.11 s against 2.89 s)
// and the clock stays at 15.
TEST_F(CalendarAndCitiesTest, AutomaticOpenCirclesTheDayToPlayThenStartsItWithItsEvent) {
    struct Case {
        const char* name;
        Location city;
        int day;
        int hour;  // of the saved clock
        std::string grid;
        float length;
        int dayAfter;
    } cases[] = {
        {"after day 3", Location::Erbil, 3, 20, "vvvOe..........", 2.89f, 4},
        {"new city day 1", Location::Baghdad, 1, 7, "O.e.e..........", 2.89f, 1},
        {"after a failed day 5", Location::Erbil, 4, 7, "vvvvE..........", 2.89f, 5},
        {"after day 15", Location::Erbil, 15, 20, "vvvvvvvvvvvvvvv", 2.11f, 15},
    };
    headless.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().unlockedLocations = {Location::Erbil, Location::Baghdad};
        PlaceCity(c.city, c.day, c.hour, 0);
        // The only season is lent to Baghdad for this case, as the calendar looks its
        // configuration up by city; the end of the loop gives it back to Erbil.
        if (c.city == Location::Baghdad) season.location = Location::Baghdad;
        popup->OpenPanel();
        popup->OpenPanel();          // a second open while it runs is ignored
        popup->OpenPanelManually();  // and so is a manual one
        EXPECT_EQ(Grid(), c.grid);
        EXPECT_NEAR(popup->autoSequence().Duration(), c.length, 1e-4f);
        // One long frame just past the sequence's end plays it to its finish, and only then is the
        // clock expected on the new day. The ten frames that follow let the day become active.
        headless.Step(1, c.length + 0.01f);
        EXPECT_EQ(Clock().day, c.dayAfter);
        headless.Step(10);
        EXPECT_TRUE(game->IsDayActive());
        const bool cardamomDay = c.dayAfter == 3;
        EXPECT_EQ(game->Recent().recentlyUnlockedShopItemScriptableObjects.size(), cardamomDay ? 1u : 0u);
        // Ends the day and empties the list of recent unlocks, so the next case starts without a
        // running day or leftovers from this one.
        game->EndDay();
        headless.Step(3);
        game->ClearRecentlyMarkedUnlockedItems();
        season.location = Location::Erbil;
    }
}

TEST_F(CalendarAndCitiesTest, ManualOpenPausesUntilClosed) {
    PlaceCity(Location::Erbil, 6, 9, 0);
    RunDay();
    popup->OpenPanelManually();
    EXPECT_EQ(Grid(), "vvvvvO.........");  // day 6 has no icon
    // A manual open shows the circle fully drawn at once, with no step in between.
    EXPECT_FLOAT_EQ(popup->currentDayCard()->markerImage1->fillAmount(), 1.0f);
    // Opening does not pause at once: the game still plays here and has stopped after the 0.19 s
    // step. Closing has no such delay.
    EXPECT_TRUE(game->isPlaying());
    headless.Step(1, 0.19f);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(calendar->IsCalendarOpenManually());
    popup->OpenPanel();  // the new-day path cannot start a day under the open calendar
    EXPECT_FALSE(popup->autoSequence().IsActive());
    popup->ClosePanelManually();
    EXPECT_TRUE(game->isPlaying());  // at once
    EXPECT_FALSE(calendar->IsCalendarOpenManually());
}

// The season belongs to Erbil, so seeing its events on days 3 and 5 proves that the calendar fell
// back to the first bound city.
TEST_F(CalendarAndCitiesTest, ASavedCityTheSceneDoesNotKnowShowsTheFirstCitysSeason) {
    headless.Step();
    Data().location = Location::China;  // the fixture binds Erbil and Baghdad only
    popup->OpenPanelManually();
    EXPECT_EQ(Grid(), "O.e.e..........");
    // The popup gets time to open and to close fully before it is opened again, as an open during
    // a running one could be ignored.
    headless.Step(20);
    popup->ClosePanelManually();
    headless.Step(20);
    popup->OpenPanelManually();
    const auto warnings = headless.log().Texts(engine::LogLevel::Warning);
    // Two opens met the unknown city, yet one warning is expected: it is given once and not per
    // open.
    EXPECT_EQ(std::count_if(
                  warnings.begin(), warnings.end(),
                  [](const std::string& w) { return w.find("No scene binding for the city China") == 0; }),
              1);
}

TEST_F(CalendarAndCitiesTest, DayEventsUnlockAndListWhileTheBackfillOnlyUnlocks) {
    headless.Step();
    calendar->ProcessDayEvent(5);  // double cash: nothing
    EXPECT_TRUE(game->Recent().recentlyUnlockedShopItemScriptableObjects.empty());
    // The event of the day does two things: it adds the item to the owned ones and lists it as
    // recently unlocked. The backfill below must do only the first.
    calendar->ProcessDayEvent(3);
    EXPECT_TRUE(Owns(ShopItemID::Cardamom));
    EXPECT_EQ(game->Recent().recentlyUnlockedShopItemScriptableObjects.size(), 1u);

    game->ClearRecentlyMarkedUnlockedItems();
    // Emptying the owned items makes Cardamom missing again, so the backfill has something to
    // restore.
    Data().unlockedShopItems.clear();
    PlaceCity(Location::Erbil, 5);  // a save that skipped days 3 and 4
    game->BackfillUnlocksForAllLocations();
    EXPECT_TRUE(Owns(ShopItemID::Cardamom));
    EXPECT_FALSE(Owns(ShopItemID::Cinnamon));  // day 6 has not come
    EXPECT_TRUE(game->Recent().recentlyUnlockedShopItemScriptableObjects.empty());
    EXPECT_TRUE(headless.log().Contains(
        engine::LogLevel::Info,
        "[CalendarManager.BackfillUnlocksForLocation] Erbil (day 5): backfilled 1 new item(s)"));
    // A second run finds the item already owned and counts 0, so the backfill can be repeated
    // without adding duplicates.
    game->BackfillUnlocksForAllLocations();
    EXPECT_TRUE(headless.log().Contains(
        engine::LogLevel::Info,
        "[CalendarManager.BackfillUnlocksForLocation] Erbil (day 5): backfilled 0 new item(s)"));
    // A city without a configuration is skipped with a warning; it does not stop the caller.
    calendar->BackfillUnlocksForLocation(Location::China, 3);
    EXPECT_TRUE(headless.log().Contains(
        engine::LogLevel::Warning,
        "[CalendarManager.BackfillUnlocksForLocation] no configuration for China; skipping"));
}

TEST_F(CalendarAndCitiesTest, CardsShowTheirStatesAndAnUnlockHappensOnce) {
    headless.Step();
    Data().unlockedLocations = {Location::Erbil, Location::Baghdad};
    locations->OpenLocationPanel();
    // Lets the cards settle before their scales are read: 1 for the selected card and 0.85 for an
    // unselected one.
    headless.Step(20);
    // In card order: Erbil is the current city, Baghdad is unlocked but not current, and the other
    // three are not in the unlocked list.
    const LocationCardState expected[] = {LocationCardState::Selected, LocationCardState::Unselected,
                                          LocationCardState::Locked, LocationCardState::Locked,
                                          LocationCardState::Locked};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(locations->_instantiatedCards[i]->state, expected[i]) << i;
    EXPECT_FLOAT_EQ(Card(Location::Erbil)->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Card(Location::Baghdad)->transform().localScale().x, 0.85f);
    EXPECT_FLOAT_EQ(Card(Location::Jordan)->lockIcon->alpha(), 1.0f);

    // The looks: a locked picture has its own copy of the locked look, the selected one none at all.
    EXPECT_EQ(Card(Location::Erbil)->locationBackground->sharedMaterial(), nullptr);
    // Asserted, not just expected, because the next check would also pass for a null material and
    // so prove nothing about a copy.
    ASSERT_NE(Card(Location::Jordan)->locationBackground->sharedMaterial(), nullptr);
    // Were the shared lockedMaterial used directly, a change made for one card would show on the
    // others too.
    EXPECT_NE(Card(Location::Jordan)->locationBackground->sharedMaterial(), locations->lockedMaterial);

    // Hovering doubles the lock strips' scroll.
    engine::PointerEventData pointer;
    Card(Location::Jordan)->OnPointerEnter(pointer);
    EXPECT_FLOAT_EQ(Card(Location::Jordan)->lockStripScroll().TimeScale(), 2.0f);
    Card(Location::Jordan)->OnPointerExit(pointer);
    EXPECT_FLOAT_EQ(Card(Location::Jordan)->lockStripScroll().TimeScale(), 1.0f);

    // A tap on a locked card does nothing; on the unselected one it switches at once and closes 0.2 s later.
    ui->OpenScreen(ScreenID::LocationSelection, true);
    headless.Step(30);
    Card(Location::Jordan)->OnPointerClick(pointer);
    EXPECT_EQ(Data().location, Location::Erbil);
    Card(Location::Baghdad)->OnPointerClick(pointer);
    EXPECT_EQ(Data().location, Location::Baghdad);
    EXPECT_EQ(Card(Location::Erbil)->state, LocationCardState::Unselected);
    // The city has changed but the screen has not: the data switches with the tap and the screen
    // follows later. The 0.21 s frame passes the delay and the 30 frames after it let the screen
    // change finish.
    EXPECT_EQ(ui->currentScreenId, ScreenID::LocationSelection);
    headless.Step(1, 0.21f);
    headless.Step(30);
    EXPECT_EQ(ui->currentScreenId, ScreenID::NewDay);

    // Starts as a city that is not the answer, so the check shows that the call wrote to it. China
    // is the last city, so the second call returns false and next still holds China.
    Location next = Location::Erbil;
    EXPECT_TRUE(locations->TryGetNextLocation(Location::Riyadh, next));
    EXPECT_EQ(next, Location::China);
    EXPECT_FALSE(locations->TryGetNextLocation(Location::China, next));
    EXPECT_EQ(next, Location::China);

    locations->UnlockAndMoveToLocation(Location::Jordan);
    locations->UnlockAndMoveToLocation(Location::Jordan);  // already unlocked: nothing
    // Counting the entries, not just finding one, is what would reveal a duplicate from the second
    // unlock.
    EXPECT_EQ(std::count(Data().unlockedLocations.begin(), Data().unlockedLocations.end(), Location::Jordan),
              1);
    EXPECT_EQ(Data().location, Location::Jordan);
    // Baghdad has been in the unlocked list since the start of this test, so the call must leave
    // the current city at Jordan.
    locations->UnlockAndMoveToLocation(Location::Baghdad);
    EXPECT_EQ(Data().location, Location::Jordan);  // an unlocked city is not moved to by an unlock

    // A saved city the scene has no binding for shows the first bound city.
    Data().location = Location::China;
    // The city is changed behind the panel's back, so the cards have to take their states anew
    // from the data on this open.
    locations->OpenLocationPanel();
    EXPECT_EQ(Card(Location::Erbil)->state, LocationCardState::Selected);
    const auto warnings = headless.log().Texts(engine::LogLevel::Warning);
    EXPECT_EQ(std::count_if(
                  warnings.begin(), warnings.end(),
                  [](const std::string& w) { return w.find("No scene binding for the city China") == 0; }),
              1);
}

}  // namespace
}  // namespace game

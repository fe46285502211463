/*
 * Puts a small, hand-made set of cities, texts, stars and cards into the scene so that the results
 * panel and the city-selection panel can be driven without their real layout. SetUp runs the day
 * fixture first, then fills the city database, which serves both the game's settings and the card
 * building, so the two agree on the cities and their order. The end-of-day panel is the shared
 * instance with new parts hooked in, while the city panel is created here. Tests then act through
 * the two panel pointers and look up a card by its city.
 */
#pragma once
// The day fixture with the panels' own pieces: a five-city location database in story order, the
// end-of-day panel's texts, stars and button label, and the city-selection panel with one bare card per
// city.
#include <deque>
#include <memory>

#include "engine/core/RectTransform.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/day/DayFixture.h"
#include "game/foundation/catalogue/LocationDatabaseScriptableObject.h"
#include "game/foundation/catalogue/LocationScriptableObject.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/panels/LocationCard.h"
#include "game/panels/LocationPanel.h"

namespace game::testing {

// Both panel pointers are null until SetUp has run, so a derived fixture with its own SetUp has to
// call this one before touching them.
class PanelsFixture : public DayFixture {
public:
    void SetUp() override {
        DayFixture::SetUp();
        for (Location city :
             {Location::Erbil, Location::Baghdad, Location::Jordan, Location::Riyadh, Location::China}) {
            // A deque leaves references to its elements valid as it grows at the end. With a
            // vector, the pointers stored in the database would dangle after the first
            // reallocation.
            LocationScriptableObject& record = cityRecords.emplace_back();
            record.location = city;
            cities.locations.push_back(&record);
        }
        game->Settings().SetDatabases({.shopDatabase = &shop, .locationDatabase = &cities});
        panel = EndOfDayPanel::Instance();
        game->SetEndOfDayPanel(panel);
        // The loop runs over the addresses of the panel's fields, so each assignment lands in the
        // panel itself and not in a copy of the pointer.
        for (engine::Text** text :
             {&panel->salesText, &panel->tipsText, &panel->suppliesCostText, &panel->netIncome}) {
            *text = engine::Object::Create("Total", canvas)->AddComponent<engine::Text>();
        }
        engine::Object* label = engine::Object::Create("ButtonText", canvas);
        label->AddComponent<engine::Text>();
        panel->prepareForNextDayButtonText = label->AddComponent<engine::LocalizedText>();
        // The panel comes from the scene and may already hold stars, so both lists are emptied
        // first. They are then filled in step: index i has to mean the same star in each, as the
        // tests read them side by side.
        panel->starRectTransforms.clear();
        panel->starCanvasGroups.clear();
        for (int i = 0; i < 3; ++i) {
            engine::Object* star = engine::Object::Create("Star", canvas);
            panel->starRectTransforms.push_back(&star->transform());
            panel->starCanvasGroups.push_back(star->AddComponent<engine::CanvasGroup>());
        }

        engine::Object* screen = engine::Object::Create("LocationSelection", canvas);
        locations = screen->AddComponent<LocationPanel>();
        locations->cardsContainer = engine::Object::Create("Cards", screen);
        locations->lockedMaterial = std::make_shared<engine::Material>("Locked");
        locations->unselectedMaterial = std::make_shared<engine::Material>("Unselected");
        // The factory only assembles a card and leaves its cardLocation alone; Card() depends on
        // that field being filled in while the cards are built.
        locations->BuildCards(cities, [](engine::Object& container) {
            engine::Object* card = engine::Object::Create("Card", &container);
            auto* city = card->AddComponent<LocationCard>();
            city->cardOutlineImage = card->AddComponent<engine::Image>();
            city->locationBackground = engine::Object::Create("Picture", card)->AddComponent<engine::Image>();
            city->lockIcon = engine::Object::Create("Padlock", card)->AddComponent<engine::CanvasGroup>();
            for (int i = 0; i < 2; ++i) {
                engine::Object* strip = engine::Object::Create("Strip", card);
                city->lockStrips[i] = strip->AddComponent<engine::RawImage>();
                city->lockStripGroups[i] = strip->AddComponent<engine::CanvasGroup>();
            }
            engine::Object* count = engine::Object::Create("DayCount", card);
            count->AddComponent<engine::Text>();
            city->locationDayCountText = count->AddComponent<engine::LocalizedText>();
            city->locationDayCountGroup = count->AddComponent<engine::CanvasGroup>();
            return city;
        });
    }

    // Gives null when no card stands for the city.
    LocationCard* Card(Location city) {
        for (LocationCard* card : locations->_instantiatedCards) {
            if (card->cardLocation == city) return card;
        }
        return nullptr;
    }

    std::deque<LocationScriptableObject> cityRecords;
    // Holds plain pointers into cityRecords. Being declared after it, the database is destroyed
    // first and never outlives its records.
    LocationDatabaseScriptableObject cities;
    EndOfDayPanel* panel = nullptr;
    LocationPanel* locations = nullptr;
};

}  // namespace game::testing

#pragma once

#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/customers/OrderQueueManager.h"
#include "game/day/DayFixture.h"
#include "game/foundation/catalogue/DialogueDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"
#include "game/preparation/judging/JudgingFixture.h"
#include "game/scene/CounterBuilder.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"

namespace game::testing {

// The day's managers with the real counter: the customer manager on the scene's three slots and card
// templates, the order planner planning tea (hot water and black tea leaves, priced 10, served in a
// Zimbrel) from the judging fixture's drinks, and a preset catalogue of four general looks (one of each
// patience), two of Erbil's, a rival and a special China customer. Sprites are the stand-ins that keep
// their ids, so a view is checked by the id it shows.
class CounterFixture : public DayFixture {
public:
    void SetUp() override {
        DayFixture::SetUp();
        judging.recipes[0].cityWeights = {{Location::Erbil, 1}, {Location::China, 1}};
        judging.recipes[0].orderTypeUISprite = "recipes/tea";
        for (IngredientScriptableObject& ingredient : judging.ingredients) {
            ingredient.cost = 0.625f;  // tea's two ingredients: a price of 10
            ingredient.ingredientCardSprite = "card_" + engine::Fmt::Enum(ingredient.ingredient);
        }
        Preset("adult", Location::Global, CustomerType::LocalAdult, Sex::Male);
        Preset("elder", Location::Global, CustomerType::Elder, Sex::Male);
        Preset("tourist", Location::Global, CustomerType::Tourist, Sex::Female);
        Preset("vip", Location::Global, CustomerType::Vip, Sex::Female);
        Preset("erbil_a", Location::Erbil, CustomerType::LocalAdult, Sex::Female);
        Preset("erbil_b", Location::Erbil, CustomerType::LocalTeen, Sex::Male);
        for (auto& preset : presets) database.characterPresets.push_back(&preset);
        database.rivalPreset = &Preset("rival", Location::Global, CustomerType::LocalAdult, Sex::Male);
        presets.back().characterVariations[0].location = Location::Erbil;
        sprites.emptySprite = "ui/empty";
        sprites.checkmarkSprite = "ui/checkmark";
        sprites.crossSprite = "ui/cross";
        sprites.crossZimbrelSprite = "ui/cross_zimbrel";
        sprites.overheatSprite = "ui/overheat";
        sprites.coldSprite = "ui/cold";
        sprites.unheatedSprite = "ui/unheated";
        sprites.littleLiquidSprite = "ui/little_liquid";
        sprites.happyEmote = "ui/happy_emote";
        sprites.angryEmote = "ui/angry_emote";
        StartupSettings::Databases databases = game->Settings().databases();
        databases.drinkDatabase = &judging.drinks;
        databases.spriteDatabase = &sprites;
        databases.customerDatabase = &database;
        databases.dialogueDatabase = &dialogues;
        game->Settings().SetDatabases(databases);

        // The day fixture's scene has the real planner and counter; the day talks to its fakes until here.
        planner = OrderQueueManager::Instance();
        planner->orderableRecipes = [this] { return orderable; };
        planner->logPlannedQueueOnBuild = false;
        manager = CustomerManager::Instance();
        engine::Object* screen = engine::Object::Create("CustomerScreen", canvas);
        engine::Object* counterPicture = engine::Object::Create("Counter", screen);
        SceneBuilder builder(sceneSprites, ZV_ASSET_DIR);
        CounterBuilder::Wire(CounterBuilder::Build(builder, *screen, *counterPicture), *manager);
        game->SetCustomerFlow(manager);
        game->SetOrderPlanner(planner);
    }

    CustomerPresetScriptableObject& Preset(const std::string& key, Location city, CustomerType type,
                                           Sex sex) {
        CustomerPresetScriptableObject& preset = presets.emplace_back();
        preset.key = key;
        preset.location = city;
        preset.customerType = type;
        preset.sex = sex;
        preset.characterVariations.push_back(
            {Location::Global, key + "_angry", key + "_happy", key + "_normal", key + "_sad"});
        return preset;
    }
    CustomerAppearance LookOf(const std::string& key) const {
        for (const auto& preset : presets) {
            if (preset.key == key) {
                const CharacterVariation& v = preset.characterVariations[0];
                return {&preset, v.angry, v.happy, v.normal, v.sad};
            }
        }
        return {};
    }
    static std::string Shown(const engine::Image* image) {
        return image != nullptr && image->sprite() != nullptr ? image->sprite()->id : "";
    }
    CustomerController& First() { return *manager->customerDataQueue.front(); }
    // Frames of the stepped clock for that many seconds.
    void Seconds(float seconds) { headless.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Runs the day start and lets the first customer arrive (0.5 s).
    void StartDayWithFirstCustomer() {
        RunDay();
        Seconds(0.6f);
    }
    // A cup log of tea: hot water and leaves, heated and poured to the given readings (zones 0.7..0.8).
    static PreparationSteps Tea(float heat = 0.75f, float fill = 0.75f, bool spoiled = false) {
        PreparationSteps cup = JudgingFixture::CupWith({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
        if (spoiled) cup.Log(Step::AddIngredient, Ingredient::Coffee, Container::Kettle, Container::Zimbrel);
        cup.Log(Step::Heat, heat, 0.05f, 0.7f, 0.8f, Container::Kettle, Container::Zimbrel);
        cup.Log(Step::Pour, fill, 0.05f, 0.7f, 0.8f, Container::Kettle, Container::Zimbrel);
        return cup;
    }

    SceneSprites sceneSprites{std::filesystem::path(ZV_ASSET_DIR) / "sprites"};
    JudgingFixture judging;
    std::vector<const DrinkRecipeScriptableObject*> orderable{judging.tea};
    std::deque<CustomerPresetScriptableObject> presets;
    CustomerDatabaseScriptableObject database;
    DialogueDatabaseScriptableObject dialogues;
    SpriteDatabaseScriptableObject sprites;
    OrderQueueManager* planner = nullptr;
    CustomerManager* manager = nullptr;
};

}  // namespace game::testing

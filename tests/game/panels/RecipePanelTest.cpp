// The recipe book: opening always shows the first drink the player can make, the pages wrap both ways,
// the rows list the required ingredients by their ingredient value with their label hidden and then the
// optional ones labelled "Optional", and with nothing to make the book shows its empty state while its
// page buttons do nothing (paging would have divided by the empty list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/TestDrinks.h"
#include "game/panels/RecipePanel.h"
#include "game/scene/StoryPanelsBuilder.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

// Builds the panel by hand in a headless world. A test fills `orderable`, drives the panel through
// its public calls and reads the outcome with Rows() and Page().
class RecipePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless.BuildScene([this](engine::Scene&) {
            engine::Object* root = engine::Object::Create("RecipeBook");
            root->AddComponent<engine::CanvasGroup>();
            panel = root->AddComponent<RecipePanel>();
            panel->nameText = engine::Object::Create("Name", root)->AddComponent<engine::LocalizedText>();
            panel->descriptionText =
                engine::Object::Create("About", root)->AddComponent<engine::LocalizedText>();
            panel->recipeImage = engine::Object::Create("Picture", root)->AddComponent<engine::Image>();
            panel->emptyState = engine::Object::Create("Empty", root);
            panel->ingredientUIParent = engine::Object::Create("Rows", root);
            panel->ingredientUIPrefab = &StoryPanelsBuilder::IngredientRowPrefab();
            // The panel asks through this callback, which returns the list as it stands at that
            // moment. A test can therefore change `orderable` while the book is open, without
            // telling the panel.
            panel->orderableRecipes = [this] { return orderable; };
        });
        // Each name is built from the drink's enum number, so value 3 would give "Recipes/3". The
        // paging tests tell pages apart by these names, so they have to differ.
        for (auto& recipe : drinks.recipes) {
            recipe.recipeName = "Recipes/" + std::to_string(static_cast<int>(recipe.drink));
        }
        headless.Step();
    }
    // Each row shown: its name, then its label when the label shows.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        engine::Object* rows = panel->ingredientUIParent;
        for (int i = 0; i < rows->childCount(); ++i) {
            engine::Object* row = rows->GetChild(i);
            // After a page change the old rows can still be children of the parent, though
            // switched off. Counting them would mix two pages.
            if (!row->activeSelf()) continue;  // on its way out
            // Child 1 is the name and child 2 the label. These positions follow the row prefab, so
            // reordering its children means changing them here.
            std::string line = row->GetChild(1)->GetComponent<engine::Text>()->text();
            engine::Object* label = row->GetChild(2);
            // The argument true makes the search cover inactive objects; a required ingredient's
            // label is hidden, yet its text is still wanted.
            const std::string labelText = label->GetComponentInChildren<engine::Text>(true)->text();
            // A shown label gives "Sugar [Optional]" and a hidden one "Black Tea (1 Scoop,
            // hidden)", so one string checks both the text and whether the player sees it.
            line += label->activeSelf() ? " [" + labelText + "]" : " (" + labelText + ", hidden)";
            out.push_back(line);
        }
        return out;
    }
    // Reads the localization term and not the displayed text, so the result doesn't depend on a
    // language or a translation.
    std::string Page() { return panel->nameText->term(); }

    engine::HeadlessWorld headless;
    testing::TestDrinks drinks;
    // Starts empty in every test. The pointers are not owned and refer to recipes kept by
    // `drinks`.
    std::vector<const DrinkRecipeScriptableObject*> orderable;
    RecipePanel* panel = nullptr;
};

TEST_F(RecipePanelTest, RowsListRequiredByIngredientValueThenOptionalLabelled) {
    orderable = {drinks.blackTea, drinks.lemonBasrai};
    panel->Open();
    // No frame runs between opening and reading, so the rows have to be in place as soon as Open
    // returns.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Hot Water (1 Scoop, hidden)", "Black Tea (1 Scoop, hidden)",
                                                "Cardamom [Optional]", "Sugar [Optional]",
                                                "Cinnamon [Optional]", "Mint [Optional]"}));
    panel->NextRecipe();
    // The frame lets the first page's rows really leave. The child count below includes inactive
    // rows, so 3 is exactly two required and one optional.
    headless.Step();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Hot Water (1 Scoop, hidden)", "Lemon (1 Scoop, hidden)",
                                                "Sugar [Optional]"}));
    EXPECT_EQ(panel->ingredientUIParent->childCount(), 3) << "the last page's rows are gone";
}

TEST_F(RecipePanelTest, PagesWrapBothWaysAndOpeningStartsAtTheFirst) {
    const std::string black = drinks.blackTea->recipeName, green = drinks.greenTea->recipeName,
                      coffee = drinks.coffeeRecipe->recipeName;
    // In "nnnpp" the index goes from 0 to 1, 2, 0, 2, 1, which crosses the end once in each
    // direction. In "non" the reopening returns to 0, so the second press gives the green tea
    // again. A list of one wraps onto itself.
    struct Case {
        std::vector<const DrinkRecipeScriptableObject*> recipes;
        const char* press;  // 'n' next, 'p' previous, 'o' close and open again
        std::vector<std::string> pages;
    } cases[] = {
        {{drinks.blackTea, drinks.greenTea, drinks.coffeeRecipe},
         "nnnpp",
         {green, coffee, black, coffee, green}},
        {{drinks.blackTea, drinks.greenTea, drinks.coffeeRecipe}, "non", {green, black, green}},
        {{drinks.greenTea}, "np", {green, green}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        orderable = c.recipes;
        panel->Open();
        EXPECT_EQ(Page(), c.recipes.front()->recipeName);
        std::vector<std::string> pages;
        for (const char* p = c.press; *p != 0; ++p) {
            if (*p == 'n') panel->NextRecipe();
            if (*p == 'p') panel->PreviousRecipe();
            if (*p == 'o') {
                panel->Close();
                panel->Open();
            }
            // The page is noted after every key, so a wrong turn in the middle shows up even if
            // the last page is right.
            pages.push_back(Page());
        }
        EXPECT_EQ(pages, c.pages);
        // Leaves the book closed, so the next case's Open is a real opening with its own list.
        panel->Close();
    }
}

TEST_F(RecipePanelTest, NothingToMakeShowsTheEmptyStateAndThePageButtonsDoNothing) {
    // `orderable` is still empty here, so the opening and both page buttons run with no recipe to
    // point at.
    panel->Open();
    panel->NextRecipe();
    panel->PreviousRecipe();
    EXPECT_TRUE(panel->emptyState->activeSelf());
    EXPECT_FALSE(panel->recipeImage->gameObject().activeSelf());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(panel->recipeIndex, 0);
    // Something to make again: the book shows it.
    orderable = {drinks.greenTea};
    // The book was never closed. This press has to ask for the list again, and with a single drink
    // the step lands on that drink.
    panel->NextRecipe();
    EXPECT_FALSE(panel->emptyState->activeSelf());
    EXPECT_EQ(Page(), drinks.greenTea->recipeName);
}

TEST_F(RecipePanelTest, FadesInTakingTapsAndOutLettingThemThrough) {
    orderable = {drinks.greenTea};
    engine::CanvasGroup* group = panel->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0);
    panel->Open();
    // Checked before any frame has passed: taps are accepted from the start of the fade, while the
    // alpha takes time to rise.
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_TRUE(group->interactable()) << "its page buttons must take taps";
    headless.Step(25);
    EXPECT_EQ(group->alpha(), 1);
    panel->Close();
    // The reverse holds on closing: the fading book stops catching taps at once, so it can't block
    // what lies beneath it.
    EXPECT_FALSE(group->blocksRaycasts());
    headless.Step(25);
    EXPECT_EQ(group->alpha(), 0);
}

}  // namespace
}  // namespace game

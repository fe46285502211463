#pragma once

#include <string>
#include <vector>

#include "game/day/TutorialPage.h"
#include "game/foundation/types/TutorialID.h"

namespace game {

// One authored tutorial: its title term, its pages in order, its priority (higher shows first) and
// whether it is shown only while not completed.
struct TutorialStep {
    TutorialID id = TutorialID::None;
    std::string title;
    std::vector<TutorialPage> pages;
    int priority = 0;
    bool oneShot = true;
};

}  // namespace game

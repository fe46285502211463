#pragma once
// Installs the panels the day opens (the story comic, the end-of-day results, the daily-login popup)
// and hands each to the game manager through the day's interface for it.
namespace engine {
class Object;
}

namespace game {

class ComicPanel;
class DailyLoginUI;
class EndOfDayPanel;
class GameManager;

class PanelsBuilder {
public:
    struct Objects {
        ComicPanel* comic = nullptr;
        EndOfDayPanel* endOfDay = nullptr;
        DailyLoginUI* dailyLogin = nullptr;
    };

    static Objects Build(engine::Object& managers, GameManager& game);
};

}  // namespace game

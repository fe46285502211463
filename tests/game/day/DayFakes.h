#pragma once
// Stand-ins of the day's collaborators that record what the day asked of them, registered in place of
// the scene's own through the day's interfaces.
#include <functional>
#include <vector>

#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/ICalendarPanel.h"
#include "game/day/IComicPanel.h"
#include "game/day/ICustomerFlow.h"
#include "game/day/IDailyLoginPopup.h"
#include "game/day/IEndOfDayPanel.h"
#include "game/day/IOrderPlanner.h"
#include "game/day/ITutorialQueue.h"
#include "game/panels/ComicPanel.h"

namespace game::testing {

// The counter: the first customer shows its order at once (the clock starts), as a real one would.
struct FakeCustomerFlow : ICustomerFlow {
    void GenerateFirstCustomer() override {
        ++firstCustomers;
        if (GameManager* game = GameManager::Instance()) game->SetTimeProgressing(true);
    }
    void StopGeneratingCustomers() override { ++stops; }
    void StartCrowdLeaveSequence() override { ++crowdLeaves; }
    void ClearCrowdOccupants() override { ++crowdClears; }
    bool HasCustomersAtCounter() const override { return customerAtCounter; }

    int firstCustomers = 0, stops = 0, crowdLeaves = 0, crowdClears = 0;
    bool customerAtCounter = false;
};

struct FakeOrderPlanner : IOrderPlanner {
    void BuildQueueForDay() override { ++builds; }
    void ClearQueue() override { ++clears; }
    int builds = 0, clears = 0;
};

struct FakeTutorialQueue : ITutorialQueue {
    void Enqueue(TutorialID id) override { queued.push_back(id); }
    bool IsTutorialOpen() const override { return open; }
    std::vector<TutorialID> queued;
    bool open = false;
};

// The comic reads the seen pages from the save, as the panel does; an opened page finishes at once.
struct FakeComicPanel : IComicPanel {
    bool IsComicPageSeen(ComicPage page) const override { return ComicPanel::IsComicSeen(page); }
    void OpenComicPanel(ComicPage page, std::function<void()> onFinished) override {
        opened.push_back(page);
        if (onFinished) onFinished();
    }
    bool IsOpen() const override { return open; }
    std::vector<ComicPage> opened;
    bool open = false;
};

struct FakeEndOfDayPanel : IEndOfDayPanel {
    void Open() override { ++opens; }
    int opens = 0;
};

struct FakeDailyLoginPopup : IDailyLoginPopup {
    void OpenDailyLogin() override { ++opens; }
    int opens = 0;
};

// The calendar popup: counts automatic opens, and is open by hand while `manual` says so.
struct FakeCalendarPanel : ICalendarPanel {
    void OpenPanel() override { ++opens; }
    void OpenPanelOrRedirect() override { ++opens; }
    bool IsOpenManually() const override { return manual; }
    int opens = 0;
    bool manual = false;
};

// All of them, registered with the game manager at once.
struct DayFakes {
    void Register(GameManager& game) {
        game.SetCustomerFlow(&customers);
        game.SetOrderPlanner(&orders);
        game.SetTutorialQueue(&tutorials);
        game.SetComicPanel(&comic);
        game.SetEndOfDayPanel(&endOfDay);
        game.SetDailyLoginPopup(&dailyLogin);
        if (CalendarManager* c = CalendarManager::Instance()) c->calendarPanel = &calendar;
    }

    FakeCustomerFlow customers;
    FakeOrderPlanner orders;
    FakeTutorialQueue tutorials;
    FakeComicPanel comic;
    FakeEndOfDayPanel endOfDay;
    FakeDailyLoginPopup dailyLogin;
    FakeCalendarPanel calendar;
};

}  // namespace game::testing

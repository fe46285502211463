/*
 * Applies each statistics change or query to the save record that is loaded at that moment. Data()
 * is the one path to the record and runs again on every call, so no pointer is kept here between
 * calls and a newly loaded record is picked up at once. The plain counters are members of the
 * record, while drinks and ingredients are counted in lists searched by key. Adding goes through
 * CountKey, which may append a pair; reading uses FindCounter, which leaves the list as it is.
 */
#include "game/foundation/save/Statistics.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

template <class K>
using KeyedCounts = std::vector<StatisticsKeyValuePair<K, CountedValue<uint64_t>>>;

// Linear search, since the lists are kept in order of first count and not sorted by key. The
// result points into the vector, so it is valid only until the list next grows or is replaced.
template <class K>
CountedValue<uint64_t>* FindCounter(KeyedCounts<K>& list, K key) {
    auto it = std::find_if(list.begin(), list.end(), [key](const auto& pair) { return pair.key == key; });
    return it == list.end() ? nullptr : &it->value;
}

// Keeps the rule of one pair per key by searching before it appends. The first call for a drink
// adds a pair with a default counter and counts 1 on it; the second call finds that pair and
// counts on it again.
template <class K>
void CountKey(KeyedCounts<K>& list, K key) {
    CountedValue<uint64_t>* counter = FindCounter(list, key);
    if (counter == nullptr) {
        list.emplace_back(key, CountedValue<uint64_t>{});
        // Taken only after the append, because emplace_back may move the whole list to new memory.
        counter = &list.back().value;
    }
    counter->Add(1);
}

}  // namespace

// The result points inside the record that the DataManager owns, so use it within the call and do
// not store it. With no record, the error is logged on each call and the caller must handle
// nullptr.
StatisticsData* Statistics::Data() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) {
        engine::Log::Error("[Statistics] no save record is loaded");
        return nullptr;
    }
    return &data->statisticsData;
}

void Statistics::SetCash(float amount) {
    if (StatisticsData* s = Data()) s->cash.Set(amount);
}
void Statistics::AddCash(float amount) {
    if (StatisticsData* s = Data()) s->cash.Add(amount);
}
void Statistics::AddCustomerServed(uint64_t amount) {
    if (StatisticsData* s = Data()) s->customerServed.Add(amount);
}
void Statistics::AddSweetsServed() {
    if (StatisticsData* s = Data()) s->sweetServed.Add(1);
}
void Statistics::AddTip(float amount) {
    if (StatisticsData* s = Data()) s->tip.Add(amount);
}
void Statistics::AddSales(float amount) {
    if (StatisticsData* s = Data()) s->sales.Add(amount);
}
void Statistics::AddCustomerSatisfaction(float amount) {
    if (StatisticsData* s = Data()) s->satisfaction.Add(amount);
}
void Statistics::AddPerfectPour() {
    if (StatisticsData* s = Data()) s->perfectPourCount.Add(1);
}
void Statistics::AddPerfectHeat() {
    if (StatisticsData* s = Data()) s->perfectHeatCount.Add(1);
}
void Statistics::AddPerfectFoam() {
    if (StatisticsData* s = Data()) s->perfectFoamCount.Add(1);
}
void Statistics::AddDrinkSold(Drink drink) {
    if (StatisticsData* s = Data()) CountKey(s->drinksSold, drink);
}
// Counts one use per call, whatever the quantity.
void Statistics::AddIngredientUsed(Ingredient ingredient) {
    if (StatisticsData* s = Data()) CountKey(s->ingredientsUsed, ingredient);
}

// This getter and the ones below hand out the address of a member of the record: changes made
// through it land in the save data, and it dangles once that record is destroyed.
CountedValue<uint64_t>* Statistics::GetCustomerServed() {
    StatisticsData* s = Data();
    return s ? &s->customerServed : nullptr;
}
CountedValue<uint64_t>* Statistics::GetSweetsServed() {
    StatisticsData* s = Data();
    return s ? &s->sweetServed : nullptr;
}
CountedValue<float>* Statistics::GetTip() {
    StatisticsData* s = Data();
    return s ? &s->tip : nullptr;
}
BoundedValue<float>* Statistics::GetCash() {
    StatisticsData* s = Data();
    return s ? &s->cash : nullptr;
}
CountedValue<float>* Statistics::GetSales() {
    StatisticsData* s = Data();
    return s ? &s->sales : nullptr;
}
CountedValue<uint64_t>* Statistics::GetPerfectPour() {
    StatisticsData* s = Data();
    return s ? &s->perfectPourCount : nullptr;
}
CountedValue<uint64_t>* Statistics::GetPerfectHeat() {
    StatisticsData* s = Data();
    return s ? &s->perfectHeatCount : nullptr;
}
CountedValue<uint64_t>* Statistics::GetPerfectFoam() {
    StatisticsData* s = Data();
    return s ? &s->perfectFoamCount : nullptr;
}

// Returns by value, so it yields a zero counter even with no record loaded, where the pointer
// getters give nullptr. Changing the copy does not affect the save.
CountedValue<uint64_t> Statistics::GetDrinkUsedCount(Drink drink) {
    StatisticsData* s = Data();
    CountedValue<uint64_t>* counter = s ? FindCounter(s->drinksSold, drink) : nullptr;
    return counter ? *counter : CountedValue<uint64_t>{};
}
CountedValue<uint64_t> Statistics::GetIngredientUsedCount(Ingredient ingredient) {
    StatisticsData* s = Data();
    CountedValue<uint64_t>* counter = s ? FindCounter(s->ingredientsUsed, ingredient) : nullptr;
    return counter ? *counter : CountedValue<uint64_t>{};
}

}  // namespace game

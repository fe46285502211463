/*
 * Passes the pointer's entering and leaving on to the table's washing door, and does nothing while
 * there is no table.
 */
#include "game/preparation/items/WasherCabinet.h"

#include "game/preparation/items/PreparationTable.h"

namespace game {

void WasherCabinet::OnPointerEnter(engine::PointerEventData&) {
    if (PreparationTable* table = PreparationTable::Instance()) table->FullyOpenWashingDoor();
}

void WasherCabinet::OnPointerExit(engine::PointerEventData&) {
    if (PreparationTable* table = PreparationTable::Instance()) table->FullyCloseWashingDoor();
}

}  // namespace game

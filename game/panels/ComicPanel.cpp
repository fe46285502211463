#include "game/panels/ComicPanel.h"

#include <algorithm>

#include "game/foundation/save/DataManager.h"

namespace game {

bool ComicPanel::IsComicSeen(ComicPage page) {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const auto& seen = data->comicData.seenComicPages;
    return std::find(seen.begin(), seen.end(), page) != seen.end();
}

void ComicPanel::OpenComicPanel(ComicPage page, std::function<void()> onFinished) {
    if (GameDataVersion5* data = DataManager::GameData(); data != nullptr && !IsComicSeen(page)) {
        data->comicData.seenComicPages.push_back(page);
    }
    if (onFinished) onFinished();
}

}  // namespace game

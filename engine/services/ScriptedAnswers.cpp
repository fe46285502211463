/*
 * Sends each answer to the main thread's queue, or keeps it in held_ until Release.
 */
#include "engine/services/ScriptedAnswers.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace engine {

void ScriptedAnswers::Answer(std::function<void()> answer) {
    if (deferred_) {
        held_.push_back(std::move(answer));
    } else {
        MainThread::Post(std::move(answer));
    }
}

void ScriptedAnswers::Release() {
    // The list is moved out first, so the loop walks a local copy that Answer cannot alter.
    std::vector<std::function<void()>> held = std::move(held_);
    held_.clear();
    for (auto& answer : held) MainThread::Post(std::move(answer));
}

}  // namespace engine

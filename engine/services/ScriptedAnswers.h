#pragma once

#include <functional>
#include <vector>

namespace engine {

// How the scripted service backends of tests answer: at once (on the main thread's next frame, as a real
// service would) or held until the test releases them, so a test can destroy what waits on an answer.
class ScriptedAnswers {
public:
    // Held answers wait for Release; otherwise each is posted to the main thread.
    void SetDeferred(bool deferred) { deferred_ = deferred; }
    bool deferred() const { return deferred_; }
    // Posts `answer`, or holds it while deferred.
    void Answer(std::function<void()> answer);
    // Posts every held answer in the order they came.
    void Release();
    size_t held() const { return held_.size(); }

private:
    bool deferred_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace engine

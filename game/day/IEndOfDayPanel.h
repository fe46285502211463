#pragma once

namespace game {

// The results of a closed day, opened by the close of day. Implemented by the end-of-day panel.
class IEndOfDayPanel {
public:
    virtual ~IEndOfDayPanel() = default;
    virtual void Open() = 0;
};

}  // namespace game

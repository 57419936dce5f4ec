#pragma once

namespace moraine {

// Marks the data of the level being played.
class ILevelData {
public:
    virtual ~ILevelData() = default;
};

class LevelData : public ILevelData {};

}  // namespace moraine

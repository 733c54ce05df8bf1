#pragma once

enum class LevelType;

class ISafetyNetTryCount {
public:
    virtual ~ISafetyNetTryCount() = default;

    // The attempts that count since a level of this type was last won.
    virtual int GetTryCount(LevelType levelType) const = 0;
};

#pragma once

#include "platform/scene/Component.h"

class Cell;

/// Shows the one of its children that is the cell's egg. They stand in the order of the egg rarities, from Common.
class EggSkins final : public Component {
public:
    void Init(const Cell& cell);
    void GetSkin();

private:
    void OnEnable() override { GetSkin(); }
    void OnStart() override { GetSkin(); }

    int currentBeeType = 0;
};

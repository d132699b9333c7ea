#pragma once

class BeeCraftIcon;

/// A screen whose grid icons can be tapped.
class IBeeModifyPanel {
public:
    virtual void Select(BeeCraftIcon& beeCraftIcon) = 0;

protected:
    virtual ~IBeeModifyPanel() = default;
};

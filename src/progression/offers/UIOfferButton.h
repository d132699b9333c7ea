#pragma once

#include <string>

#include "framework/ui/UIButtonClick.h"
#include "world/records/CellKinds.h"

/// Makes a timed offer's icon show the advertisement at once, without a reward panel.
class UIOfferButton final : public Tolvex::UIButtonClick {
public:
    std::string GetPlacement() const;
    void OnFinishAds(bool bSuccess);

private:
    void OnAwakeRoutine() override;
    void OnButtonClick() override { OnOfferButtonClick(); }
    void OnOfferButtonClick();

    Offer OfferType = Offer::None;
};

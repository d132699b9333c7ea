#pragma once

/// The pieces from which every screen is built. Each function adds a child to `parent` at a `Spot`, and answers the
/// component that a screen would want to keep; anything that it answers can be the parent of the next piece.
///
///     auto shop = kit::Popup(canvas, "Shop", {500, 600}, "SID_UPGRADES", {panel, &ShopPanel::Close});
///     auto& row = kit::Card(shop.window, "Speed", kit::Top(0, -60, 460, 110));
///     kit::Icon(row, "icons/player_speed", kit::Left(12, 0, 80, 80));
///     kit::Title(row, "SID_PLAYER_SPEED", kit::Left(100, 0, 200, 60), 22).SetAlignment(Anchor::kLeft);
///     panel.Buy = kit::BuyButton(row, "BuySpeed", kit::Right(-12, 0, 140, 64), kit::kHoneyIcon, {panel,
///     &ShopPanel::Buy}); panel.Price = kit::PriceOf(panel.Buy);

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Placing.h"

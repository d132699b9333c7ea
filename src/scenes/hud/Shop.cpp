/*
 * Builds the upgrade shop: a sheet that slides up from below with a row for each of four upgrades,
 * and the button that opens it. A table of RowPlan entries ties each upgrade to its texts, its
 * buying method and the shop fields that receive its controls. Buying raises OnUpgraded, to which
 * every row listens for its own icon. The shop component must exist before the rows, since they
 * write into it.
 */
#include "platform/tween/Tween.h"
#include "progression/shop/RedCircleCheck.h"
#include "progression/shop/UpdateValuesPanel.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "scenes/hud/SlideFade.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "services/ads/AdButton.h"
#include "world/audio/SoundManager.h"
#include "world/level/GameMode.h"

namespace {

using Direction = AppearMenuPart::Direction;
using Shop = UpdateValuesPanel;

// The last row starts at 58 + 3 * 128 = 442 and ends at 562, so four rows fit with 38 to spare.
constexpr float kSheetHeight = 600;
constexpr float kSlideSeconds = 0.3f;
constexpr float kRowHeight = 120, kRowPitch = 128;

/// How an upgrade looks, and which of the shop's fields its controls go into.
struct RowPlan {
    // Held by reference because AddRow tells upgrades apart by address; a copy would never match.
    const Upgrade& upgrade;
    std::string name;
    std::string_view icon, title;
    void (Shop::*buy)();
    // These refer to the shop's own fields, so filling them in AddRow sets up the shop directly.
    Ref<Label>&multiplier, &price;
    Ref<Button>& buyButton;
    Ref<Brevant::AdButton>& adButton;
};

void Bounce(Transform& part) {
    // A second purchase during a bounce would leave two tweens pulling at one scale, so the old
    // one ends first. The new one then starts from 1.35 whatever the scale was, and settles at 1.
    Tweens::Kill(part);
    part.SetLocalScale(1.35f);
    // On real time the bounce plays even while the game's time stands still.
    Tweens::Scale(part, Vec3(1), 0.45f).SetEase(Ease::OutBack).OnRealTime();
}

void AddRow(Shop& shop, SceneObject& sheet, float y, const RowPlan& plan) {
    SceneObject& card = kit::Card(sheet, plan.name, kit::Top(0, y, 488, kRowHeight));
    Image& tile = kit::Shape(card, "ui/rounded", kit::Left(12, 1, 84, 84), Color::Hex(0xFFE9AE));
    Image& icon = kit::Icon(tile, plan.icon, kit::Fill(4));
    kit::Title(card, plan.title, kit::Left(104, 18, 154, 52), 20).SetAlignment(Anchor::kLeft);
    plan.multiplier = kit::Body(card, "", kit::Left(104, -24, 156, 28), 18).SetAlignment(Anchor::kLeft).SetWrap(false);

    plan.buyButton =
        kit::BuyButton(card, "Buy" + plan.name, kit::Right(-84, 0, 138, 72), kit::kHoneyIcon, {shop, plan.buy});
    // The price is looked up in the button stored just above, so this can't come earlier.
    plan.price = kit::PriceOf(plan.buyButton);
    plan.adButton =
        kit::AdButton(card, "Free" + plan.name, kit::Right(-10, 0, 70, 72)).GetObject().Add<Brevant::AdButton>();

    // Every row hears of every upgrade and answers only to its own. `own` is bound to the upgrade
    // itself and not to the plan, which is gone once AddRows returns.
    shop.OnUpgraded.Subscribe(icon, [&icon, &own = plan.upgrade](const Upgrade& upgrade) {
        if (&upgrade == &own) Bounce(icon.GetTransform());
    });
}

void AddRows(Shop& shop, SceneObject& sheet) {
    const RowPlan plans[] = {
        {Upgrades::kPlayerSpeed, "PlayerSpeed", "icons/player_speed", "SID_PLAYER_SPEED", &Shop::TryUpdatePlayerSpeed,
         shop.PlayerSpeed, shop.PlayerSpeedPrice, shop.PlayerSpeedButton, shop.adPlayerSpeedButton},
        {Upgrades::kHoneyConversion, "HoneyRate", "icons/honey_conversion", "SID_HONEY_RATE",
         &Shop::TryUpdateConversionRate, shop.HoneyConversionRate, shop.HoneyConversionRatePrice,
         shop.HoneyConversionRateButton, shop.adHoneyConversionRateButton},
        {Upgrades::kWorkerSpeed, "WorkerSpeed", "icons/worker_speed", "SID_WORKER_SPEED", &Shop::TryUpdateWorkerSpeed,
         shop.WorkerSpeed, shop.WorkerSpeedPrice, shop.WorkerSpeedButton, shop.adWorkerSpeedButton},
        {Upgrades::kWorkerCapacity, "WorkerLoad", "icons/worker_capacity", "SID_WORKER_LOAD",
         &Shop::TryUpdateWorkerCapacity, shop.WorkerCapacity, shop.WorkerCapacityPrice, shop.WorkerCapacityButton,
         shop.adWorkerCapacityButton},
    };
    float y = -58;
    for (const RowPlan& plan : plans) {
        AddRow(shop, sheet, y, plan);
        y -= kRowPitch;
    }
}

Button& AddShopButton(Level& level, Shop& shop) {
    // The world's end and the shop each slide a part of their own, so that neither undoes the other.
    SceneObject& place = kit::Group(kit::Area(level.hud), "ShopPlace", kit::BottomRight(-8, 100, 116, 108));
    SceneObject& holder = kit::Group(place, "ShopHolder");
    level.ending.HideOnEnable.emplace_back(MakeFadingAway(place, Direction::Right));
    shop.Backgroundhide.emplace_back(MakeFadingAway(holder, Direction::Right));

    Button& button = kit::IconButton(holder, "Shop", kit::Top(0, 0, 88, 94), "icons/upgrade",
                                     {shop, &Shop::OpenClosePanels}, kit::Tone::Honey);
    kit::NameTag(button, "SID_UPGRADES", kit::Bottom(0, -14, 116, 28));
    auto& badge = *(shop.redCircleCheck = holder.Add<RedCircleCheck>());
    badge.text = kit::Badge(button, "", kit::TopRight(8, 12, 36, 36));
    // The circle is the object around the number, so hiding it hides both.
    badge.redCircle = badge.text->GetObject().Parent();
    badge.redCircle->Add<kit::IdleMotion>(kit::Motion{.swell = 0.1f, .seconds = 1.2f});
    return button;
}

}  // namespace

void BuildShop(Level& level) {
    SceneObject& root = kit::Group(level.screens, "ShopScreen");
    kit::Backdrop(root, 0.55f);
    SceneObject& area = kit::Area(root);
    SceneObject& holder = kit::Group(area, "ShopSheet", kit::Bottom(0, 8, 524, kSheetHeight));
    // The sheet's top stands 8 + 600 = 608 above the bottom edge, so a slide of 660 takes it fully
    // out of view.
    AppearMenuPart& slide = MakeSlidingIn(holder, Direction::Down, kSheetHeight + 60);
    slide.timeToAppear = kSlideSeconds;
    root.Add<SlideFade>(slide);

    auto& shop = holder.Add<Shop>();
    AddRows(shop, kit::Window(holder, "Shop", kit::Fill(), "SID_UPGRADES", {shop, &Shop::OpenClosePanels}).window);

    // It lies exactly over the counter that the backdrop dims.
    Label& honey = kit::Counter(area, "ShopHoney", kit::TopLeft(12, -18, 144, 48), kit::kHoneyIcon);
    // It copies the text of the main counter, so both read alike. GameMode's HoneyText must be set
    // by the time this first runs, though not yet when the shop is built.
    const auto showHoney = [&honey, &mode = level.mode] { honey.SetText(mode.HoneyText->Text()); };
    level.mode.OnUpdateValues.Subscribe(honey, showHoney);

    // This comes on top of the button's own OpenClosePanels. The window's close button shares that
    // method but not this handler, so the refresh and the sound belong to the shop button alone.
    AddShopButton(level, shop).OnClick.Subscribe(shop, [&shop, showHoney] {
        shop.UpdateTexts();
        showHoney();
        SoundManager::I().OpenPanelSound();
    });
}

/*
 * Builds the column of offer icons on the HUD, together with the manager that answers them.
 * `BuildOffers` makes the stack first, then four icons in it, and gives each to both the
 * `UIOffers` on the stack and the `OffersManager`, so the two work on the same objects. Icons
 * start switched off. Whoever switches one on or off need not place it: `IconStack` works out the
 * places again every frame from which children are active.
 */
#include "platform/core/Time.h"
#include "progression/offers/OfferParameters.h"
#include "progression/offers/OffersManager.h"
#include "progression/offers/UIOfferButton.h"
#include "progression/offers/UIOffers.h"
#include "progression/widgets/AppearMenuGroup.h"
#include "scenes/hud/SlideFade.h"
#include "scenes/hud/Sliding.h"
#include "scenes/kit/Kit.h"
#include "scenes/level/Level.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeStats.h"
#include "world/level/GameMode.h"

namespace {

using Direction = AppearMenuPart::Direction;

constexpr float kIconWidth = 92, kIconHeight = 106, kIconPitch = 116;
/// A second one comes when the offer is taken again while the first is still at work.
constexpr int kSuperBees = 2;

/// Stacks the active icons from the top. They glide to their places as others come and go.
class IconStack final : public Component {
    // The first active icon aims at y = -53, half its height, the second at -53 - 116 = -169, the
    // third at -285. Just active icons move `nextY` on, so a gap closes by itself when one goes.
    void OnLateUpdate() override {
        constexpr float kSharePerSecond = 12;
        float nextY = 0;
        for (const auto& icon : GetObject().Children()) {
            auto& rect = icon->Require<RectTransform>();
            const Vec2 place{rect.AnchoredPosition().x, -kIconHeight / 2};
            // An inactive icon is put back at the top at once, so that when it is switched on it
            // glides down from there and not from the place it last had.
            if (!icon->Active()) {
                rect.SetAnchoredPosition(place);
                continue;
            }
            // Real time keeps the icons gliding while the game is paused. At 60 frames a second
            // each frame covers 12 / 60 = 0.2 of the way that is left.
            rect.SetAnchoredPosition(
                Lerp(rect.AnchoredPosition(), place + Vec2(0, nextY), kSharePerSecond * Time::RealDelta()));
            nextY -= kIconPitch;
        }
    }
};

/// The pill at the foot of an icon.
SceneObject& AddTag(SceneObject& parent, float width, Color color) {
    // The coloured pill lies 2.5 inside the dark one, which leaves a rim. The rim's object is
    // returned, so switching it off hides the whole tag, and content added to it later lies over
    // the colour.
    Image& rim = kit::Shape(parent, "ui/pill", kit::Bottom(0, 0, width, 32), kit::kInk);
    kit::Shape(rim, "ui/pill", kit::Fill(2.5f), color);
    return rim.GetObject();
}

// All three tags sit on the same spot at the foot of the body, so they cover each other if more
// than one is on.
void AddTags(OfferParameters& icon, SceneObject& body) {
    icon.AdFreeIcon = AddTag(body, 62, kit::kAdvertisement);
    kit::Icon(icon.AdFreeIcon, "icons/play", kit::Sized(28, 28));
    icon.TakeFreeIcon = AddTag(body, 62, kit::kBuy);
    kit::Icon(icon.TakeFreeIcon, "icons/check", kit::Sized(22, 22));

    SceneObject& countdown = AddTag(body, 76, kit::kHoney);
    icon.TimerText = kit::Amount(countdown, "", kit::Fill(4, 2, 4, 2), 20);
    // A press on a running boost renews it, for another advertisement.
    Image& renew = kit::Shape(countdown, "ui/circle", kit::TopRight(16, 80, 30, 30), kit::kInk);
    kit::Icon(kit::Shape(renew, "ui/circle", kit::Fill(2.5f), kit::kAdvertisement), "icons/plus", kit::Fill(2));
}

OfferParameters& AddIcon(SceneObject& stack, Offer offer, std::string name, std::string_view picture) {
    SceneObject& root = kit::Group(stack, std::move(name), kit::Top(0, 0, kIconWidth, kIconHeight));
    root.SetActive(false);
    kit::MakePressable(root);
    auto& icon = root.Add<OfferParameters>();
    icon.CurrentOffer = offer;

    // The picture, tags and slide belong to this child, while `IconStack` moves the root. Sliding
    // the root itself would have both write the same position.
    SceneObject& body = kit::Group(root, "Body");
    root.Add<SlideFade>(MakeSlidingIn(body, Direction::Left));
    Image& face = kit::Shape(body, "ui/button_cream", kit::Top(0, 0, 88, 94));
    kit::Icon(face, picture, kit::Top(0, -6, 70, 70)).GetObject().Add<kit::IdleMotion>(kit::Motion{.swell = 0.05f});
    AddTags(icon, body);
    if (offer == Offer::Chest) {
        Image& tab = kit::Shape(body, "ui/counter", kit::Left(64, 10, 156, 42));
        // The tab reaches out from under the face, so it has to come before it among the siblings
        // to be drawn behind it.
        tab.GetObject().SetAsFirstSibling();
        icon.ChestCost = kit::Amount(tab, "", kit::Fill(30, 6, 10, 2), 19);
    } else {
        // The chest gets no `UIOfferButton`; `BuildOffers` connects its press to the manager
        // directly.
        root.Add<UIOfferButton>();
    }
    return icon;
}

}  // namespace

void BuildOffers(Level& level) {
    // Four pitches high, 4 * 116 = 464, which is room for all four icons at once.
    SceneObject& stack = kit::Group(kit::Area(level.hud), "Offers", kit::TopLeft(10, -170, kIconWidth, 4 * kIconPitch));
    stack.Add<IconStack>();
    level.ending.HideOnEnable.emplace_back(MakeFadingAway(stack, Direction::Left));

    auto& icons = stack.Add<UIOffers>();
    auto& offers = SceneObject::Create("OffersManager").Add<OffersManager>();
    offers.UIOffer_HoneyX3 = icons.HoneyX3 = AddIcon(stack, Offer::HoneyX3, "TripleHoneyOffer", "icons/triple_honey");
    offers.UIOffer_GoldenFlowers = icons.GoldenFlowers =
        AddIcon(stack, Offer::Flower, "GoldenFlowersOffer", "icons/golden_flower");
    offers.UIOffer_SuperBee = icons.SuperBee = AddIcon(stack, Offer::SuperBee, "SuperBeeOffer", "icons/super_bee");
    offers.UIOffer_Chest = icons.Chest = AddIcon(stack, Offer::Chest, "ChestOffer", "icons/chest");
    icons.Chest->GetObject().Require<Button>().OnClick.Subscribe(offers, &OffersManager::ChestPress);

    const Template superBee = bees::SuperBee(level.mode.PlayerMover->GetTransform());
    // Both bees are instantiated while the level is built, so taking the offer finds them already
    // in `offers.superBee`.
    for (int i = 0; i < kSuperBees; ++i) offers.superBee.emplace_back(superBee.Instantiate().Require<BeeStats>());
}

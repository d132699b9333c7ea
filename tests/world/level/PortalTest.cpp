/*
 * Lets game time run around a trigger portal and a bee cart and checks what the player would
 * notice. The portal tests put a bare trigger object on the player's own position, so the player
 * is inside it from the first moment. The cart test follows one round trip by the cart's position
 * and by whether cartFilled is active.
 */
#include "world/level/Portal.h"

#include "framework/core/Locale.h"
#include "platform/physics/Collider.h"
#include "play/PlayTest.h"
#include "world/bees/AgentMover.h"
#include "world/bees/BeeBase.h"
#include "world/bees/BeeStats.h"
#include "world/bees/PortableBeeBaseMovement.h"

namespace {

class PortalTest : public PlayTest {
protected:
    PortalTest() { BootWith(); }

    static AgentMover& Player() { return *GameMode::I().PlayerMover; }

    /// Round the player's bee.
    template <class Gate>
    static Vec3 Open() {
        SceneObject& gate = SceneObject::Create("Gate");
        gate.GetTransform().SetPosition(Player().GetTransform().Position());
        gate.Add<Collider>(ColliderShape::Sphere(0.3f)).isTrigger = true;
        gate.Add<Gate>();
        return gate.GetTransform().Position();
    }
};

TEST_F(PortalTest, OnlyThePlayerEnteringAfterTheGraceSecondEndsTheWorld) {
    const Vec3 portal = Open<Portal>();
    Pass(1.5f);
    GameMode::I().AddBeOnScene(portal);
    Step(3);
    // The player has stood in the sphere all along, so this also shows that neither waiting inside
    // nor another bee's arrival counts.
    EXPECT_TRUE(Player().AllowedToMove);

    // Two units back is well outside the 0.3 sphere, which makes the return a fresh entry.
    PutPlayerAt(portal - kForward * 2.0f);
    Step(2);
    PutPlayerAt(portal);
    Step(2);
    EXPECT_FALSE(Player().AllowedToMove);
}

TEST_F(PortalTest, ASidePortalTurnsThePlayerAway) {
    Open<SidePortals>();
    Pass(0.5f);
    EXPECT_TRUE(Shows(Tolvex::Locale::GetText("SID_NOT_ENOUGH_BEES")));
}

TEST_F(PortalTest, TheCartFliesLoadedToTheHiveAndComesBackEmpty) {
    auto& cart = *MakeCell(6, 6, CellState::PortableBeeBase).GetObject().GetInChildren<PortableBeeBaseMovement>();
    Pass(1.5f);
    const Vec3 home = cart.GetTransform().Position();
    const Vec3 overHive = GameMode::I().BeeBeeBase->GetTransform().Position() + kUp * 2.0f;
    EXPECT_FALSE(cart.cartFilled->Active());

    cart.FlyToBase();
    Pass(1);
    EXPECT_TRUE(cart.cartFilled->Active());
    // A second call on the loaded cart must not upset the trip: it is over the hive 2.55 seconds
    // after the first call, and home and empty by 5.25.
    cart.FlyToBase();
    Pass(1.55f);
    EXPECT_LT(glm::distance(cart.GetTransform().Position(), overHive), 1);
    Pass(2.7f);
    EXPECT_FALSE(cart.cartFilled->Active());
    EXPECT_LT(glm::distance(cart.GetTransform().Position(), home), 0.15f);
}

}  // namespace

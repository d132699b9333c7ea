/*
 * Checks what the render system puts into a draw list: which renderers are left out, how the
 * others are grouped into batches and sorted, and how stages are kept apart from the world. Put
 * places a mesh, World builds the list from the scene as it stands, and Depths boils batches down
 * to z values. Tests therefore give things different depths and recognise them by these. The last
 * tests read sprites and materials from written assets, good and bad.
 */
#include "platform/render/DrawList.h"

#include "platform/model/Models.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/ViewStage.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawListTest : public EngineTest {
protected:
    // The camera stays at the origin and looks along positive z, so the z of a thing is also its
    // depth.
    DrawListTest() { SceneObject::Create("Camera").Add<Camera>(); }

    MeshRenderer& Put(Vec3 position, std::shared_ptr<const Material> material = {}) {
        SceneObject& object = SceneObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object.Add<MeshRenderer>(flower, std::move(material));
    }

    // Builds the list anew on each call, so changes made to the scene since the last call show up.
    static const SceneView& World() { return *Engine::Get<RenderSystem>().BuildDrawList().World(); }

    /// The z of each instance, batch by batch.
    static std::vector<std::vector<float>> Depths(const SceneView& view, std::span<const SceneView::Batch> batches) {
        std::vector<std::vector<float>> depths;
        for (const SceneView::Batch& batch : batches) {
            depths.emplace_back();
            for (const auto& instance : view.Instances().subspan(batch.firstInstance, batch.instanceCount)) {
                // The last column of an instance's rows holds its position, and the third row is
                // the one for z.
                depths.back().push_back(instance.rows[2].w);
            }
        }
        return depths;
    }

    std::shared_ptr<const Mesh> flower = Models::LoadMesh("flowers/0");
};

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    // These lie behind the camera, off to the right, below the picture and too far away.
    for (Vec3 outside : {Vec3(0, 0, -5), Vec3(30, 0, 10), Vec3(0, -30, 11), Vec3(0, 0, 500)}) Put(outside);
    Put({0, 0, 12}).SetEnabled(false);
    Put({0, 0, 13}).GetObject().SetActive(false);
    Put({0, 0, 14}).GetObject().DestroyNow();
    Put({0, 0, 15}).GetTransform().SetLocalScale(0);
    Put({0, 0, 20});
    // Its middle is out of the picture, but it is large enough to reach in.
    Put({30, 0, 21}).GetTransform().SetLocalScale(60);

    const SceneView& world = World();
    EXPECT_THAT(Depths(world, world.OpaqueBatches()), ElementsAre(ElementsAre(20, 21)));
}

TEST_F(DrawListTest, BatchesByMeshAndLookAndOrdersByDepth) {
    const auto glass = Material::Load("wing");
    Put({0, 0, 5}, Material::Load("water"));
    for (float z : {30, 10, 20}) Put({0, 0, z});
    for (float z : {11, 31}) Put({0, 0, z}, glass);
    Put({0, 0, 40}).OwnMaterial().SetColor("_Color", kRed);
    // A color of its own leaves the thing at 40 in the common batch, but a glow of its own splits
    // this one off.
    Put({0, 0, 8}).OwnMaterial().SetFloat("_Glow", 1);
    // The material is the default one, so the half transparent tint alone moves this thing to the
    // see-through batches.
    Put({0, 0, 50}).tint.a = 0.5f;

    const SceneView& world = World();
    // Opaque things run from near to far within a batch. The batch order is not by depth alone, as
    // the water at 5 is nearest and still comes last.
    EXPECT_THAT(Depths(world, world.OpaqueBatches()),
                ElementsAre(ElementsAre(8), ElementsAre(10, 20, 30, 40), ElementsAre(5)));
    // See-through things run from far to near, since blending needs what lies behind to be drawn
    // first.
    EXPECT_THAT(Depths(world, world.SeeThroughBatches()), ElementsAre(ElementsAre(50), ElementsAre(31, 11)));
    // OwnMaterial must hand out a copy. Were it the shared default, the glow and the red would
    // show up here.
    EXPECT_EQ(Material::Default()->GetFloat("_Glow"), 0);
    EXPECT_EQ(Material::Default()->MainColor(), kWhite);
}

TEST_F(DrawListTest, AMeshInTheFogLosesItsFineShapes) {
    Transform& flower = Put({0, 0, 20}).GetTransform();
    // Taken as a number before the flower moves, since the next call to World builds the list
    // again.
    const int near = World().TriangleCount();
    flower.SetPosition({0, 0, 70});
    EXPECT_THAT(World().TriangleCount(), testing::AllOf(testing::Gt(0), testing::Lt(near)));
}

TEST_F(DrawListTest, ABumpedFlowerSquashesAboutItsFootAndStaysInItsBatch) {
    Put({0, 0, 20});
    Material& jelly = Put({1, 2, 10}).OwnMaterial();
    jelly.SetVector("_ModelOrigin", {1, 2, 10, 0});
    jelly.SetVector("_ImpactOrigin", {1, 3, 10, 0});
    jelly.SetFloat("_ControlTime", 0.07f);

    ASSERT_EQ(World().OpaqueBatches().size(), 1);
    // The nearer thing comes first in the batch, so instance 0 is the jelly at depth 10.
    const Vec4 heightRow = World().Instances()[0].rows[1];
    EXPECT_LT(heightRow.y, 0.9f);
    // Squashed by s about the foot at height 2, the origin stays at 2. About the ground it would
    // sink to 2s, and about the impact point at 3 it would rise to 3 - s.
    EXPECT_NEAR(heightRow.w, 2, 1e-4f);

    // By this time the squash has died away, and the row is that of a plain thing at height 2.
    jelly.SetFloat("_ControlTime", 101);
    EXPECT_EQ(World().Instances()[0].rows[1], Vec4(0, 1, 0, 2));
}

TEST_F(DrawListTest, AStageAndTheWorldDoNotSeeEachOther) {
    Put({0, 0, 10});
    ViewStage& stage = SceneObject::Create("Stage").Add<ViewStage>();
    stage.GetObject().AddChild("Camera").Add<Camera>();
    Put({0, 0, 20}).GetObject().SetParent(&stage.GetObject());
    RenderSystem& system = Engine::Get<RenderSystem>();
    // The stage is added from within BuildDrawList, so the subscription has to be in place before
    // the list is built.
    system.DrawInterface.Subscribe([&](DrawList& list) { list.AddStage(stage, {{0, 0}, {99, 99}}, list.Screen()); });

    const DrawList& list = system.BuildDrawList();
    ASSERT_EQ(list.StageCount(), 1);
    const SceneView& staged = list.StageAt(0).view;
    EXPECT_THAT(Depths(staged, staged.OpaqueBatches()), ElementsAre(ElementsAre(20)));
    EXPECT_THAT(Depths(*list.World(), list.World()->OpaqueBatches()), ElementsAre(ElementsAre(10)));
}

using RenderAssetTest = EngineTest;

TEST_F(RenderAssetTest, ReadsSpritesAndMaterials) {
    // The stroke-width stands first on purpose of the check: a search for the bare letters of
    // width would find 9 instead of 40.
    WriteAsset("sprites/ui/a.svg", R"(<svg stroke-width="9" width="40" height="30" data-border="1 2 3 4"/>)");
    WriteAsset("materials/a.material", "blend alpha // faint\ntexture ui/a.png\n\n_Color #FF000000\n_Scroll 1 -2\n");

    const Sprite* sprite = Sprite::Load("ui/a");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vec2(40, 30));
    EXPECT_EQ(sprite->Border().bottom, 2);
    EXPECT_EQ(sprite->Border().right, 3);

    const auto material = Material::Load("a");
    // The same sprite object is expected although the material names it with an ending and Load
    // was called without one.
    EXPECT_EQ(material->GetLook().texture, sprite);
    EXPECT_EQ(material->GetLook().blend, Material::Blend::Alpha);
    // The digits are red, green, blue and alpha, so the last pair makes this a red of alpha 0.
    EXPECT_EQ(material->MainColor(), kRed.WithAlpha(0));
    EXPECT_EQ(material->GetVector("_Scroll"), Vec4(1, -2, 0, 0));
}

TEST_F(RenderAssetTest, NamesABadFileOnce) {
    WriteAsset("sprites/sizeless.svg", "<svg/>");
    for (const char* address : {"sizeless", "absent"}) {
        // The second load fails as well but adds no error, so one message per address is left to
        // take.
        EXPECT_EQ(Sprite::Load(address), nullptr);
        EXPECT_EQ(Sprite::Load(address), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(address)));
    }

    // In turn an unknown blend word, a digit that is not hexadecimal, a leftover after the number,
    // and a name without a value.
    const std::pair<std::string, const char*> materials[] = {
        {"setting", "blend softly"}, {"colour", "_Color #12345G"}, {"number", "_Glow 1 x"}, {"empty", "_Glow"}};
    for (const auto& [name, text] : materials) {
        WriteAsset("materials/" + name + ".material", text);
        EXPECT_EQ(Material::Load(name), Material::Default());
        EXPECT_EQ(Material::Load(name), Material::Default());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace

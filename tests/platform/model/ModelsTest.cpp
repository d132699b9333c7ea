/*
 * Writes small model texts as assets, loads them and checks the geometry, the parts and the logged
 * errors that result. Shapes are judged by their signed volume, which exposes holes and wrong
 * winding at once. A last test goes through the models folder and builds each file in it.
 */
#include "platform/model/Models.h"

#include "platform/assets/Assets.h"
#include "platform/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using ModelsTest = EngineTest;

/// Positive only when the triangles face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Adds the signed volume of the tetrahedron between the origin and the triangle. On a
        // closed mesh the surplus cancels out wherever the origin lies, and a mesh turned inside
        // out gives a negative sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelsTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from geometry: the capsule is a cylinder of height 2 (6.28) plus a sphere
    // (4.19), together 10.47. The same triangle is extruded in both corner orders, and must face
    // outwards either way.
    const std::pair<std::string, float> volumes[] = {
        {"sphere detail=6", 4.19f},
        {"capsule radius=1 height=4 detail=6", 10.47f},
        {"cone radius=1 height=3 sides=48", 3.14f},
        {"cylinder radius=1 height=2 sides=48", 6.28f},
        {"torus radius=2 thickness=0.5 detail=8", 9.87f},
        {"box size=1,2,3 at=5,5,5 turn=10,20,30", 6},
        {"mirror { box at=2,0,0 }", 2},
        {"ring 5 { box at=0,0,3 }", 5},
        {"extrude 0,0 2,0 0,2", 2},
        {"extrude 0,2 2,0 0,0", 2},
        {"pillow 1,0 0,1 -1,0 0,-1 height=3 both", 4},
        {"tube 0,0,0,0 3,0,0,1 6,0,0,0 sides=48", 6.28f},
    };
    int number = 0;
    for (const auto& [text, volume] : volumes) {
        const std::string name = "shape" + std::to_string(number++);
        WriteAsset("models/" + name + ".model", text);
        // Two percent of slack, since flat faces only approximate a curved surface.
        EXPECT_NEAR(Volume(*Models::LoadMesh(name)), volume, volume / 50) << text;
    }
}

TEST_F(ModelsTest, AnIncludedModelIsRecolouredPlacedAndSharesItsEqualParts) {
    WriteAsset("models/plain.model",
               "let $fur=#FF0000\nbox color=$fur\npart Arm at=1,0,0 { part Hand at=0,2,0 { box } }");
    WriteAsset("models/blue.model", "include plain at=0,0,3 $fur=#0000FF");
    const auto& plain = Models::Load("plain").parts;
    const auto& blue = Models::Load("blue").parts;

    ASSERT_EQ(blue.size(), 3u);
    EXPECT_EQ(plain[0].mesh->vertices[0].color, kRed);
    EXPECT_EQ(blue[0].mesh->vertices[0].color, Color::Hex(0x0000FF));
    // Compares pointers: the hand is the same in both models, so they must share one mesh and not
    // hold equal copies.
    EXPECT_EQ(blue[2].mesh, plain[2].mesh);
    // A box is centred in x and z and stands on its base. The hand's box at (1, 2, 3) thus reaches
    // 1.5, 2 + 1 = 3 and 3.5.
    EXPECT_EQ(Models::LoadMesh("blue")->bounds.max, Vec3(1.5f, 3, 3.5f));

    SceneObject& holder = SceneObject::Create("Holder");
    AddModel(holder, "blue");
    const SceneObject& hand = *holder.FindChild("Hand");
    EXPECT_EQ(hand.Parent()->Name(), "Arm");
    // Offsets add up through the hierarchy: 1 in x from the arm, 2 in y from the hand and 3 in z
    // from the include.
    EXPECT_EQ(hand.GetTransform().Position(), Vec3(1, 2, 3));
}

TEST_F(ModelsTest, AMalformedFileIsLoggedWithItsNameAndLine) {
    const std::string faults[] = {
        "blob", "box sise=2", "box at=1,2",     "box color=#12345", "box color=$none", "group {",
        "}",    "lathe 1,0",  "sphere sides=0", "include nothing",  "box at=one",      "include $itself"};
    int number = 0;
    for (const std::string& fault : faults) {
        const std::string name = "fault" + std::to_string(number++);
        WriteAsset("models/" + name + ".model", "let $itself=" + name + "\n" + fault);
        EXPECT_TRUE(Models::Load(name).parts.empty()) << fault;
        // Exactly one error is expected, so a fault must not set off further messages.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ", line 2"))) << fault;
    }
}

TEST_F(ModelsTest, EveryShippedModelBuilds) {
    const std::filesystem::path folder = Assets::PathOf("models");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_directory()) continue;
        const std::string name = file.path().lexically_relative(folder).replace_extension().string();
        EXPECT_FALSE(Models::LoadMesh(name)->indices.empty()) << name;
        // A material that a part names and that is missing logs an error.
        AddModel(SceneObject::Create(name), name);
    }
}

}  // namespace

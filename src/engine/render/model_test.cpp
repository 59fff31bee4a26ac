/*
 * Checks the built-in shapes and the model reader by their geometry rather than by stored results.
 * `ExpectOutward` serves both: it compares the winding of each triangle with the normals of its
 * points. The coarse shapes are measured against their fine counterparts, and damaged models are
 * made by altering the bytes of a good one.
 */
#include "engine/render/model.h"

#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

/// Each triangle must face where its points' normals do, as the engine draws only the outside.
void ExpectOutward(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Mesh::Point &a = mesh.points[mesh.indices[i]], &b = mesh.points[mesh.indices[i + 1]],
                          &c = mesh.points[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Triangles without area, as can occur at a pole, have no direction to compare.
        if (glm::length(face) < 1e-9f) continue;
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
    }
}

TEST(RoundedBox, KeepsItsSizeAndRoundsOnlyItsEdges) {
    const Vec3 size{2, 1, 0.5f};
    const float radius = 0.2f;
    const auto box = primitives::RoundedBox(size, radius);
    ExpectOutward(*box);
    const Vec3 inner = size / 2.f - radius;
    Vec3 low{1e9f}, high{-1e9f};
    for (const Mesh::Point& point : box->points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
        // The nearest point of the inner box, here of half size (0.8, 0.3, 0.05). Flat and rounded
        // parts alike lie `radius` from it: a point on the face x = 1 has its core at x = 0.8.
        const Vec3 core = glm::clamp(point.position, -inner, inner);
        EXPECT_NEAR(glm::distance(point.position, core), radius, 1e-5f);
        EXPECT_NEAR(glm::length(point.normal), 1, 1e-5f);
    }
    EXPECT_LT(glm::distance(low, -size / 2.f), 1e-5f);
    EXPECT_LT(glm::distance(high, size / 2.f), 1e-5f);
}

TEST(SmallSphere, IsTheSameRoundBodyFromAQuarterOfTheTriangles) {
    const auto fine = primitives::Sphere(), coarse = primitives::SmallSphere();
    ExpectOutward(*coarse);
    for (const Mesh::Point& point : coarse->points) {
        EXPECT_NEAR(glm::length(point.position), 0.5f, 1e-5f);
        // The doubled position has length 1, so the product is 1 only if the normal points
        // straight out from the centre.
        EXPECT_NEAR(glm::dot(point.normal, point.position * 2.f), 1, 1e-5f);
    }
    // 24 sides by 12 steps against 12 by 6 gives at least four times the triangles, so a bound of
    // a third leaves some room.
    EXPECT_LE(coarse->indices.size() * 3, fine->indices.size());
}

TEST(CoarsePrimitives, AreTheSameBodiesFromHalfTheTriangles) {
    const std::pair<std::shared_ptr<const Mesh>, std::shared_ptr<const Mesh>> pairs[] = {
        {primitives::Cylinder(), primitives::ThinCylinder()}, {primitives::Cone(), primitives::CoarseCone()}};
    for (const auto& [fine, coarse] : pairs) {
        ExpectOutward(*coarse);
        const auto bounds = [](const Mesh& mesh) {
            Vec3 low{0}, high{0};
            for (const Mesh::Point& point : mesh.points)
                low = glm::min(low, point.position), high = glm::max(high, point.position);
            return std::pair(low, high);
        };
        // Twelve sides still put points on both the x and z axes, so the coarse body reaches just
        // as far.
        EXPECT_LT(glm::distance(bounds(*coarse).first, bounds(*fine).first), 1e-5f);
        EXPECT_LT(glm::distance(bounds(*coarse).second, bounds(*fine).second), 1e-5f);
        // The outline is the same, and each side adds the same number of triangles, so the halving
        // is exact.
        EXPECT_EQ(coarse->indices.size() * 2, fine->indices.size());
    }
}

/// The shipped models load by their names, once while they are held, and a damaged one is refused with a reason.
TEST(Models, LoadOnceAndRefuseDamage) {
    const Asset<Model> apple("models/apple_half");
    ASSERT_TRUE(apple);
    // The same pointer comes back because `apple` still holds the model; the cache itself keeps
    // only weak references.
    EXPECT_EQ(FindAsset<Model>("models/apple_half").get(), apple.get());
    std::vector<std::string> names;
    for (const Model::Part& part : apple->parts) {
        names.push_back(part.name);
        ExpectOutward(*part.mesh);
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"skin", "skin_cut", "pips"}));

    const std::string good = FindAsset<TextAsset>("models/apple_half")->text;
    // One byte too few, one too many, and a wrong signature of the same eight bytes' length: each
    // meets a different check in `Read`.
    for (const std::string& bad :
         {good.substr(0, good.size() - 1), good + "x", std::string("model 2\n") + good.substr(8)})
        EXPECT_THROW(Model::Read("bad", bad), std::invalid_argument);
    std::string pointless = good;
    // The last index of the last part, made to point past its points.
    pointless[pointless.size() - 4] = '\xff';
    // In little-endian order this is the index's top byte, so the index becomes at least
    // 0x7f0000ff. The length is unchanged, so reading gets as far as the check of the indices.
    pointless[pointless.size() - 1] = '\x7f';
    EXPECT_THROW(Model::Read("bad", pointless), std::invalid_argument);
    Log::TakeFaults();
}

}  // namespace
}  // namespace orvanta
